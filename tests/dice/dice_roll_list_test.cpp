/*
 * Checks the arithmetic and state changes behind a scrolling list of dice rolls, from page size
 * and scroll positions to rows, keys, clicks and typed numbers. The tests share one model: a
 * DiceState holds the roll total, the cursor (NextRollNumber) and a selection anchor, and the
 * functions under test either read it or move the cursor and anchor together. Rolls count from 1,
 * and keys, clicks on a row and typed numbers can put the cursor as far as one past the total,
 * where the next roll goes.
 */
#include "dice/dice_roll_list.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "vocab/dice_state.h"

namespace rv {
namespace {

DiceState FileOf(int32_t total, int32_t cursor, int32_t anchor) {
    DiceState dice;
    dice.RollTotal = total;
    dice.NextRollNumber = cursor;
    dice.RollSelectionAnchor = anchor;
    return dice;
}

TEST(RollList, PageSizeAndScrollPositionsOverAnyLength) {
    EXPECT_EQ(RollListPageSize(393), 27);
    EXPECT_EQ(RollListPageSize(28), 1);
    EXPECT_EQ(RollListPageSize(16), 1);
    EXPECT_EQ(RollListScrollValue(1, 0), 1);
    // With ten million rolls the scroll value tops out at 30000, so roll 2 would scale to 0.006;
    // it is still reported as 2 to differ from the first row.
    EXPECT_EQ(RollListScrollValue(1, 10'000'000), 1);
    EXPECT_EQ(RollListScrollValue(2, 10'000'000), 2) << "a step off the first row still shows";
    EXPECT_EQ(RollListScrollValue(10'000'000, 10'000'000), 30000);
    // Position 1 must lead back to roll 1, although plain scaling would give about 333. Position
    // 15000 is half of 30000 and gives roll 5,000,000.
    EXPECT_EQ(RollListFirstOfDrag(1, 10'000'000), 1);
    EXPECT_EQ(RollListFirstOfDrag(15000, 10'000'000), 5'000'000);
    // An empty file still has first row 1, not 0.
    EXPECT_EQ(ClampFirstVisible(0, 0), 1);
    EXPECT_EQ(ClampFirstVisible(50, 10), 10);
}

TEST(RollList, RowsReadOnlyWhatTheyShowAndMarkDamagedBytes) {
    // Anchor 3 and cursor 5 select rolls 3 and 4: the cursor's own row is not part of the
    // selection.
    DiceState dice = FileOf(100, 5, 3);
    std::array<std::array<bool, 7>, 7> highlight{};
    highlight[3][4] = true;
    std::vector<int32_t> read;
    const auto rows = RollListRows(dice, highlight, 2, 4, [&](int32_t roll) -> std::optional<uint8_t> {
        read.push_back(roll);
        if (roll == 4)
            return uint8_t{7 * 32 + 0 * 4};  // a damaged byte: dice 0 and 7
        return EncodeDiceRoll({3, 4});
    });
    // A page of 4 yields six rows, rolls 2 to 7, so rows[i] stands for roll 2 + i.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(read, (std::vector<int32_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(rows[0].Selected);
    EXPECT_TRUE(rows[1].Selected);
    EXPECT_TRUE(rows[3].Cursor);
    EXPECT_FALSE(rows[3].Selected);
    EXPECT_TRUE(rows[2].Damaged);
    // The damaged row must not be looked up in the highlight table, whose indexes end at 6.
    EXPECT_FALSE(rows[2].Highlighted);
    EXPECT_TRUE(rows[0].Highlighted);
    // Past the last roll: coloured rows, nothing read.
    dice.RollTotal = 3;
    read.clear();
    const auto tail = RollListRows(dice, highlight, 2, 4, [&](int32_t roll) -> std::optional<uint8_t> {
        read.push_back(roll);
        return EncodeDiceRoll({1, 1});
    });
    EXPECT_EQ(read, (std::vector<int32_t>{2, 3}));
    EXPECT_FALSE(tail[2].HasRoll);
    // The rows of the largest file stop at the last roll number there can be.
    constexpr int32_t Last = std::numeric_limits<int32_t>::max();
    // Six rows from here would run past the int32_t maximum. Only two fit: the last roll, and the
    // row after it where the cursor can stand.
    dice.RollTotal = Last - 1;
    const auto end = RollListRows(dice, highlight, Last - 1, 4, [](int32_t) -> std::optional<uint8_t> {
        return EncodeDiceRoll({1, 1});
    });
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[1].Roll, Last);
}

// Without the modifier the anchor follows the cursor, but only if the cursor really moved: Down at
// 11 and Up at 1 leave it at 3. PageDown from 8 aims for 12 and stops at 11. The returned scroll
// is not cut to the list: PageUp with first row 3 still gives -4.
TEST(RollList, KeysMoveTheCursorAndScroll) {
    struct Case {
        RollListKey Key;
        bool Modifier;
        int32_t Cursor, First;
        int32_t WantCursor, WantAnchor, WantScroll;
    };
    // Ten rolls, page size 4, anchor 3.
    for (const Case& c :
         {Case{RollListKey::Down, true, 3, 1, 4, 3, 0}, Case{RollListKey::Down, false, 5, 1, 6, 6, 1},
          Case{RollListKey::Down, false, 11, 8, 11, 3, 0}, Case{RollListKey::Up, false, 1, 1, 1, 3, 0},
          Case{RollListKey::Up, false, 5, 5, 4, 4, -1}, Case{RollListKey::PageDown, false, 8, 5, 11, 11, 4},
          Case{RollListKey::PageUp, true, 3, 3, 1, 3, -4}}) {
        DiceState dice = FileOf(10, c.Cursor, 3);
        const int32_t scroll = MoveRollListCursor(dice, c.Key, c.Modifier, c.First, 4);
        EXPECT_EQ(dice.NextRollNumber, c.WantCursor) << static_cast<int>(c.Key) << " from " << c.Cursor;
        EXPECT_EQ(dice.RollSelectionAnchor, c.WantAnchor) << static_cast<int>(c.Key) << " from " << c.Cursor;
        EXPECT_EQ(scroll, c.WantScroll) << static_cast<int>(c.Key) << " from " << c.Cursor;
    }
    EXPECT_EQ(RollListClickedRoll(5, 30, 100), 7);
    // A click below the last of 6 rolls gives 7, the position after it, however far down it lands.
    EXPECT_EQ(RollListClickedRoll(5, 30, 6), 7);
    EXPECT_EQ(RollListClickedRoll(5, 300, 6), 7);
}

TEST(RollList, ClicksSelectAllAndTypedNumbersPlaceTheCursorAndAnchor) {
    DiceState dice = FileOf(10, 4, 2);
    ClickDiceRoll(dice, 7, true);
    EXPECT_EQ(dice.NextRollNumber, 7);
    // The anchor takes the cursor's old place, 4, and not the earlier anchor, 2.
    EXPECT_EQ(dice.RollSelectionAnchor, 4);
    ClickDiceRoll(dice, 9, false);
    EXPECT_EQ(dice.NextRollNumber, 9);
    EXPECT_EQ(dice.RollSelectionAnchor, 9);
    SelectAllDiceRolls(dice);
    EXPECT_EQ(dice.NextRollNumber, 10);
    EXPECT_EQ(dice.RollSelectionAnchor, 1);
    const std::pair<int64_t, int32_t> entries[] = {{5, 5}, {99, 11}, {0, 1}, {-3, 1}};
    for (const auto& [typed, kept] : entries) {
        EXPECT_EQ(EnterNextRollNumber(dice, typed), kept) << typed;
        EXPECT_EQ(dice.NextRollNumber, kept) << typed;
        EXPECT_EQ(dice.RollSelectionAnchor, kept) << typed;
    }
}

// The rows from FirstVisible to FirstVisible + PageSize inclusive count as shown. In the last case
// 2 - 3.5 falls below zero and is raised to 1.
TEST(RollList, ATypedRollOutsideTheRowsShownComesHalfAPageDown) {
    struct Case {
        int32_t Cursor, FirstVisible, PageSize, Expected;
    };
    const Case cases[] = {
        {12, 5, 20, 5},   // among the rows shown: the list stays
        {25, 5, 20, 5},   // on the last row shown
        {40, 5, 20, 30},  // below: even page, 40 - 10
        {10, 20, 5, 8},   // above: 10 - 2.5 = 7.5, halves to even
        {11, 20, 5, 8},   // 11 - 2.5 = 8.5, halves to even
        {2, 20, 7, 1},    // never above roll 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstVisibleAfterTypedRoll(c.Cursor, c.FirstVisible, c.PageSize), c.Expected)
            << c.Cursor << " " << c.FirstVisible << " " << c.PageSize;
}

}  // namespace
}  // namespace rv
