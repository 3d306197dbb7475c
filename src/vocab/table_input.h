#pragma once

#include <cstdint>

#include "common/money.h"
#include "vocab/key_navigation.h"

namespace rv {

// The platform's mouse buttons and modifier keys, as the table handlers (table/table_input_handlers.h)
// take them. Modifiers add up.
enum MouseButton : int32_t { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ModifierKey : int32_t { NoModifier = 0, ShiftModifier = 1, CtrlModifier = 2, AltModifier = 4 };

// What the table's pointer and key handlers keep between events; the key-in box's spot is its Tag.
// None of it is saved.
struct TableInputState {
    // The spot the last hit test found, and the amount on it when it was applied.
    int32_t HoverSpot = 0;
    Money CurrentSpotAmount;
    // The amount lifted by an Alt press or a Shift press to be carried by a drag; 0 when no drag is
    // pending.
    Money DragAmount;
    // The spot a Shift press lifted the bet from while its button is held: the drag begins when the
    // pointer leaves the spot, and a release on it was a Shift click. 0 when there is none.
    int32_t LiftedSpot = 0;
    // The table picture's help topic, opened by F1.
    int32_t HelpId = 0;
    // The spot of the key-in box: a bet 1..83 or a chip stack 100..199.
    int32_t KeyInSpot = 1;
    KeyNavigation Navigation;
};

}  // namespace rv
