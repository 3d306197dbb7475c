#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "vocab/dice_roll.h"

namespace rv {

struct DiceState;

// The Dice Roll Files list: rows of 14 pixels; its scroll bar has 30000 positions for any length.
inline constexpr int32_t RollListRowHeight = 14;
inline constexpr int32_t RollListScrollPositions = 30000;

// One less than the whole rows that fit, and 1 for a very low list.
int32_t RollListPageSize(int32_t listHeight);
// The scroll bar's value for the first visible roll: 30000 positions over the whole file, never 0,
// and never 1 once the list has left its first row, so a step up still shows as a change.
int32_t RollListScrollValue(int32_t firstVisible, int32_t total);
// The first visible roll while the thumb is dragged to `value`.
int32_t RollListFirstOfDrag(int32_t value, int32_t total);
// The first visible roll kept within 1..total (1 for an empty file).
int32_t ClampFirstVisible(int32_t firstVisible, int32_t total);

// One painted row of the list.
struct RollListRow {
    int32_t Roll = 0;
    bool Cursor = false;
    bool Selected = false;
    bool HasRoll = false;      // false past the last roll
    bool Damaged = false;      // the byte holds a die outside 1..6: shown with a marker
    bool Highlighted = false;  // its dice pair is highlighted
    DiceRoll Dice;
};
// The rows from `firstVisible`, page size + 2 of them; `read` gives one roll's byte, and only the
// rows shown are read.
std::vector<RollListRow> RollListRows(const DiceState& dice,
                                      const std::array<std::array<bool, 7>, 7>& highlight,
                                      int32_t firstVisible, int32_t pageSize,
                                      const std::function<std::optional<uint8_t>(int32_t)>& read);

// The row a click at `y` meets: the roll, or the row after the last roll.
int32_t RollListClickedRoll(int32_t firstVisible, int32_t y, int32_t total);

// "Select All": from the first roll to the last, the cursor on the last.
void SelectAllDiceRolls(DiceState& dice);
// A click on the list's roll `roll`: the cursor moves there; the selection reaches from the old
// cursor when it is extended (Shift, Ctrl or the right button), else it is the roll alone.
void ClickDiceRoll(DiceState& dice, int32_t roll, bool extend);
// A next-roll number typed: above the rolls it becomes the row after the last roll, below 1 it
// becomes 1; the cursor and the anchor go there. Returns the number.
int32_t EnterNextRollNumber(DiceState& dice, int64_t typed);
// The list's first row after a roll number was typed: unchanged while the cursor is among the rows
// shown; otherwise the cursor less half a page, rounded as a whole (halves to even); at least 1.
int32_t FirstVisibleAfterTypedRoll(int32_t cursor, int32_t firstVisible, int32_t pageSize);

// The list's keys: Up, Down, Page Up and Page Down move the cursor; the anchor follows unless a
// modifier is held. Returns how far the list scrolls (rows, negative upwards).
enum class RollListKey { Up, Down, PageUp, PageDown };
int32_t MoveRollListCursor(DiceState& dice, RollListKey key, bool modifier, int32_t firstVisible,
                           int32_t pageSize);

}  // namespace rv
