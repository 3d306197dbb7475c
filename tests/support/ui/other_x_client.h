#pragma once

// Another program on the display, as a player has beside the game (an editor, a terminal): a window of
// its own on a connection of its own to the X server, which takes the keys when the player clicks it
// and stamps its user time (_NET_WM_USER_TIME) with the server's time of each key and click, as the
// toolkits do, and first with a timestamp the server gives it.
#include <poll.h>
#include <xcb/xcb.h>
#include <QDeadlineTimer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/ui/window_manager.h"
#include "support/ui/x11_hands.h"

namespace rv::testing {

class OtherXClient {
public:
    // The window's place and size on the screen.
    explicit OtherXClient(QRect place) : m_connection(xcb_connect(nullptr, nullptr)), m_size(place.size()) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t values[] = {screen->white_pixel,
                                   XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS |
                                       XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE |
                                       XCB_EVENT_MASK_FOCUS_CHANGE};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root,
                          static_cast<int16_t>(place.x()), static_cast<int16_t>(place.y()),
                          static_cast<uint16_t>(place.width()), static_cast<uint16_t>(place.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        constexpr char Name[] = "Other Program";
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                            8, sizeof Name - 1, Name);
        // It takes the keys when the window manager gives them (input hint set), at the place it asks.
        const uint32_t hints[9] = {1, 1};
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_HINTS,
                            XCB_ATOM_WM_HINTS, 32, 9, hints);
        uint32_t sizeHints[18] = {1 | 4};  // USPosition | PPosition
        sizeHints[1] = static_cast<uint32_t>(place.x());
        sizeHints[2] = static_cast<uint32_t>(place.y());
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, sizeHints);
        m_userTime = Atom("_NET_WM_USER_TIME");
        // The root's properties too: the window manager names the active window there.
        const uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
        // A timestamp of the server's: the time of a change of one of its own properties.
        xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, m_userTime, XCB_ATOM_CARDINAL, 32,
                            0, nullptr);
        xcb_flush(m_connection);
        while (m_lastUserTime == 0) {
            xcb_generic_event_t* event = xcb_wait_for_event(m_connection);
            if (event == nullptr)
                break;
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                m_lastUserTime = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
        }
        StampUserTime(m_lastUserTime);
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }

    ~OtherXClient() {
        xcb_destroy_window(m_connection, m_window);
        xcb_disconnect(m_connection);
    }
    OtherXClient(const OtherXClient&) = delete;
    OtherXClient& operator=(const OtherXClient&) = delete;

    // The window manager has framed and mapped the window.
    [[nodiscard]] bool Shown() {
        return QTest::qWaitFor(
            [this] {
                Pump();
                return m_mapped && WindowManagerCaughtUp(m_connection);
            },
            WindowManagerHangMilliseconds);
    }

    // Where the player clicks into the window: near its bottom right corner, on the screen.
    QPoint ClickPoint() {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            m_connection,
            xcb_translate_coordinates(m_connection, m_window, root, static_cast<int16_t>(m_size.width() - 20),
                                      static_cast<int16_t>(m_size.height() - 20)),
            nullptr);
        const QPoint point = at != nullptr ? QPoint(at->dst_x, at->dst_y) : QPoint();
        std::free(at);
        return point;
    }

    // The player clicks into the window, which comes to the top (as a pager asks: metacity leaves a
    // window clicked in its client area where it stands in the stack).
    void Click() {
        FakeMove(ClickPoint());
        FakeButton(1, true);
        FakeButton(1, false);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = Atom("_NET_RESTACK_WINDOW");
        message.data.data32[0] = 2;  // a pager
        message.data.data32[2] = XCB_STACK_MODE_ABOVE;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_send_event(m_connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

    // The X server's input focus is in the window.
    bool HoldsTheInputFocus() {
        Pump();
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const bool held = focus != nullptr && focus->focus == m_window;
        std::free(focus);
        return held;
    }

    // The window manager names the window active and the X input focus is in it, and so it stays once
    // the window manager has handled what was asked of it until now. False when it never comes.
    [[nodiscard]] bool HasTheKeys() {
        return QTest::qWaitFor([this] { return HoldsTheInputFocus() && NamedActive(); },
                               WindowManagerHangMilliseconds) &&
               WindowManagerCaughtUp(m_connection) && HoldsTheInputFocus() && NamedActive();
    }

    // Waits, without letting the game run, until the window manager has given the window the keys: the
    // game hears nothing of it meanwhile and still names its own window active. False when they never
    // come.
    [[nodiscard]] bool TakesTheKeysUnheardByTheGame() {
        const QDeadlineTimer deadline(WindowManagerHangMilliseconds);
        while (!(HoldsTheInputFocus() && NamedActive())) {
            if (deadline.hasExpired())
                return false;
            // Whatever comes next from the X server (the window's focus, the root's active window).
            pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            (void)poll(&connection, 1, 50);
        }
        return true;
    }

    // Stamps the window's user time with the server's time now, as the program does after an action of
    // the player's in it; the window manager takes it for the player's latest action.
    void StampsAnActionNow() { StampUserTime(ServerTimeNow()); }

    // Puts the X input focus into `window` (a window of the game's) after an action of the player's in
    // this program, stamped with the server's time now, as a window manager slow under load does once
    // it comes to a click it was behind with. The window manager takes the stamp for the player's
    // latest action: an older request for the keys is refused.
    void GivesTheInputFocusTo(xcb_window_t window) {
        const uint32_t now = ServerTimeNow();
        StampUserTime(now);
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, now);
        xcb_flush(m_connection);
    }

    // The letters typed into the window so far.
    const std::string& Typed() {
        Pump();
        return m_typed;
    }

    // The window's id on the display.
    xcb_window_t Id() const { return m_window; }

private:
    xcb_atom_t Atom(const char* name) { return AtomOn(m_connection, name); }

    bool NamedActive() {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, root, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        const bool named = reply != nullptr && xcb_get_property_value_length(reply) == sizeof(xcb_window_t) &&
                           *static_cast<const xcb_window_t*>(xcb_get_property_value(reply)) == m_window;
        std::free(reply);
        return named;
    }

    // The server's time now: that of a change of one of the window's own properties.
    uint32_t ServerTimeNow() {
        Pump();
        xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                            8, 0, nullptr);
        xcb_flush(m_connection);
        uint32_t time = 0;
        while (time == 0) {
            xcb_generic_event_t* event = xcb_wait_for_event(m_connection);
            if (event == nullptr)
                break;
            const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && property->window == m_window &&
                property->atom == XCB_ATOM_WM_NAME)
                time = property->time;
            std::free(event);
        }
        return time;
    }

    void StampUserTime(uint32_t time) {
        m_lastUserTime = time;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_userTime, XCB_ATOM_CARDINAL, 32,
                            1, &time);
        xcb_flush(m_connection);
    }

    // Reads what the X server sent the window: keys and clicks, each stamping the user time.
    void Pump() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            switch (event->response_type & 0x7f) {
                case XCB_KEY_PRESS: {
                    const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
                    StampUserTime(key->time);
                    for (char letter = 'a'; letter <= 'z'; ++letter)
                        if (KeycodeOf(static_cast<xcb_keysym_t>(letter), m_connection) == key->detail)
                            m_typed += letter;
                    break;
                }
                case XCB_BUTTON_PRESS:
                    StampUserTime(reinterpret_cast<xcb_button_press_event_t*>(event)->time);
                    break;
                case XCB_MAP_NOTIFY:
                    m_mapped = true;
                    break;
                default:
                    break;
            }
            std::free(event);
        }
    }

    xcb_connection_t* m_connection;
    QSize m_size;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_userTime = XCB_ATOM_NONE;
    uint32_t m_lastUserTime = 0;
    bool m_mapped = false;
    std::string m_typed;
};

}  // namespace rv::testing
