/*
 * Exercises the probability table from two sides: turning a number into dice, and editing one cell
 * so that the rest still fits. Picking walks the 36 combination cells in a fixed order, adding up
 * their values until the number is covered. An edit locks its cell, shares what is left among the
 * unlocked cells, and then recomputes the dependent ones. The table is in one of two kinds:
 * percentage dice, where the combinations are products of face values, or free-form dice, where
 * totals and faces are sums of combinations.
 */
#include <gtest/gtest.h>

#include "dice/set_probability_cell.h"
#include "vocab/dice_state.h"

namespace rv {
namespace {

TEST(ProbabilityMatrix, FairTableSumsAndWalkOrder) {
    const ProbabilityMatrix fair = FairProbabilityMatrix();
    // Rounding makes the sum exceed 100000: 36 x 2778 = 100008.
    EXPECT_EQ(CombinationTotal(fair), 100008);
    const auto& walk = CombinationCellsInWalkOrder();
    // The order is not numeric: after 1-6 the walk goes down the sixes of the second die to 6-6
    // and then starts again at 2-1. A seeded game depends on it, because the same number would
    // otherwise give other dice.
    const std::vector<DiceRoll> start = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                                         {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {2, 1}};
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_EQ(walk[i].Dice, start[i]) << i;
    EXPECT_EQ(walk[35].Dice, (DiceRoll{6, 1}));
    for (const CombinationCell& cell : walk) {
        const CombinationCell back = CellOfDice(cell.Dice);
        EXPECT_EQ(back.Column, cell.Column);
        EXPECT_EQ(back.Row, cell.Row);
    }
}

TEST(ProbabilityMatrix, WalkTurnsNumbersIntoDice) {
    const ProbabilityMatrix fair = FairProbabilityMatrix();
    struct Case {
        int32_t N;
        DiceRoll Dice;
    };
    // With 2778 per cell, 1-1 covers 1 to 2778 and 1-2 starts at 2779. The 35 cells before 6-1 add
    // up to 97230, so 6-1 covers 97231 to 100008 and 100001 still hits without a retry.
    const Case cases[] = {{1, {1, 1}}, {2778, {1, 1}}, {2779, {1, 2}}, {100000, {6, 1}}, {100001, {6, 1}}};
    for (const Case& c : cases) {
        IncidentalRandom incidental;
        int32_t n = c.N;
        EXPECT_EQ(PickDiceFromProbability(fair, n, incidental), c.Dice) << c.N;
        EXPECT_EQ(n, c.N);
        EXPECT_EQ(incidental, IncidentalRandom{});  // no retry drawn
    }
}

TEST(ProbabilityMatrix, AMissDrawsAFreshNumberAndWalksItFromTheStart) {
    // Only 6-1 (the last cell) and 2-2 can come up: 6-1 covers 1..5000 after the zero cells.
    ProbabilityMatrix table;
    const CombinationCell last = CellOfDice({6, 1});
    const CombinationCell hard4 = CellOfDice({2, 2});
    // 2-2 comes before 6-1 in the walk, so 2-2 takes 1 to 1000 and 6-1 takes 1001 to 5000.
    table.Value(hard4.Column, hard4.Row) = 1000;
    table.Value(last.Column, last.Row) = 4000;
    IncidentalRandom incidental;
    for (int i = 0; i < 50; ++i) {
        // Beyond the table's sum of 5000, so this number has to miss. The replacement is written
        // back to n, which lets the checks below tell which dice it should have given.
        int32_t n = 100001;
        const DiceRoll dice = PickDiceFromProbability(table, n, incidental);
        ASSERT_LE(n, 5000);
        EXPECT_EQ(dice, (n <= 1000 ? DiceRoll{2, 2} : DiceRoll{6, 1}));
    }
    // A zero cell is never hit, also not by n = 1.
    int32_t n = 1;
    EXPECT_EQ(PickDiceFromProbability(table, n, incidental), (DiceRoll{2, 2}));
}

TEST(ProbabilityMatrix, ATableThatCannotBeHitRollsFairDice) {
    ProbabilityMatrix empty;
    IncidentalRandom incidental;
    // The number itself is kept when the fair table steps in: 2779 gives 1-2 there, just as in the
    // fair walk. A negative sum, made by the -5 below, is handled like a sum of zero.
    int32_t n = 2779;
    EXPECT_EQ(PickDiceFromProbability(empty, n, incidental), (DiceRoll{1, 2}));
    empty.Value(2, 1) = -5;
    n = 1;
    EXPECT_EQ(PickDiceFromProbability(empty, n, incidental), (DiceRoll{1, 1}));
}

TEST(ProbabilityMatrix, RollEventProbabilities) {
    const ProbabilityMatrix fair = FairProbabilityMatrix();
    struct Case {
        int32_t Code;
        float Depicted;
        float Fair;
    };
    // The depicted figure is the table value divided by 1000, so a total of 16667 gives 16.667,
    // while the fair figure has two decimals. Codes outside the known events, such as 0, 1 and 90,
    // give zero.
    const Case cases[] = {
        {7, 16.667f, 16.67f},  {2, 2.778f, 2.78f},    {13, 2.778f, 2.78f},   {17, 66.666f, 66.67f},
        {22, 2.778f, 2.78f},   {26, 5.556f, 5.56f},   {47, 5.556f, 5.56f},   {64, 2.778f, 2.78f},
        {65, 33.335f, 33.33f}, {78, 16.667f, 16.67f}, {89, 16.667f, 16.67f}, {0, 0.0f, 0.0f},
        {1, 0.0f, 0.0f},       {90, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GetRollEventProbability(fair, c.Code, true), c.Depicted) << c.Code;
        EXPECT_FLOAT_EQ(GetRollEventProbability(fair, c.Code, false), c.Fair) << c.Code;
    }
    // Codes 22..64 follow the totals: 48 is 2-6, 62 the pair 4-6/6-4.
    ProbabilityMatrix marked;
    const CombinationCell twoSix = CellOfDice({2, 6});
    // One marked combination shows which codes read it: 48 and 52 return 5000 / 1000 = 5, and 49
    // stays at zero.
    marked.Value(twoSix.Column, twoSix.Row) = 5000;
    EXPECT_FLOAT_EQ(GetRollEventProbability(marked, 48, true), 5.0f);
    EXPECT_FLOAT_EQ(GetRollEventProbability(marked, 49, true), 0.0f);
    EXPECT_FLOAT_EQ(GetRollEventProbability(marked, 52, true), 5.0f);
}

int32_t Combo(const DiceState& dice, int die1, int die2) {
    const CombinationCell cell = CellOfDice({die1, die2});
    return dice.DiceProbability.Value(cell.Column, cell.Row);
}

TEST(SetProbabilityCell, FaceOfTheFirstDieMakesPercentageDice) {
    DiceState dice;
    // Row 12 is the first die and column 2 its face 1. The remaining 50000 is split over the other
    // five faces, 10000 each, and the combinations become products: 50000 x 16667 x 0.00001 =
    // 8333.5.
    EXPECT_TRUE(SetProbabilityCell(dice, 2, 12, 50000, ProbabilityValueSource::Typed));
    const ProbabilityMatrix& m = dice.DiceProbability;
    EXPECT_EQ(m.Value(2, 12), 50000);
    EXPECT_EQ(m.Flag(2, 12), ProbabilityMatrix::Locked);
    for (int column = 3; column <= 7; ++column)
        EXPECT_EQ(m.Value(column, 12), 10000);
    for (int die2 = 1; die2 <= 6; ++die2)
        EXPECT_EQ(Combo(dice, 1, die2), 8334);  // 8333.5 rounds to the even 8334
    EXPECT_EQ(Combo(dice, 2, 3), 1667);         // 10000 x 16667 x 0.00001
    EXPECT_EQ(m.Value(1, 1), 8334);             // total 2 is 1-1 alone
    EXPECT_EQ(m.Value(1, 6), 8334 + 5 * 1667);
    EXPECT_STREQ(ProbabilityKindLabel(dice), "Percentage Dice");
    EXPECT_TRUE(dice.ProbabilityModified);
    // The marks are gone: only the lock stays.
    for (int column = 1; column <= 7; ++column)
        for (int row = 1; row <= 13; ++row)
            EXPECT_EQ(m.Flag(column, row), column == 2 && row == 12 ? 128 : 0);
}

TEST(SetProbabilityCell, TotalMakesFreeFormDiceAndSpreadsTheRest) {
    DiceState dice;
    // The total's six combinations share it, 20000 / 6 = 3333, and the other 30 share the rest,
    // 80000 / 30 = 2667. The typed total keeps its 20000 although its rounded combinations add up
    // to 19998.
    EXPECT_TRUE(SetProbabilityCell(dice, 1, 6, 20000, ProbabilityValueSource::Typed));
    const ProbabilityMatrix& m = dice.DiceProbability;
    EXPECT_EQ(m.Kind(), ProbabilityMatrix::FreeFormKind);
    EXPECT_STREQ(ProbabilityKindLabel(dice), "Free Form Dice");
    EXPECT_EQ(m.Value(1, 6), 20000);
    for (int die1 = 1; die1 <= 6; ++die1)
        EXPECT_EQ(Combo(dice, die1, 7 - die1), 3333);
    EXPECT_EQ(Combo(dice, 1, 1), 2667);
    EXPECT_EQ(m.Value(1, 1), 2667);              // unlocked totals are their combinations' sums
    EXPECT_EQ(m.Value(1, 5), 13335);             // five combinations of 6
    EXPECT_EQ(m.Value(2, 12), 3333 + 5 * 2667);  // free-form faces are sums too
}

TEST(SetProbabilityCell, NoRoomLeavesTheValueAndLocksTheCell) {
    DiceState dice;
    ProbabilityMatrix& m = dice.DiceProbability;
    // Total 4 locked with 1-3 and 2-2 locked: 3-1 is the last one left, so it has no room.
    m.Flag(1, 3) = 128;
    m.Flag(2, 3) = 128;
    m.Flag(3, 3) = 128;
    // Copied after the locks are set, so it holds the values just before the edit. The refused
    // edit still locks the cell and changes the kind, but does not count as a modification.
    const ProbabilityMatrix before = m;
    EXPECT_FALSE(SetProbabilityCell(dice, 4, 3, 5000, ProbabilityValueSource::Typed));
    EXPECT_EQ(m.Value(4, 3), before.Value(4, 3));
    EXPECT_EQ(m.Flag(4, 3), 128);
    EXPECT_EQ(m.Kind(), ProbabilityMatrix::FreeFormKind);
    EXPECT_FALSE(dice.ProbabilityModified);
}

TEST(SetProbabilityCell, CombinationInsideALockedTotalTakesFromItsSiblings) {
    DiceState dice;
    ProbabilityMatrix& m = dice.DiceProbability;
    m.Flag(1, 6) = 128;  // total 7 locked at 16667
    EXPECT_TRUE(SetProbabilityCell(dice, 2, 6, 6667, ProbabilityValueSource::Typed));  // 1-6
    EXPECT_EQ(Combo(dice, 1, 6), 6667);
    EXPECT_EQ(Combo(dice, 2, 5), 2000);  // (16667 - 6667) / 5
    EXPECT_EQ(m.Value(1, 6), 16667);
    // The other 30 combinations share what the total leaves: (100000 - 16667) / 30.
    EXPECT_EQ(Combo(dice, 1, 1), 2778);
}

TEST(SetProbabilityCell, DisplayUnitsAndTypedFiguresAreConverted) {
    DiceState dice;
    dice.ProbabilityDisplayMode = 2;
    dice.RollsOutOf = 36;
    // One roll out of 36 is 100000 / 36 = 2777.8, stored as 2778.
    EXPECT_TRUE(SetProbabilityCell(dice, 2, 1, TypedProbabilityValue(1), ProbabilityValueSource::Typed));
    EXPECT_EQ(Combo(dice, 1, 1), 2778);

    // A huge typed figure is clamped rather than overflowing, and ends as 100 %.
    DiceState huge;
    // Two limits apply in turn: the typed figure stops at 1000000000, then the cell stops at
    // 100000. With the whole table in one total, the combinations outside it drop to zero.
    EXPECT_EQ(TypedProbabilityValue(1e15), 1000000000);
    EXPECT_TRUE(SetProbabilityCell(huge, 1, 6, TypedProbabilityValue(1e15), ProbabilityValueSource::Typed));
    EXPECT_EQ(huge.DiceProbability.Value(1, 6), 100000);
    EXPECT_EQ(Combo(huge, 1, 1), 0);

    // Mode 1 adds the fair share: +0 on a combination is 2778.
    DiceState plus;
    plus.ProbabilityDisplayMode = 1;
    EXPECT_TRUE(SetProbabilityCell(plus, 3, 2, TypedProbabilityValue(0), ProbabilityValueSource::Typed));
    EXPECT_EQ(Combo(plus, 2, 1), 2778);
}

TEST(SetProbabilityCell, RollsOutOfMustBeAboveZero) {
    DiceState dice;
    EXPECT_FALSE(SetRollsOutOf(dice, 0));
    EXPECT_FALSE(SetRollsOutOf(dice, -3));
    EXPECT_EQ(dice.RollsOutOf, 36);
    EXPECT_TRUE(SetRollsOutOf(dice, 100));
    EXPECT_EQ(dice.RollsOutOf, 100);
    // A zero N from elsewhere leaves the cell untouched instead of dividing by it.
    dice.RollsOutOf = 0;
    dice.ProbabilityDisplayMode = 3;
    const ProbabilityMatrix before = dice.DiceProbability;
    EXPECT_FALSE(SetProbabilityCell(dice, 2, 1, 1000, ProbabilityValueSource::Typed));
    EXPECT_EQ(dice.DiceProbability, before);
}

TEST(SetProbabilityCell, AxisComputation) {
    DiceState dice;
    dice.DiceProbability.Flag(1, 6) = 128;  // cleared by the computation
    // Full effectiveness on the first die empties faces 1 and 6, and the other four get 100000 / 4
    // = 25000. The second die has effectiveness 0 and stays fair apart from rounding: its two axis
    // faces hold 16667, the others 16666.
    ComputeProbabilityAxis(dice, 100, 0, 0, 0);
    const ProbabilityMatrix& m = dice.DiceProbability;
    EXPECT_EQ(m.Value(2, 12), 0);
    EXPECT_EQ(m.Value(7, 12), 0);
    for (int face = 2; face <= 5; ++face)
        EXPECT_EQ(m.Value(face + 1, 12), 25000);
    EXPECT_EQ(m.Value(2, 13), 16667);
    EXPECT_EQ(m.Value(7, 13), 16667);
    for (int face = 2; face <= 5; ++face)
        EXPECT_EQ(m.Value(face + 1, 13), 16666);
    for (int die2 = 1; die2 <= 6; ++die2) {
        EXPECT_EQ(Combo(dice, 1, die2), 0);
        EXPECT_EQ(Combo(dice, 6, die2), 0);
    }
    EXPECT_EQ(Combo(dice, 3, 1), 4167);  // 25000 x 16667 x 0.00001 = 4166.75
    EXPECT_EQ(m.Kind(), ProbabilityMatrix::PercentageKind);
    // Effectiveness above 100 counts as 100; the 3-4 axis takes faces 3 and 4.
    DiceState over;
    // Without the cap at 100, an effectiveness of 250 would push faces 3 and 4 below zero. The
    // second die uses another axis here, so the 16667 moves to its faces 2 and 5.
    ComputeProbabilityAxis(over, 250, 2, 0, 1);
    EXPECT_EQ(over.DiceProbability.Value(4, 12), 0);
    EXPECT_EQ(over.DiceProbability.Value(5, 12), 0);
    EXPECT_EQ(over.DiceProbability.Value(3, 13), 16667);
    EXPECT_EQ(over.DiceProbability.Value(6, 13), 16667);
}

}  // namespace
}  // namespace rv
