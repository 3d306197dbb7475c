/*
 * Checks how a grid over a DiceState's probability table is worded, hit-tested and walked with
 * arrow keys. Column 1 holds the totals 2 to 12 in rows 1 to 11, columns 2 to 7 the combinations
 * of those totals, and rows 12 and 13 the faces of the two dice. The layout has gaps, so the hit
 * test and the keys must agree on which cells exist. Values are thousandths of a percent: 2778
 * reads 2.778.
 */
#include "dice/probability_grid_model.h"

#include <gtest/gtest.h>

#include "vocab/dice_state.h"

namespace rv {
namespace {

TEST(ProbabilityGrid, CellsInEachDisplayMode) {
    DiceState dice;
    struct Case {
        int Mode;
        int Column, Row;
        const char* Text;
        int Fore;
    };
    // Mode 2 scales to the number of rolls: 16667 x 36 / 100000 = 6.00012, shown as 6.000. Modes 1
    // and 3 show the distance from the fair value, zero in an unchanged table.
    for (const Case& c : {Case{0, 2, 1, "2.778", 9}, Case{0, 1, 6, "16.667", 9}, Case{0, 4, 12, "16.667", 9},
                          Case{1, 2, 1, "+0.000", 0}, Case{1, 1, 6, "+0.000", 0}, Case{2, 3, 5, "1.000", 9},
                          Case{2, 1, 6, "6.000", 9}, Case{3, 7, 6, "+0.000", 0}}) {
        dice.ProbabilityDisplayMode = c.Mode;
        const ProbabilityCellText cell = FormatProbabilityCell(dice, c.Column, c.Row);
        EXPECT_EQ(cell.Text, c.Text) << c.Mode << " " << c.Column << "," << c.Row;
        EXPECT_EQ(cell.ForeColor, c.Fore) << c.Mode << " " << c.Column << "," << c.Row;
        EXPECT_EQ(cell.BackColor, 15);
    }
    dice.ProbabilityDisplayMode = 1;
    // Mode 1 subtracts the fair value: 20000 - 16667 = 3333 here, and 1000 - 2778 = -1778 further
    // down.
    dice.DiceProbability.Value(1, 6) = 20000;
    dice.DiceProbability.Flag(1, 6) = ProbabilityMatrix::Locked;
    const ProbabilityCellText seven = FormatProbabilityCell(dice, 1, 6);
    EXPECT_EQ(seven.Text, "+3.333");
    EXPECT_EQ(seven.BackColor, 14);
    dice.DiceProbability.Value(2, 1) = 1000;
    EXPECT_EQ(FormatProbabilityCell(dice, 2, 1).Text, "-1.778");
    EXPECT_EQ(FormatProbabilityCell(dice, 2, 1).ForeColor, 12);
}

TEST(ProbabilityGrid, HitTestFindsOnlyValueBoxes) {
    struct Case {
        double X, Y;
        int Column, Row;  // 0: nothing
    };
    // Columns lie 80 apart and rows 1 to 11 lie 21 apart, so row 6 is probed at 37 + 5 x 21 = 142.
    // (240, 37) is a gap: total 2 has one combination, so row 1 ends at column 2.
    for (const Case& c :
         {Case{80, 37, 1, 1}, Case{80, 263, 1, 11}, Case{80, 265, 0, 0}, Case{160, 37, 2, 1},
          Case{240, 37, 0, 0}, Case{240, 58, 3, 2}, Case{560, 142, 7, 6}, Case{560, 163, 0, 0},
          Case{80, 311, 0, 0}, Case{160, 311, 2, 12}, Case{560, 349, 7, 13}, Case{100, 37, 0, 0},
          Case{30, 37, 0, 0}, Case{89, 37, 0, 0}, Case{80, 56, 0, 0}}) {
        const auto cell = ProbabilityCellAt(c.X, c.Y);
        if (c.Column == 0) {
            EXPECT_FALSE(cell) << c.X << "," << c.Y;
            continue;
        }
        ASSERT_TRUE(cell) << c.X << "," << c.Y;
        EXPECT_EQ(*cell, (ProbabilityGridCell{c.Column, c.Row})) << c.X << "," << c.Y;
        // The point the keys click at lands on the same cell.
        EXPECT_EQ(ProbabilityCellAt(ProbabilityCellX(c.Column), ProbabilityCellY(c.Row)), cell);
    }
}

TEST(ProbabilityGrid, ArrowKeysWrap) {
    struct Case {
        ProbabilityGridCell From;
        GridKey Key;
        ProbabilityGridCell To;
    };
    // Keys skip gaps: column 4 has combinations in rows 3 to 9, so Up from row 12 lands on row 9.
    // Rows 12 and 13 have no column 1, so Left from column 2 wraps to 7.
    for (const Case& c : {Case{{7, 6}, GridKey::Right, {1, 6}}, Case{{1, 6}, GridKey::Left, {7, 6}},
                          Case{{1, 11}, GridKey::Down, {1, 1}}, Case{{1, 1}, GridKey::Up, {1, 11}},
                          Case{{2, 11}, GridKey::Down, {2, 12}}, Case{{4, 12}, GridKey::Up, {4, 9}},
                          Case{{4, 13}, GridKey::Down, {4, 3}}, Case{{4, 3}, GridKey::Up, {4, 13}},
                          Case{{7, 6}, GridKey::Down, {7, 12}}, Case{{2, 12}, GridKey::Left, {7, 12}},
                          Case{{7, 13}, GridKey::Right, {2, 13}}, Case{{2, 1}, GridKey::Right, {1, 1}}}) {
        EXPECT_EQ(ProbabilityCellAfterKey(c.From, c.Key), c.To)
            << c.From.Column << "," << c.From.Row << " key " << static_cast<int>(c.Key);
    }
}

TEST(ProbabilityGrid, DisplayModeLines) {
    EXPECT_EQ(ProbabilityDisplayModeText(0, "36"), "Shown as percentages");
    EXPECT_EQ(ProbabilityDisplayModeText(1, "36"), "Shown as +/- from true percentages");
    EXPECT_EQ(ProbabilityDisplayModeText(2, "36"), "Shown as number of rolls out of 36");
    EXPECT_EQ(ProbabilityDisplayModeText(3, "100"), "Shown as +/- from true number of rolls out of 100");
}

}  // namespace
}  // namespace rv
