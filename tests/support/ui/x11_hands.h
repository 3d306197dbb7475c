#pragma once

// The player's hands on an X11 display: keys, buttons and pointer moves given to the X server as its
// keyboard and mouse give them (the XTest extension), so that the window manager sees them first and
// takes those it keeps for itself, as it does with a player's.
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <QPoint>
#include <cstdint>
#include <cstdlib>

#include "support/ui/window_manager.h"

namespace rv::testing {

// Keysyms of the keys the tests press.
inline constexpr xcb_keysym_t ShiftKeysym = 0xffe1;  // Shift_L
inline constexpr xcb_keysym_t AltKeysym = 0xffe9;    // Alt_L
inline constexpr xcb_keysym_t F9Keysym = 0xffc6;
inline constexpr xcb_keysym_t TabKeysym = 0xff09;
inline constexpr xcb_keysym_t ReturnKeysym = 0xff0d;
inline constexpr xcb_keysym_t EscapeKeysym = 0xff1b;

// The key that gives the keysym on the display's keyboard; 0 when none does. The display is the
// program's own unless another connection is named.
inline xcb_keycode_t KeycodeOf(xcb_keysym_t keysym, xcb_connection_t* connection = X11Connection()) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<uint8_t>(count)),
        nullptr);
    xcb_keycode_t found = 0;
    if (reply != nullptr) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
        const int perKey = reply->keysyms_per_keycode;
        for (int key = 0; key < count && found == 0; ++key) {
            for (int level = 0; level < perKey; ++level) {
                if (keysyms[key * perKey + level] == keysym) {
                    found = static_cast<xcb_keycode_t>(setup->min_keycode + key);
                    break;
                }
            }
        }
        std::free(reply);
    }
    return found;
}

inline void FakeInput(uint8_t type, uint8_t detail, QPoint at = {},
                      xcb_connection_t* connection = X11Connection()) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_test_fake_input(connection, type, detail, XCB_CURRENT_TIME, root, static_cast<int16_t>(at.x()),
                        static_cast<int16_t>(at.y()), XCB_NONE);
    xcb_flush(connection);
}

// Presses or lets go of the key that gives the keysym.
inline void FakeKey(xcb_keysym_t keysym, bool down) {
    FakeInput(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, KeycodeOf(keysym));
}

// Presses a key and lets go of it.
inline void TypeKey(xcb_keysym_t keysym) {
    FakeKey(keysym, true);
    FakeKey(keysym, false);
}

// Presses or lets go of a mouse button (1 left, 2 middle, 3 right) where the pointer is.
inline void FakeButton(uint8_t button, bool down) {
    FakeInput(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, button);
}

// Moves the pointer to a point of the screen.
inline void FakeMove(QPoint onScreen) {
    FakeInput(XCB_MOTION_NOTIFY, 0, onScreen);
}

// Moves the pointer from one point of the screen to another in a hand's small steps.
inline void FakeMoveAlong(QPoint from, QPoint to, int steps = 12) {
    for (int step = 1; step <= steps; ++step)
        FakeMove(from + (to - from) * step / steps);
}

}  // namespace rv::testing
