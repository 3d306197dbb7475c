#pragma once

// The window manager held still, as a machine under load holds it: while held it answers no request
// and moves no keyboard, and what the program asked of it meanwhile waits for it. Its process is the
// one scripts/run_under_window_manager names in RV_WINDOW_MANAGER_PID.
#include <signal.h>
#include <sys/types.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <fstream>
#include <string>

#include "kit/ui/x11_atoms.h"
#include "support/ui/window_manager.h"

namespace rv::testing {

class HeldWindowManager {
public:
    HeldWindowManager() {
        const char* pid = std::getenv("RV_WINDOW_MANAGER_PID");
        if (pid == nullptr || *pid == '\0')
            return;
        m_process = static_cast<pid_t>(std::atol(pid));
        if (m_process <= 0 || ::kill(m_process, SIGSTOP) != 0) {
            m_process = 0;
            return;
        }
        // Stopped once the system says so: a request sent from then on waits for it.
        m_held = QTest::qWaitFor([this] { return State() == 'T'; }, WindowManagerHangMilliseconds);
    }
    ~HeldWindowManager() { Release(); }
    HeldWindowManager(const HeldWindowManager&) = delete;
    HeldWindowManager& operator=(const HeldWindowManager&) = delete;

    // False when there is no window manager to hold, or it never stopped.
    [[nodiscard]] bool Held() const { return m_held; }

    // Lets the window manager go on; it handles what waited for it.
    void Release() {
        if (m_process > 0)
            ::kill(m_process, SIGCONT);
        m_process = 0;
        m_held = false;
    }

private:
    // The process's state letter, as the system reports it ('T' stopped).
    char State() const {
        std::ifstream stat("/proc/" + std::to_string(m_process) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t end = line.rfind(')');
        return end != std::string::npos && end + 2 < line.size() ? line[end + 2] : '?';
    }

    pid_t m_process = 0;
    bool m_held = false;
};

// Puts the X input focus into `window`, as the window manager does when it gives the window the
// keyboard.
inline void GiveTheInputFocusTo(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(window.windowHandle()->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

// What the program has heard from the X server about a window since the watch began: that the input
// focus came into it, and that the keys were asked for it (Qt hears the request it sends the window
// manager itself, and takes the window for the one with the keys at once).
class HeardOfWindow final : public QAbstractNativeEventFilter {
public:
    explicit HeardOfWindow(const QWidget& window)
        : m_window(static_cast<xcb_window_t>(window.windowHandle()->winId())),
          m_activeWindow(X11Atom("_NET_ACTIVE_WINDOW")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~HeardOfWindow() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    HeardOfWindow(const HeardOfWindow&) = delete;
    HeardOfWindow& operator=(const HeardOfWindow&) = delete;

    // Lets the program run until it has heard the focus come in; false when it never does.
    [[nodiscard]] bool FocusCameIn() {
        return QTest::qWaitFor([this] { return m_focusIn; }, WindowManagerHangMilliseconds);
    }
    // Lets the program run until it has heard the keys asked for; false when it never does.
    [[nodiscard]] bool KeysAskedFor() {
        return QTest::qWaitFor([this] { return m_asked; }, WindowManagerHangMilliseconds);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int type = event->response_type & 0x7f;
        if (type == XCB_FOCUS_IN && static_cast<const xcb_focus_in_event_t*>(message)->event == m_window)
            m_focusIn = true;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (type == XCB_CLIENT_MESSAGE && client->window == m_window && client->type == m_activeWindow)
            m_asked = true;
        return false;
    }

private:
    xcb_window_t m_window;
    xcb_atom_t m_activeWindow;
    bool m_focusIn = false;
    bool m_asked = false;
};

}  // namespace rv::testing
