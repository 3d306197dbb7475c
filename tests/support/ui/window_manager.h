#pragma once

// What a window manager offers on the program's windows, and the requests its buttons make, read and
// made through the X11 display itself: only a test on a display with a window manager uses them.
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace rv::testing {

// Long enough for a loaded machine; it only ends a wait for something that never comes.
inline constexpr int WindowManagerHangMilliseconds = 30000;

inline xcb_connection_t* X11Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_atom_t X11Atom(const char* name) {
    xcb_connection_t* connection = X11Connection();
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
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

// Asks the window manager to minimise the window, as its minimise button or a task bar does.
inline void PressMinimise(const QWidget& window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.windowHandle()->winId());
    message.type = X11Atom("WM_CHANGE_STATE");
    message.data.data32[0] = 3;  // IconicState
    xcb_connection_t* connection = X11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

}  // namespace rv::testing
