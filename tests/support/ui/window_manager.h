#pragma once

// What a window manager offers on the program's windows, and the requests its buttons make, read and
// made through the X11 display itself: only a test on a display with a window manager uses them.
#include <xcb/xcb.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_input_focus.h"

namespace rv::testing {

// Long enough for a loaded machine; it only ends a wait for something that never comes.
inline constexpr int WindowManagerHangMilliseconds = 30000;

inline xcb_connection_t* X11Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The atom of `name`, looked up on a connection of the test's own (another client's, or one that
// asks the window manager apart from the program); none when the server has no answer.
inline xcb_atom_t AtomOn(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// What the window manager lets the player do with the window: its buttons and its menu.
inline std::vector<xcb_atom_t> AllowedActions(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.windowHandle()->winId()),
                         X11Atom("_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64),
        nullptr);
    std::vector<xcb_atom_t> actions;
    if (reply != nullptr) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        actions.assign(atoms,
                       atoms + xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t)));
        std::free(reply);
    }
    return actions;
}

inline bool Allows(const std::vector<xcb_atom_t>& actions, const char* action) {
    return std::find(actions.begin(), actions.end(), X11Atom(action)) != actions.end();
}

// Whether the window manager offers to minimise or maximise the window.
inline bool OffersMinimiseOrMaximise(const std::vector<xcb_atom_t>& actions) {
    return Allows(actions, "_NET_WM_ACTION_MINIMIZE") || Allows(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") ||
           Allows(actions, "_NET_WM_ACTION_MAXIMIZE_VERT");
}

// The window manager has framed the window and said what it offers on it.
inline bool ManagedByWindowManager(QWidget& window) {
    return QTest::qWaitFor(
        [&window] {
            const QWindow* handle = window.windowHandle();
            return window.isVisible() && handle != nullptr && handle->isExposed() &&
                   Allows(AllowedActions(window), "_NET_WM_ACTION_MOVE");
        },
        WindowManagerHangMilliseconds);
}

// The window the display names active (the one `xdotool getactivewindow` names); none when it names
// no window of the program's.
inline QWidget* ActiveWindowOfDisplay() {
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, X11Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t active = XCB_WINDOW_NONE;
    if (reply != nullptr && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        active = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowHandle() != nullptr && window->isVisible() &&
            static_cast<xcb_window_t>(window->windowHandle()->winId()) == active)
            return window;
    return nullptr;
}

// The name the running window manager gives itself ("Openbox", "Metacity", "Mutter", "Xfwm4", "KWin"),
// on the window it names on the root window; empty when none runs.
inline std::string WindowManagerName() {
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* check = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, X11Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    std::string name;
    if (check != nullptr && xcb_get_property_value_length(check) == sizeof(xcb_window_t)) {
        const xcb_window_t named = *static_cast<const xcb_window_t*>(xcb_get_property_value(check));
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, named, X11Atom("_NET_WM_NAME"), X11Atom("UTF8_STRING"), 0, 64),
            nullptr);
        if (reply != nullptr)
            name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    std::free(check);
    return name;
}

// Where the keys are, for a test that failed to say what it saw: the window the display names active,
// the one the X server's input focus is in, and the one the program has them in, by their titles.
inline std::string KeysAt() {
    const auto titled = [](const QWidget* window) {
        return window != nullptr ? window->windowTitle().toStdString() : std::string("none");
    };
    xcb_connection_t* connection = X11Connection();
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const QWidget* focused = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (focus != nullptr && window->windowHandle() != nullptr && window->isVisible() &&
            static_cast<xcb_window_t>(window->windowHandle()->winId()) == focus->focus)
            focused = window;
    // The input focus in a window not of the program (another program's, or the window manager's own
    // where it parks the keys) is named by its id: "none" alone would hide where the keys went.
    std::string focusedName = titled(focused);
    if (focused == nullptr && focus != nullptr && focus->focus != XCB_WINDOW_NONE)
        focusedName = "window 0x" + QString::number(focus->focus, 16).toStdString() + ", not the program's";
    std::free(focus);
    return "display: " + titled(ActiveWindowOfDisplay()) + ", input focus: " + focusedName +
           ", program: " + titled(QApplication::activeWindow()) + " (window system: " +
           (QGuiApplication::focusWindow() != nullptr ? QGuiApplication::focusWindow()->title().toStdString()
                                                      : std::string("none")) +
           ")";
}

inline bool WindowManagerCaughtUp(xcb_connection_t* connection = X11Connection());

// Waits until `window` has the keys and keeps them: the display names it active, the X server's input
// focus is in it and the program has made it active, and all of it still holds once the window manager
// has handled what it was asked until then. A window manager gives the keys some time after a window
// closes, and the program may ask for them after that; when a window goes, a window manager lets go of
// the focus before it chooses the next window, and under load a key pressed in between is lost (the
// program still names the window active for a moment after it lost the focus). False only when the
// keys never come.
inline bool HasTheKeysOnDisplay(const QWidget& window) {
    const auto hasThem = [&window] {
        return ActiveWindowOfDisplay() == &window && HoldsTheInputFocus(window) &&
               QApplication::activeWindow() == &window;
    };
    const QDeadlineTimer deadline(WindowManagerHangMilliseconds);
    while (!deadline.hasExpired() && QTest::qWaitFor(hasThem, static_cast<int>(deadline.remainingTime()))) {
        if (!WindowManagerCaughtUp())
            return false;
        if (hasThem())
            return true;
    }
    return false;
}

// Returns once the window manager has handled the input and the requests the test sent before the call
// (a click on a title bar, the end of a drag): it answers a request for the frame of a window it has
// never seen in turn, after the earlier ones. It tells nothing of what the window manager or the
// program does later, in answer to each other (which window takes the keys after one closed): a test
// waits for that state itself. The display is the program's own unless another connection is named.
// False when the window manager never answers.
inline bool WindowManagerCaughtUp(xcb_connection_t* connection) {
    const xcb_atom_t frameExtents = AtomOn(connection, "_NET_FRAME_EXTENTS");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t asking = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, asking, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = asking;
    message.type = AtomOn(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const bool answered = QTest::qWaitFor(
        [&] {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, asking, frameExtents, XCB_ATOM_CARDINAL, 0, 4),
                nullptr);
            const bool set = reply != nullptr && xcb_get_property_value_length(reply) > 0;
            std::free(reply);
            return set;
        },
        WindowManagerHangMilliseconds);
    xcb_destroy_window(connection, asking);
    xcb_flush(connection);
    return answered;
}

// Sends the window manager a request about the window, as a pager or task bar does: `type` with its
// first two words.
inline void SendWindowManagerRequest(const QWidget& window, const char* type, std::uint32_t first,
                                     std::uint32_t second = 0) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.windowHandle()->winId());
    message.type = X11Atom(type);
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Asks the window manager to minimise the window, as its minimise button or a task bar does.
inline void PressMinimise(const QWidget& window) {
    SendWindowManagerRequest(window, "WM_CHANGE_STATE", 3);  // IconicState
}

// Whether the window manager has minimised the window: its WM_STATE, as the window manager sets it.
inline bool IconicOnDisplay(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    const xcb_atom_t wmState = X11Atom("WM_STATE");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.windowHandle()->winId()), wmState,
                         wmState, 0, 1),
        nullptr);
    const bool iconic = reply != nullptr && xcb_get_property_value_length(reply) >= 4 &&
                        *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == 3;  // IconicState
    std::free(reply);
    return iconic;
}

// Presses the window's minimise button until `minimised` holds. A window manager busy with a window
// it has just mapped may let the request go unheard, as it may a player's click; the player presses
// again. A press counts as heard once the window manager, having handled it, shows the window
// minimised, or the program has seen it so (and may have brought the window back already); the
// program's own seeing is then waited for. False only when the window manager never minimises it.
template <typename Minimised>
bool PressMinimiseUntil(const QWidget& window, Minimised minimised) {
    const QDeadlineTimer deadline(WindowManagerHangMilliseconds);
    while (!deadline.hasExpired()) {
        PressMinimise(window);
        if (!WindowManagerCaughtUp())
            return false;
        if (minimised() || IconicOnDisplay(window))
            return QTest::qWaitFor(minimised, static_cast<int>(deadline.remainingTime()));
    }
    return false;
}

}  // namespace rv::testing
