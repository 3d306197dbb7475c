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
    // The amount lifted by an Alt-drag; 0 when no drag is pending.
    Money DragAmount;
    // The table picture's help topic, opened by F1.
    int32_t HelpId = 0;
    // The spot of the key-in box: a bet 1..83 or a chip stack 100..199.
    int32_t KeyInSpot = 1;
    KeyNavigation Navigation;
};

}  // namespace rv
