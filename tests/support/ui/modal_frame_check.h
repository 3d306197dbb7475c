#pragma once

// What a window manager makes of a modal window, in words a failing test shows: its frame, what it
// offers, whether the window has the keys, and what its close request does. Only a test on a display
// with a window manager uses them.
#include <xcb/xcb.h>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ui/window_manager.h"

namespace rv::testing {

// The sides of the frame the window manager drew round the window: left, right, top, bottom; empty
// before it has framed it.
inline std::vector<std::uint32_t> FrameExtents(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.windowHandle()->winId()),
                         X11Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::vector<std::uint32_t> sides;
    if (reply != nullptr && xcb_get_property_value_length(reply) == 4 * sizeof(std::uint32_t)) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        sides.assign(values, values + 4);
    }
    std::free(reply);
    return sides;
}

// Sends the window manager's close request for the window, as a pager or `wmctrl -c` does; the window
// manager asks the window to close, as its close box and Alt+F4 do.
inline void RequestClose(const QWidget& window) {
    // From a pager, which a window manager always obeys.
    SendWindowManagerRequest(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
}

// The modal window as the window manager frames it, once it has: "<caption>: title bar, close, no
// minimise, keys" when it has a title bar, offers to close it and not to minimise it, and the window
// has the keys; each part that fails reads otherwise. (Maximising only makes a window larger: kwin
// offers it on every window that can be resized, whatever the window allows.)
inline std::string ModalFrameSeen(QWidget& window) {
    std::string seen = window.windowTitle().toStdString() + ":";
    if (!ManagedByWindowManager(window))
        return seen + " never framed";
    const std::vector<std::uint32_t> sides = FrameExtents(window);
    seen += sides.size() == 4 && sides[2] > 0 ? " title bar," : " no title bar,";
    const std::vector<xcb_atom_t> actions = AllowedActions(window);
    seen += Allows(actions, "_NET_WM_ACTION_CLOSE") ? " close," : " no close,";
    seen += Allows(actions, "_NET_WM_ACTION_MINIMIZE") ? " minimise," : " no minimise,";
    const bool keys = QTest::qWaitFor(
        [&window] { return QApplication::activeWindow() == &window && ActiveWindowOfDisplay() == &window; },
        WindowManagerHangMilliseconds);
    seen += keys ? " keys" : " no keys";
    return seen;
}

// Whether what ModalFrameSeen or WindowManagerCloseDoes said is a wait that ended at its deadline:
// the window never framed, the keys never in it or never back, its close never answered.
inline bool NeverCame(const std::string& seen) {
    return seen.ends_with("never framed") || seen.ends_with("no keys") || seen == "unanswered" ||
           seen.ends_with("keys not back");
}

// Notes that a window has been asked to close, once it has answered (a window's close runs within
// the event).
class CloseAnswered final : public QObject {
public:
    explicit CloseAnswered(QWidget& window) { window.installEventFilter(this); }
    bool Answered() const { return m_asked; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Close)
            m_asked = true;
        return false;
    }

private:
    bool m_asked = false;
};

// Asks the window manager to close the modal window and says what the window did: "closed" (it went,
// and `owner` has the keys again, "closed, keys not back" otherwise), "kept open" (its close answered
// and left it up), or "unanswered".
inline std::string WindowManagerCloseDoes(QWidget& window, QWidget& owner) {
    QPointer<QWidget> watched(&window);
    CloseAnswered answered(window);
    RequestClose(window);
    const bool done =
        QTest::qWaitFor([&] { return watched.isNull() || !watched->isVisible() || answered.Answered(); },
                        WindowManagerHangMilliseconds);
    if (!done)
        return "unanswered";
    if (!watched.isNull() && watched->isVisible())
        return "kept open";
    const bool keysBack = QTest::qWaitFor(
        [&owner] { return QApplication::activeWindow() == &owner && ActiveWindowOfDisplay() == &owner; },
        WindowManagerHangMilliseconds);
    return keysBack ? "closed" : "closed, keys not back";
}

}  // namespace rv::testing
