#include "kit/ui/x11_input_focus.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_display.h"

namespace rv {

bool HoldsTheInputFocus(const QWidget& window) {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    if (connection == nullptr || window.windowHandle() == nullptr)
        return false;
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool held =
        focus != nullptr && focus->focus == static_cast<xcb_window_t>(window.windowHandle()->winId());
    std::free(focus);
    return held;
#else
    (void)window;
    return false;
#endif
}

bool AnotherProgramHoldsTheKeys() {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    if (connection == nullptr)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    // The X server gives each client's windows ids of the client's own base: a window of the program,
    // even one gone since, carries the program's; the window manager's own windows (where it puts the
    // focus while no window has it) carry that of the window it names itself on.
    const auto baseOf = [setup](xcb_window_t window) { return window & ~setup->resource_id_mask; };
    xcb_window_t windowManagers = XCB_WINDOW_NONE;
    xcb_get_property_reply_t* check = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, X11Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    if (check != nullptr && xcb_get_property_value_length(check) == sizeof(xcb_window_t))
        windowManagers = baseOf(*static_cast<const xcb_window_t*>(xcb_get_property_value(check)));
    std::free(check);
    const auto ofAnotherProgram = [&](xcb_window_t window) {
        return window != XCB_WINDOW_NONE && window != XCB_INPUT_FOCUS_POINTER_ROOT && window != root &&
               baseOf(window) != setup->resource_id_base &&
               (windowManagers == XCB_WINDOW_NONE || baseOf(window) != windowManagers);
    };
    const xcb_atom_t activeName = X11Atom("_NET_ACTIVE_WINDOW");
    xcb_get_property_reply_t* active = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, activeName, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (active != nullptr && active->type == XCB_ATOM_WINDOW &&
        xcb_get_property_value_length(active) == sizeof(xcb_window_t)) {
        const xcb_window_t named = *static_cast<const xcb_window_t*>(xcb_get_property_value(active));
        std::free(active);
        if (named != XCB_WINDOW_NONE)
            return ofAnotherProgram(named);
    } else {
        std::free(active);
    }
    // No window manager names an active window, or it names none while the X input focus is in a window
    // (mutter does so at times, as it hands the keys on): the X input focus tells.
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool elsewhere = focus != nullptr && ofAnotherProgram(focus->focus);
    std::free(focus);
    return elsewhere;
#else
    return false;
#endif
}

void ActivateOwnerHoldingTheFocusLater(QWidget* owner) {
    if (owner == nullptr)
        return;
    // Later, and only when nothing else was made active: at once, it would take the focus back from a
    // box the owner opens next (and undo that box's selected text).
    QTimer::singleShot(0, owner, [owner] {
        if (QApplication::activeWindow() == nullptr && owner->isVisible() && !owner->isMinimized() &&
            HoldsTheInputFocus(*owner))
            QApplication::setActiveWindow(owner);
    });
}

namespace {

// The window of the program the X input focus is in; none when it is in none of them.
QWidget* WindowHoldingTheInputFocus() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMinimized() && HoldsTheInputFocus(*window))
            return window;
    return nullptr;
}

// Asks the window manager to give `window` the keyboard, without the time of a player's action: it
// goes to a box over a window of the program that has the keyboard already, which no later action of
// the player's outranks (with the time of the last one, metacity keeps the keyboard where it is).
void AskTheKeyboardFor(const QWidget& window) {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    const xcb_atom_t active = X11Atom("_NET_ACTIVE_WINDOW");
    if (connection == nullptr || window.windowHandle() == nullptr || active == XCB_ATOM_NONE)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.windowHandle()->winId());
    message.type = active;
    message.data.data32[0] = 1;  // asked by the program itself
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
#else
    (void)window;
#endif
}

}  // namespace

void KeysCameInto(unsigned window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal->windowHandle() == nullptr ||
        static_cast<unsigned>(modal->windowHandle()->winId()) == window)
        return;
    for (QWidget* each : QApplication::topLevelWidgets())
        if (each != modal && each->isVisible() && each->windowHandle() != nullptr &&
            static_cast<unsigned>(each->windowHandle()->winId()) == window) {
            AskTheKeyboardFor(*modal);
            return;
        }
}

void ActivateWindowHoldingTheFocusLater() {
    QTimer::singleShot(0, qApp, [] {
        if (QApplication::activeWindow() != nullptr)
            return;
        QWidget* holding = WindowHoldingTheInputFocus();
        if (holding == nullptr)
            return;
        // Behind a box the keyboard is of no use: the box is asked for it.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && holding != modal)
            AskTheKeyboardFor(*modal);
        else
            QApplication::setActiveWindow(holding);
    });
}

}  // namespace rv
