#pragma once

#include <cstdint>

namespace rv {

struct GameState;

// The platform's key codes the table handles.
enum KeyCode : int32_t {
    EscapeKey = 27,
    LeftKey = 37,
    UpKey = 38,
    RightKey = 39,
    DownKey = 40,
    HelpKey = 112,  // F1
};

// Where the arrow keys came from, so that leaving an area and coming back lands on the same spot.
// It lives for the whole run and is never saved.
struct KeyNavigation {
    // The Place spot (31..36) of the column the key-in box last left the number grid by, up or down,
    // or 48 when it last left Don't Come up or down: Up from Come goes there.
    int32_t KeyNavPlaceSpot = 31;
    // That column 1..6, or 48: Down from Pass Line Odds goes to the Lay bet of the column, or to
    // Don't Come.
    int32_t KeyNavColumn = 1;
    // The first spot of the number-grid row the box last left sideways.
    int32_t KeyNavRowStart = 1;
    // The main-layout spot the box came from onto the chip-stack strip; 0 before any.
    int32_t KeyNavReturnSpot = 0;

    bool operator==(const KeyNavigation&) const = default;
};

// The spot an arrow key moves the key-in box to from `spot` (a bet 1..83 or a chip stack
// 100..199), with the memories updated on the way. A Buy spot moves as its Place spot, and a Place
// spot whose Buy bet holds money gives the Buy spot. Any other key, and a move the layout does not
// have, leave the spot as it is.
int32_t MoveKeyInSpot(const GameState& state, KeyNavigation& navigation, int32_t spot, int32_t keyCode);

}  // namespace rv
