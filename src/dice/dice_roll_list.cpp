/*
 * Works out what the roll list shows and how clicks, keys and typed numbers move through it, as
 * plain arithmetic on DiceState without drawing anything. NextRollNumber doubles as the list's
 * cursor, and the selection spans from it to RollSelectionAnchor. The cursor may stand on total +
 * 1, the empty row where a roll is appended. Scroll conversions and clamps keep the first visible
 * row at 1 or above, even for an empty file.
 */
#include "dice/dice_roll_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vocab/dice_state.h"

namespace rv {

int32_t RollListPageSize(int32_t listHeight) {
    const double rows = listHeight / static_cast<double>(RollListRowHeight);
    // A height of 200 gives 14.29 rows and a page of 13; 28 gives exactly 2 rows and a page of 1.
    return rows > 2 ? static_cast<int32_t>(rows) - 1 : 1;
}

int32_t RollListScrollValue(int32_t firstVisible, int32_t total) {
    int32_t value = 0;
    if (total > 1)
        value = static_cast<int32_t>(
            std::nearbyint(static_cast<double>(firstVisible - 1) / (total - 1) * RollListScrollPositions));
    if (value == 0)
        value = 1;
    // In a file of 1,000,001 rolls, first row 11 gives 10 / 1,000,000 * 30000 = 0.3, which rounds
    // to 0, becomes 1 and then 2.
    if (value == 1 && firstVisible > 1)
        value = 2;
    return std::min(value, RollListScrollPositions);
}

int32_t RollListFirstOfDrag(int32_t value, int32_t total) {
    if (value <= 1)
        return 1;
    const auto first =
        static_cast<int32_t>(std::nearbyint(static_cast<double>(total) * value / RollListScrollPositions));
    return std::max(first, 1);
}

int32_t ClampFirstVisible(int32_t firstVisible, int32_t total) {
    // The lower bound is applied last, so a total of 0 yields 1 and not 0.
    return std::max(std::min(firstVisible, total), 1);
}

std::vector<RollListRow> RollListRows(const DiceState& dice,
                                      const std::array<std::array<bool, 7>, 7>& highlight,
                                      int32_t firstVisible, int32_t pageSize,
                                      const std::function<std::optional<uint8_t>(int32_t)>& read) {
    std::vector<RollListRow> rows;
    const int32_t low = std::min(dice.RollSelectionAnchor, dice.NextRollNumber);
    const int32_t high = std::max(dice.RollSelectionAnchor, dice.NextRollNumber);
    for (int32_t i = 0; i <= pageSize + 1; ++i) {
        // The rows of the largest file end at the last roll number there can be.
        if (firstVisible > std::numeric_limits<int32_t>::max() - i)
            break;
        RollListRow& row = rows.emplace_back();
        row.Roll = firstVisible + i;
        row.Cursor = row.Roll == dice.NextRollNumber;
        // The cursor row is marked Cursor but not Selected: with the anchor on 3 and the cursor on
        // 6, rows 3 to 5 are selected.
        row.Selected = !row.Cursor && row.Roll >= low && row.Roll <= high;
        if (row.Roll > dice.RollTotal)
            continue;
        const std::optional<uint8_t> byte = read(row.Roll);
        if (!byte)
            continue;
        row.HasRoll = true;
        row.Dice = DecodeDiceRoll(*byte);
        // A damaged byte can hold a die of 0 or 7; it is shown, never used to look anything up.
        row.Damaged = !IsValidDiceRollByte(*byte);
        row.Highlighted =
            !row.Damaged && highlight[static_cast<size_t>(row.Dice.Die1)][static_cast<size_t>(row.Dice.Die2)];
    }
    return rows;
}

int32_t RollListClickedRoll(int32_t firstVisible, int32_t y, int32_t total) {
    // With first row 10, a y of 30 falls in the third row, 30 / 14 = 2, so roll 12. A negative y
    // counts as the first row.
    const int32_t roll = firstVisible + std::max(y, 0) / RollListRowHeight;
    return roll > total ? total + 1 : roll;
}

int32_t MoveRollListCursor(DiceState& dice, RollListKey key, bool modifier, int32_t firstVisible,
                           int32_t pageSize) {
    int32_t& cursor = dice.NextRollNumber;
    const int32_t total = dice.RollTotal;
    int32_t scroll = 0;
    switch (key) {
        case RollListKey::Up:
            // At either end the key returns before the anchor is touched, so an existing selection
            // stays.
            if (cursor <= 1)
                return 0;
            --cursor;
            if (cursor < firstVisible)
                scroll = -1;
            break;
        case RollListKey::Down:
            if (cursor > total)
                return 0;
            ++cursor;
            if (cursor - firstVisible > pageSize)
                scroll = 1;
            break;
        case RollListKey::PageUp:
            cursor = cursor - pageSize >= 1 ? cursor - pageSize : 1;
            if (cursor < firstVisible)
                scroll = -pageSize;
            break;
        case RollListKey::PageDown:
            // Compared by subtraction, so the cursor cannot overflow near the largest roll number.
            // With 100 rolls and a page of 13, a cursor on 90 goes to 101.
            cursor = cursor <= total - pageSize ? cursor + pageSize : total + 1;
            if (cursor - firstVisible >= pageSize)
                scroll = pageSize;
            break;
    }
    if (!modifier)
        dice.RollSelectionAnchor = cursor;
    return scroll;
}

void SelectAllDiceRolls(DiceState& dice) {
    dice.RollSelectionAnchor = 1;
    dice.NextRollNumber = dice.RollTotal;
}

void ClickDiceRoll(DiceState& dice, int32_t roll, bool extend) {
    // The anchor takes the old cursor before that is overwritten. Extending starts from the
    // cursor, not the old anchor: with 3 to 6 selected and the cursor on 6, extending to 10
    // selects 6 to 10.
    dice.RollSelectionAnchor = extend ? dice.NextRollNumber : roll;
    dice.NextRollNumber = roll;
}

int32_t EnterNextRollNumber(DiceState& dice, int64_t typed) {
    int64_t value = typed;
    // Compared in 64 bits, so a typed number too large for a roll number is caught here before the
    // narrowing cast.
    if (value > dice.RollTotal)
        value = dice.RollTotal + 1;
    if (value <= 0)
        value = 1;
    dice.NextRollNumber = static_cast<int32_t>(value);
    dice.RollSelectionAnchor = dice.NextRollNumber;
    return dice.NextRollNumber;
}

int32_t FirstVisibleAfterTypedRoll(int32_t cursor, int32_t firstVisible, int32_t pageSize) {
    // Roll 500 with a page of 13 gives 493.5, rounded to 494; roll 3 gives a negative row, raised
    // to 1.
    if (cursor < firstVisible || cursor > firstVisible + pageSize)
        firstVisible = static_cast<int32_t>(std::nearbyint(cursor - pageSize / 2.0));
    return std::max(firstVisible, 1);
}

}  // namespace rv
