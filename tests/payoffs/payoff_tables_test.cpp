/*
 * Holds the payoff tables to ratios written out by hand: the defaults, the line odds that follow
 * the point, the Field presets and the repair of unusable rows. The tests start from
 * DefaultPayoffTables, change that copy through the function they check, and compare single rows
 * or the whole table. Bets and Field combinations are both numbered from 1. Several tests reuse
 * one table for successive calls, so each call must overwrite what the one before it left.
 */
#include <gtest/gtest.h>

#include "payoffs/field_presets.h"
#include "payoffs/payoff_check.h"
#include "vocab/bet_numbers.h"
#include "vocab/payoff_tables.h"

namespace rv {
namespace {

// A ratio quoted as "to", in whole units. A negative win is a loss, so To(-1, 1) loses the wager.
// Ratios quoted as "for" are written out in the tests with the flag false.
Payoff To(int64_t win, int64_t wager) {
    return {Money::Whole(win), true, Money::Whole(wager)};
}

TEST(PayoffTables, DefaultBetRowsAreTheStandardRatios) {
    struct Row {
        std::vector<int32_t> Bets;
        int64_t Win;
        int64_t Wager;
    };
    const std::vector<Row> rows = {
        {{1, 6, 13, 18}, 1, 2},
        {{2, 5, 14, 17}, 2, 3},
        {{3, 4, 15, 16}, 5, 6},
        {{7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24}, 1, 1},
        {{25, 30, 37, 42}, 2, 1},
        {{26, 29, 38, 41}, 3, 2},
        {{27, 28, 39, 40}, 6, 5},
        {{31, 36}, 9, 5},
        {{32, 35}, 7, 5},
        {{33, 34}, 7, 6},
        {{43, 44, 45, 46, 47, 48, 49, 50, 51, 65, 66}, 1, 1},
        {{52, 55, 61}, 7, 1},
        {{53, 54}, 9, 1},
        {{56, 60, 71, 76, 80, 83}, 30, 1},
        {{57, 59, 67, 68, 69, 70, 72, 73, 74, 75, 77, 78, 79, 81, 82}, 15, 1},
        {{58}, 4, 1},
        {{62}, 1, 2},
        {{63}, 1, 4},
        {{64}, 1, 5},
    };
    const PayoffTables tables = DefaultPayoffTables();
    // Counts the bets checked, so that one dropped from the list above fails the test. List each
    // bet once: a repeat would make up for a missing one in the count.
    int32_t covered = 0;
    for (const Row& row : rows) {
        for (int32_t bet : row.Bets) {
            EXPECT_EQ(tables.BetPayoff[bet], To(row.Win, row.Wager)) << "bet " << bet;
            ++covered;
        }
    }
    EXPECT_EQ(covered, 83);
    EXPECT_EQ(tables.BetPayoff[0], Payoff{});
    EXPECT_EQ(tables.BetPayoff[100], Payoff{});
}

TEST(PayoffTables, DefaultFieldPays2To1OnTwoAndTwelveAndLosesOnFiveToEight) {
    const PayoffTables tables = DefaultPayoffTables();
    for (int32_t row = 1; row <= FieldCombinations; ++row) {
        // Rows run by total, then by the lower die: row 1 is 1-1, rows 5 and 6 make five, rows 13
        // to 15 make eight, and row 21 is 6-6. Rows 5 to 15 are therefore the losing totals five
        // to eight.
        const int64_t win = row == 1 || row == 21 ? 2 : (row >= 5 && row <= 15 ? -1 : 1);
        EXPECT_EQ(tables.FieldPayoff[row], To(win, 1)) << "row " << row;
    }
    EXPECT_EQ(tables.FieldPayoff[FieldCombinationOf(3, 3)].Win, -(1_m));
    EXPECT_EQ(FieldCombinationOf(4, 4), 15);
    // The higher die comes first here: the order of the dice does not change the row.
    EXPECT_EQ(FieldCombinationOf(6, 5), 20);
    EXPECT_EQ(FieldCombinationOf(2, 2), 4);
}

TEST(PayoffTables, FieldDefaultsEqualTheFirstPreset) {
    PayoffTables tables = DefaultPayoffTables();
    const PayoffTables defaults = tables;
    SetDefaultPayoffs(tables, 0);
    // Preset 3 first fills the Field with other ratios, so a row that preset 1 failed to write
    // would show in the comparison.
    ApplyFieldPreset(tables, 3);
    ApplyFieldPreset(tables, 1);
    EXPECT_EQ(tables, defaults);
}

TEST(PayoffTables, LineOddsRowsFollowThePoint) {
    PayoffTables tables = DefaultPayoffTables();
    EXPECT_EQ(tables.BetPayoff[bet::PassLineOdds], To(1, 1));
    EXPECT_EQ(tables.BetPayoff[bet::DontPassOdds], To(1, 1));
    const struct {
        int32_t Point;
        Payoff Do;
        Payoff Dont;
    } cases[] = {{4, To(2, 1), To(1, 2)}, {5, To(3, 2), To(2, 3)}, {6, To(6, 5), To(5, 6)},
                 {8, To(6, 5), To(5, 6)}, {9, To(3, 2), To(2, 3)}, {10, To(2, 1), To(1, 2)}};
    for (const auto& c : cases) {
        // The point selects one odds row for each side, and the two are inverse ratios: on 6 the
        // Pass Line gets 6 to 5 and Don't Pass 5 to 6.
        SetLineOddsPayoffs(tables, c.Point);
        EXPECT_EQ(tables.BetPayoff[bet::PassLineOdds], c.Do) << c.Point;
        EXPECT_EQ(tables.BetPayoff[bet::DontPassOdds], c.Dont) << c.Point;
    }
    // An edited odds ratio reaches the line odds with the next point.
    tables.BetPayoff[27] = To(7, 5);
    SetLineOddsPayoffs(tables, 6);
    EXPECT_EQ(tables.BetPayoff[bet::PassLineOdds], To(7, 5));
}

TEST(PayoffTables, RestoringDefaultsDuringAPointKeepsThePointsOddsOnTheLineRows) {
    PayoffTables tables = DefaultPayoffTables();
    // A ratio no default uses, so that a row left untouched is noticed. Without a point the line
    // odds default to 1 to 1; with point 6 they must come from rows 27 and 15 instead.
    tables.BetPayoff[bet::PassLineOdds] = To(9, 9);
    SetDefaultPayoffs(tables, 6);
    EXPECT_EQ(tables.BetPayoff[bet::PassLineOdds], tables.BetPayoff[27]);
    EXPECT_EQ(tables.BetPayoff[bet::DontPassOdds], tables.BetPayoff[15]);
}

TEST(FieldPresets, PresetsWriteTheirRows) {
    PayoffTables tables = DefaultPayoffTables();
    ApplyFieldPreset(tables, 3);  // Pass Line
    EXPECT_EQ(tables.FieldPayoff[1], To(-1, 1));
    // Row 3 is 1-3, which makes the point 4: it is won 3 times in 9 and lost 6, an average of -1/3
    // of the wager, written as -1 to 3.
    EXPECT_EQ(tables.FieldPayoff[3], To(-1, 3));
    EXPECT_EQ(tables.FieldPayoff[10], To(1, 1));
    EXPECT_EQ(tables.FieldPayoff[20], To(1, 1));
    EXPECT_EQ(tables.FieldPayoff[21], To(-1, 1));

    // One unit on each of four numbers: 1-1 wins 30 and loses the other three, 27 net. 1-2 wins 15
    // and loses three, 12 net.
    ApplyFieldPreset(tables, 10);  // Horn: 31 for 4 on 1-1
    EXPECT_EQ(tables.FieldPayoff[1], (Payoff{27_m, false, 4_m}));
    EXPECT_EQ(tables.FieldPayoff[2], (Payoff{12_m, false, 4_m}));
    ApplyFieldPreset(tables, 11);  // World: 5 for 5 on the sevens
    EXPECT_EQ(tables.FieldPayoff[11], (Payoff{0_m, false, 5_m}));
    ApplyFieldPreset(tables, 6);  // Place to Lose 8
    EXPECT_EQ(tables.FieldPayoff[15], To(-5, 5));
    EXPECT_EQ(tables.FieldPayoff[12], To(4, 5));
    ApplyFieldPreset(tables, 13);  // Crapless
    // A twelve becomes the point, with one combination to make it against six sevens: 1/7 - 6/7 =
    // -5/7.
    EXPECT_EQ(tables.FieldPayoff[21], To(-5, 7));

    EXPECT_EQ(FieldPresetCaption(1), "&Field w/ 2x on Two and Twelve");
    EXPECT_EQ(FieldPresetCaption(8), "Lay &4 (5% vig on win only)");
    EXPECT_EQ(FieldPresetMenuItem(13), "mnuSFCrapless");
}

TEST(FieldPresets, EveryPresetPassesTheFieldChecks) {
    for (int32_t preset = 1; preset <= FieldPresetCount; ++preset) {
        PayoffTables tables = DefaultPayoffTables();
        ApplyFieldPreset(tables, preset);
        // The result counts the rows replaced, so 0 means the preset was left as written. That
        // includes the World's sevens, which win 0: a Field row may break even.
        EXPECT_EQ(RepairPayoffTables(tables), 0) << FieldPresetCaption(preset);
    }
}

TEST(PayoffCheck, UnusableRowsFromAFileAreReplacedByTheirDefaults) {
    PayoffTables tables = DefaultPayoffTables();
    tables.BetPayoff[33].Wager = Money();      // division by zero
    tables.BetPayoff[56].Win = Money();        // a proposition that pays nothing
    tables.BetPayoff[1].Win = -1_m;            // a lay that wins nothing
    tables.BetPayoff[bet::Horn].Wager = -4_m;  // not edited, but divided by
    tables.FieldPayoff[4] = To(-2, 1);         // loses more than is wagered
    // Four bet rows and one Field row, each counted once.
    EXPECT_EQ(RepairPayoffTables(tables), 5);
    EXPECT_EQ(tables, DefaultPayoffTables());

    // A Field that never wins is put back whole.
    for (int32_t row = 1; row <= FieldCombinations; ++row)
        tables.FieldPayoff[row] = To(0, 1);
    // Each of these rows would pass alone, since a Field row may win 0. The fault lies in the
    // whole table, so every row is replaced and counted.
    EXPECT_EQ(RepairPayoffTables(tables), FieldCombinations);
    EXPECT_EQ(tables, DefaultPayoffTables());
}

}  // namespace
}  // namespace rv
