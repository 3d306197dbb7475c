#include "kit/ui/shown_while_keys_are_elsewhere.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_display.h"
#include "kit/ui/x11_input_focus.h"

namespace rv {
namespace {

// What Qt reads of a window as it maps it, to give it a user time of 0 ("shown by no action of the
// player's"); Qt::WA_ShowWithoutActivating sets it only on a window not yet created.
constexpr const char* ShowWithoutActivatingProperty = "_q_showWithoutActivating";

// Menus, drop-down lists and tips are windows too, but they never take the keys from another program.
bool CanTakeTheKeys(const QWidget& widget) {
    if (!widget.isWindow())
        return false;
    const Qt::WindowType type = widget.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

#if RV_X11_HINTS
xcb_window_t IdOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->handle() == nullptr)
        return XCB_WINDOW_NONE;
    return static_cast<xcb_window_t>(handle->winId());
}

// The modal window of the program whose X window is `id`; none when it is not one.
QWidget* ModalWindowOf(xcb_window_t id) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowModality() != Qt::NonModal && window->testAttribute(Qt::WA_WState_Created) &&
            IdOf(*window) == id)
            return window;
    return nullptr;
}

// Asks the window manager to show that the window waits for the player (_NET_WM_STATE_DEMANDS_ATTENTION):
// a window about to be mapped carries it in its state, which Qt keeps as it maps the window; a mapped
// one asks for it.
void AskForAttention(xcb_window_t window, bool mapped) {
    xcb_connection_t* connection = X11DisplayConnection();
    const xcb_atom_t state = X11Atom("_NET_WM_STATE");
    const xcb_atom_t attention = X11Atom("_NET_WM_STATE_DEMANDS_ATTENTION");
    if (connection == nullptr || state == XCB_ATOM_NONE || attention == XCB_ATOM_NONE)
        return;
    if (mapped) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = state;
        message.data.data32[0] = 1;  // add
        message.data.data32[1] = attention;
        message.data.data32[3] = 1;  // asked by the program itself
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    } else {
        std::vector<xcb_atom_t> states;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr);
        if (reply != nullptr && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            states.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        if (std::find(states.begin(), states.end(), attention) == states.end())
            states.push_back(attention);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
    }
    xcb_flush(connection);
}

// Sets whether the window manager may give the window the keys (the input field of its WM_HINTS).
void SetTakesTheKeys(xcb_window_t window, bool takes) {
    xcb_connection_t* connection = X11DisplayConnection();
    if (connection == nullptr)
        return;
    std::array<uint32_t, 9> hints{};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9),
        nullptr);
    if (reply != nullptr && reply->format == 32)
        std::memcpy(hints.data(), xcb_get_property_value(reply),
                    std::min<std::size_t>(sizeof hints,
                                          static_cast<std::size_t>(xcb_get_property_value_length(reply))));
    std::free(reply);
    constexpr uint32_t InputHint = 1;
    hints[0] |= InputHint;
    hints[1] = takes ? 1 : 0;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}

bool IsProgramsWindow(xcb_window_t window) {
    xcb_connection_t* connection = X11DisplayConnection();
    if (connection == nullptr)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}
#endif

}  // namespace

ShownWhileKeysAreElsewhere::ShownWhileKeysAreElsewhere() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        application->installNativeEventFilter(this);
    }
}

ShownWhileKeysAreElsewhere::~ShownWhileKeysAreElsewhere() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(this);
        application->removeEventFilter(this);
    }
}

bool ShownWhileKeysAreElsewhere::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!CanTakeTheKeys(*window))
        return false;
    // Shown, the window is not yet mapped: what it carries then is what the window manager reads.
    if (type == QEvent::Show && AnotherProgramHoldsTheKeys())
        ShownAside(*window);
    else if (type == QEvent::Hide)
        Hidden(*window);
    return false;
}

void ShownWhileKeysAreElsewhere::ShownAside(QWidget& window) {
#if RV_X11_HINTS
    QWindow* handle = window.windowHandle();
    const xcb_window_t id = IdOf(window);
    if (handle == nullptr || id == XCB_WINDOW_NONE)
        return;
    handle->setProperty(ShowWithoutActivatingProperty, true);
    // A modeless window, which Qt does not ask the keys for, is done. For a modal one Qt asks once the X
    // server says it is mapped, with the time of the last event it saw, which any window manager takes
    // for the player's latest action: the window manager is told the window takes no keys until it has
    // handled that request.
    if (window.windowModality() == Qt::NonModal)
        return;
    AskForAttention(id, false);
    SetTakesTheKeys(id, false);
    Hold(window, id);
#else
    (void)window;
#endif
}

void ShownWhileKeysAreElsewhere::Hold(QWidget& window, unsigned id) {
    std::erase_if(m_held, [&window](const HeldWindow& held) { return held.Window == &window; });
    m_held.push_back({&window, id});
}

void ShownWhileKeysAreElsewhere::LetGo(unsigned id) {
#if RV_X11_HINTS
    SetTakesTheKeys(id, true);
    // Some window managers (metacity) read no attention in the state a window is mapped with: the
    // mapped window asks again, unless the player is back already.
    const bool stillHeld = std::any_of(m_held.begin(), m_held.end(), [id](const HeldWindow& held) {
        return held.Id == id && !held.Window.isNull();
    });
    if (stillHeld)
        AskForAttention(id, true);
#else
    (void)id;
#endif
}

void ShownWhileKeysAreElsewhere::Hidden(QWidget& window) {
    // A window shown again later takes the keys as any other, when the player's action shows it; one
    // hidden before the X server said it was mapped (its caller closed it at once) still says it takes
    // none.
    if (QWindow* handle = window.windowHandle())
        handle->setProperty(ShowWithoutActivatingProperty, QVariant());
#if RV_X11_HINTS
    for (const HeldWindow& held : m_held)
        if (held.Window == &window)
            SetTakesTheKeys(held.Id, true);
#endif
    std::erase_if(
        m_held, [&window](const HeldWindow& held) { return held.Window.isNull() || held.Window == &window; });
}

bool ShownWhileKeysAreElsewhere::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if RV_X11_HINTS
    if (eventType != "xcb_generic_event_t" || message == nullptr)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto heldWindow = [this](xcb_window_t id) {
        return std::find_if(m_held.begin(), m_held.end(),
                            [id](const HeldWindow& each) { return each.Id == id && !each.Window.isNull(); });
    };
    switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto* mapped = static_cast<const xcb_map_notify_event_t*>(message);
            if (mapped->event != mapped->window || (event->response_type & 0x80) != 0)
                return false;
            if (heldWindow(mapped->window) == m_held.end()) {
                // A modal window shown while the program had the keys, mapped once the player had gone
                // to another program (a key opened it, then a click went elsewhere before it came up).
                QWidget* window = ModalWindowOf(mapped->window);
                if (window == nullptr || !window->isVisible() || !AnotherProgramHoldsTheKeys())
                    return false;
                SetTakesTheKeys(mapped->window, false);
                Hold(*window, mapped->window);
            }
            // Qt asks for the keys as it handles the notice; the window is let go once that request is
            // on its way (below, as the program hears it), and in any case after the notice has been
            // handled. A call queued from inside a nested event loop can wait until that loop's caller
            // returns, so it is only the fallback.
            const xcb_window_t id = mapped->window;
            QTimer::singleShot(0, this, [this, id] { LetGo(id); });
            return false;
        }
        case XCB_CLIENT_MESSAGE: {
            // Qt hears its own request for the keys and names the window active on it, which the window
            // manager has not made it: until the window has the keys, the program has not. The window
            // manager reads the request before anything the program sends after it: told now that the
            // window takes the keys, it has refused the request already, and a click of the player's
            // on the window or the table gives them to it.
            const auto* request = static_cast<const xcb_client_message_event_t*>(message);
            if (request->type != X11Atom("_NET_ACTIVE_WINDOW") || heldWindow(request->window) == m_held.end())
                return false;
            LetGo(request->window);
            return true;
        }
        case XCB_FOCUS_IN: {
            // The player is back: the window manager gives one of the program's windows the keys.
            const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
            if (focus->detail != XCB_NOTIFY_DETAIL_POINTER && IsProgramsWindow(focus->event))
                for (const HeldWindow& held : std::exchange(m_held, {}))
                    SetTakesTheKeys(held.Id, true);
            return false;
        }
        default:
            return false;
    }
#else
    (void)eventType;
    (void)message;
    return false;
#endif
}

}  // namespace rv
