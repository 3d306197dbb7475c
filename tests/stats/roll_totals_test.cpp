/*
 * Checks the roll totals chart from its row tables to its printed numbers. RollTotalsRowsOf gives
 * the codes, labels and geometry of one of four displays; FigureRollTotals reads the window
 * settings, dice and counters of a GameState and returns each row's count, percentages and colour,
 * with a scale chosen from the largest percentage. The scale in turn decides the axis labels and
 * bar lengths. Figures reflect the state at the time of the call, so the tests call
 * FigureRollTotals again after changing a setting or the matrix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "commands/roll_dice.h"
#include "stats/roll_figure_text.h"
#include "stats/roll_totals_figures.h"
#include "support/recording_ports.h"
#include "support/seeded_game.h"
#include "vocab/game_state.h"
#include "vocab/probability_matrix.h"
#include "vocab/roll_counters.h"

namespace rv {
namespace {

std::vector<int32_t> Codes(int32_t display) {
    std::vector<int32_t> codes;
    for (const RollTotalsRow& row : RollTotalsRowsOf(display).Rows)
        codes.push_back(row.Code);
    return codes;
}

std::vector<std::string> Labels(int32_t display) {
    std::vector<std::string> labels;
    for (const RollTotalsRow& row : RollTotalsRowsOf(display).Rows)
        labels.emplace_back(row.Label);
    return labels;
}

TEST(RollTotalsRows, TheFourRowSets) {
    // Display 0 shows the totals, and a total's code is the total itself.
    EXPECT_EQ(Codes(0), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Labels(0),
              (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    // Display 1 has 21 rows because the order of the dice does not matter: 1-3 and 3-1 share code
    // 26. Totals 3 and 11 can only come as 1-2 and 5-6, so those rows use the code of the total,
    // as 1-1 and 6-6 do with 2 and 12.
    EXPECT_EQ(Codes(1), (std::vector<int32_t>{2,  3,  26, 13, 31, 32, 37, 38, 14, 45, 46,
                                              47, 52, 53, 15, 58, 59, 62, 16, 11, 12}));
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-1", "1-2", "1-3", "2-2", "1-4", "2-3", "1-5",
                                                   "2-4", "3-3", "1-6", "2-5", "3-4", "2-6", "3-5",
                                                   "4-4", "3-6", "4-5", "4-6", "5-5", "5-6", "6-6"}));
    // Display 3 lists the faces of the first die (77 + face) and then of the second (83 + face),
    // so 6-1 counts in 83 and 84. The labels repeat, and only the code or the position tells the
    // dice apart.
    EXPECT_EQ(Codes(3), (std::vector<int32_t>{78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89}));
    EXPECT_EQ(Labels(3),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "1", "2", "3", "4", "5", "6"}));

    // The 36 combinations each show the exact dice of their label, the doubles their own code.
    const auto& unique = RollTotalsRowsOf(2).Rows;
    ASSERT_EQ(unique.size(), 36u);
    std::set<int32_t> seen;
    for (const RollTotalsRow& row : unique) {
        // A label is digit, dash, digit, so characters 0 and 2 are the dice in order.
        const int die1 = row.Label[0] - '0';
        const int die2 = row.Label[2] - '0';
        // Position 2 of a roll's code list holds the exact-dice code, which ties this table to the
        // order in which RollEventCodesOf lists its codes.
        EXPECT_EQ(row.Code, RollEventCodesOf(die1, die2).Codes[2]) << row.Label;
        seen.insert(row.Code);
    }
    EXPECT_EQ(seen.size(), 36u);

    // Each set's panel holds its rows, and its pitch is two bars and 5 pixels.
    const int32_t bottoms[] = {311, 333, 558, 311};
    for (int32_t display = 0; display < RollTotalsDisplayCount; ++display) {
        const RollTotalsRowSet& rows = RollTotalsRowsOf(display);
        const RollTotalsGeometry& shape = rows.Geometry;
        EXPECT_EQ(shape.PanelBottom, bottoms[display]);
        // The rows fill the panel with no pixel left over, so adding a row or thickening the bars
        // must move PanelBottom as well.
        EXPECT_EQ(shape.PanelTop + shape.Pitch * static_cast<int32_t>(rows.Rows.size()), shape.PanelBottom);
        EXPECT_EQ(shape.Pitch, 2 * shape.BarThickness + 5);
    }
    EXPECT_EQ(RollTotalsRowsOf(2).MenuText, "36 Unique Combos");
}

TEST(RollTotalsRows, StoredValuesOutOfRangeFallBackToTheirDefaults) {
    // One stored number goes through all three settings, each with its own range and default.
    // Stored 10, for instance, is no display (0), stays 10 as a background, and is no graph colour
    // scheme (0).
    struct Case {
        int32_t Stored, Display, BackColor, GraphColor;
    };
    // The chart takes any colour of the palette as its ground, not only the four the menu offers.
    for (const Case& c :
         {Case{-1, 0, 11, 0}, Case{4, 0, 4, 4}, Case{3, 3, 3, 3}, Case{0, 0, 0, 0}, Case{8, 0, 8, 8},
          Case{15, 0, 15, 0}, Case{9, 0, 9, 9}, Case{10, 0, 10, 0}, Case{16, 0, 11, 0}}) {
        EXPECT_EQ(EffectiveRollTotalsDisplay(c.Stored), c.Display) << c.Stored;
        EXPECT_EQ(EffectiveRollTotalsBackColor(c.Stored), c.BackColor) << c.Stored;
        EXPECT_EQ(EffectiveRollTotalsGraphColor(c.Stored), c.GraphColor) << c.Stored;
    }
    GameState state;
    state.WindowSettings.RollTotalsDisplay = 7;
    state.WindowSettings.RollTotalsBackColor = 5;
    state.WindowSettings.RollTotalsGraphColor = 12;
    // The same fallbacks must reach the finished figures: display 7 becomes the 11 rows of display
    // 0, background 5 is kept, and graph colour 12 becomes scheme 0, which gives every row colour
    // 0.
    const RollTotalsFigures figures = FigureRollTotals(state);
    EXPECT_EQ(figures.Display, 0);
    EXPECT_EQ(figures.RowCount, 11);
    EXPECT_EQ(figures.BackColor, 5);
    for (int32_t k = 0; k < figures.RowCount; ++k)
        EXPECT_EQ(figures.Rows[static_cast<size_t>(k)].Color, 0);
}

TEST(RollTotalsRows, ColourClassesAndSchemes) {
    // For totals and combinations the class is 1 plus the distance from 7: 6 and 8 are class 2, 2
    // and 12 are class 6. For die faces the class is the face, so 78 and 84 are class 1 and 83 and
    // 89 class 6.
    for (int32_t code : {7, 39, 47, 78, 84})
        EXPECT_EQ(RowColorClass(code), 1) << code;
    for (int32_t code : {6, 8, 14, 15, 33, 53, 79, 85, 17})
        EXPECT_EQ(RowColorClass(code), 2) << code;
    for (int32_t code : {5, 9, 27, 32, 54, 59, 80, 86})
        EXPECT_EQ(RowColorClass(code), 3) << code;
    for (int32_t code : {4, 10, 13, 16, 24, 26, 60, 62, 81, 87})
        EXPECT_EQ(RowColorClass(code), 4) << code;
    for (int32_t code : {3, 11, 22, 23, 63, 64, 82, 88})
        EXPECT_EQ(RowColorClass(code), 5) << code;
    for (int32_t code : {2, 12, 83, 89})
        EXPECT_EQ(RowColorClass(code), 6) << code;

    // Multi-Color keeps its light colours off the light cyan background.
    EXPECT_EQ(BarPalette(9, 11), (std::array<int32_t, 6>{12, 3, 9, 14, 13, 2}));
    // On background 0 the second and sixth colours are 11 and 10; on background 11 they give way
    // to 3 and 2, since a bar in colour 11 would vanish there.
    EXPECT_EQ(BarPalette(9, 0), (std::array<int32_t, 6>{12, 11, 9, 14, 13, 10}));
    EXPECT_EQ(BarPalette(5, 11), (std::array<int32_t, 6>{0, 9, 0, 9, 0, 9}));
    // The faces: one colour a die, but for Yellow and Blue, which alternates them by face.
    for (int32_t face = 0; face < 6; ++face) {
        EXPECT_EQ(RollTotalsRowColor(78 + face, 8, 11), face % 2 == 0 ? 9 : 14) << face;
        EXPECT_EQ(RollTotalsRowColor(84 + face, 8, 11), face % 2 == 0 ? 9 : 14) << face;
        // Faces do not follow the palette here: BarPalette(9, 11) starts with 12, yet every face
        // of the first die is 9 and every face of the second is 14.
        EXPECT_EQ(RollTotalsRowColor(78 + face, 9, 11), 9) << face;
        EXPECT_EQ(RollTotalsRowColor(84 + face, 9, 11), 14) << face;
    }
    EXPECT_EQ(RollTotalsRowColor(7, 7, 11), 12);
    EXPECT_EQ(RollTotalsRowColor(8, 7, 11), 9);
    // The ampersand is part of the menu text and marks the letter after it as the keyboard
    // shortcut.
    EXPECT_EQ(GraphColorMenuText(8), "Yell&ow and Blue");
    EXPECT_EQ(BackColorMenuText(3), "&Gray");
}

TEST(RollTotalsFigures, TheScaleRule) {
    struct Case {
        Money Largest, Scale;
    };
    // The limits do not all behave alike: 4 still fits the scale of 4, and 20 that of 20, but 8
    // already moves up to 10. Small shares such as 0.5 keep the scale of 4, and only 0 gives no
    // scale.
    for (const Case& c :
         {Case{3.6_m, 4_m}, Case{4_m, 4_m}, Case{7.9_m, 8_m}, Case{8_m, 10_m}, Case{9.6_m, 10_m},
          Case{12_m, 15_m}, Case{20_m, 20_m}, Case{16.67_m, 20_m}, Case{5.56_m, 8_m}, Case{2.78_m, 4_m},
          Case{0.5_m, 4_m}, Case{100_m, 100_m}, Case{0_m, 0_m}})
        EXPECT_EQ(RollTotalsScaleFor(c.Largest), c.Scale) << c.Largest.ToDouble();

    // Label number quarter stands at scale * quarter / 4, without trailing zeros: a scale of 15
    // gives 15 / 4 = 3.75 and then 7.5.
    const auto labels = [](Money scale) {
        std::vector<std::string> shown;
        for (int32_t quarter = 0; quarter <= 4; ++quarter)
            shown.push_back(RollTotalsScaleLabel(scale, quarter));
        return shown;
    };
    EXPECT_EQ(labels(20_m), (std::vector<std::string>{"0", "5", "10", "15", "20"}));
    EXPECT_EQ(labels(10_m), (std::vector<std::string>{"0", "2.5", "5", "7.5", "10"}));
    EXPECT_EQ(labels(4_m), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(labels(15_m), (std::vector<std::string>{"0", "3.75", "7.5", "11.25", "15"}));
    // Without a scale every label reads 0 and no bar is drawn.
    EXPECT_EQ(labels(0_m), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    // A scale of 0 must be caught before the percentage is divided by it, even when the percentage
    // is not 0.
    EXPECT_EQ(RollTotalsBarLength(2.78f, 0_m, 223), 0);

    EXPECT_EQ(RollTotalsBarLength(20.0f, 20_m, 223), 223);
    // Half of 223 is 111.5 and the bar is 112 pixels, so lengths are rounded and not cut off.
    EXPECT_EQ(RollTotalsBarLength(10.0f, 20_m, 223), 112);
    EXPECT_EQ(RollTotalsBarLength(0.0f, 20_m, 223), 0);
}

TEST(RollTotalsFigures, BeforeTheFirstRollTheScaleComesFromFairProbabilities) {
    GameState state;
    const Money scales[] = {20_m, 8_m, 4_m, 20_m};
    // The likeliest row of each display: 6/36 for a 7, 2/36 for a mixed pair in either order, 1/36
    // for exact dice and 1/6 for a face. ScaleMax follows from these alone, as the actual shares
    // are still 0.
    const float largest[] = {16.67f, 5.56f, 2.78f, 16.67f};
    for (int32_t display = 0; display < RollTotalsDisplayCount; ++display) {
        state.WindowSettings.RollTotalsDisplay = display;
        const RollTotalsFigures figures = FigureRollTotals(state);
        EXPECT_EQ(figures.ScaleMax, scales[display]) << display;
        float most = 0;
        for (int32_t k = 0; k < figures.RowCount; ++k) {
            const RollTotalsRowFigures& row = figures.Rows[static_cast<size_t>(k)];
            EXPECT_EQ(row.ActualPercent, 0.0f);
            EXPECT_EQ(row.Count, 0);
            most = std::max(most, row.ProbPercent);
        }
        // Exact comparison works because ProbPercent is already rounded to two decimals: 16.67f,
        // not 16.6667.
        EXPECT_EQ(most, largest[display]) << display;
    }
}

// The skewed dice: the matrix's probabilities are shown only while the dice follow the matrix and the
// window compares with it; a matrix whose rows are all 0 gives no scale before the first roll.
TEST(RollTotalsFigures, FairAndSkewedProbabilities) {
    GameState state;
    ProbabilityMatrix& matrix = state.Dice.DiceProbability;
    for (int32_t& value : matrix.Values)
        value = 0;
    state.WindowSettings.RollTotalsVsSkewedOn = true;
    // Row 5 of display 0 is the total 7, as the rows start at 2. The window setting alone is not
    // enough; UseProbabilityMatrix must be on too.
    EXPECT_EQ(FigureRollTotals(state).Rows[5].ProbPercent, 16.67f);  // not following the matrix

    state.Dice.UseProbabilityMatrix = true;
    RollTotalsFigures figures = FigureRollTotals(state);
    EXPECT_TRUE(figures.Skewed);
    EXPECT_EQ(figures.Rows[5].ProbPercent, 0.0f);
    EXPECT_EQ(figures.ScaleMax, 0_m);

    // One combination of 7 made certain: its total (row 6 of the first column) and its own row show 100 %.
    matrix.Value(1, 6) = 100000;
    // A cell of 100000 is shown as 100 %, so the matrix counts in thousandths of a percent.
    matrix.Value(CellOfDice({3, 4}).Column, CellOfDice({3, 4}).Row) = 100000;
    figures = FigureRollTotals(state);
    EXPECT_EQ(figures.Rows[5].ProbPercent, 100.0f);
    EXPECT_EQ(figures.ScaleMax, 100_m);
    state.WindowSettings.RollTotalsDisplay = 2;
    figures = FigureRollTotals(state);
    EXPECT_EQ(figures.Rows[19].Label, "3-4");
    EXPECT_EQ(figures.Rows[19].ProbPercent, 100.0f);
    // Display 2 keeps the order of the dice, so certainty for 3-4 does not spill over into the
    // next row.
    EXPECT_EQ(figures.Rows[20].ProbPercent, 0.0f);

    // The dice still follow the matrix here; switching off the comparison alone brings back the
    // fair 1/36 = 2.78 and its scale of 4.
    state.WindowSettings.RollTotalsVsSkewedOn = false;
    figures = FigureRollTotals(state);
    EXPECT_FALSE(figures.Skewed);
    EXPECT_EQ(figures.Rows[19].ProbPercent, 2.78f);
    EXPECT_EQ(figures.ScaleMax, 4_m);
}

// A seeded game: every row's count, share and rolls-since agree with the dice as they came.
TEST(RollTotalsFigures, ActualFiguresOfASeededGame) {
    testing::TestGame t;
    GameState& state = t.Game.State;
    testing::PlaySeededDice(state, 2024);
    // The dice are kept in the order they came, so that count and rolls-since can be worked out
    // again for each row without the counters.
    std::vector<std::pair<int, int>> dice;
    for (int roll = 0; roll < 500; ++roll) {
        RollDice(t.Game);
        dice.emplace_back(state.Dice.Die1, state.Dice.Die2);
    }
    for (int32_t display = 0; display < RollTotalsDisplayCount; ++display) {
        state.WindowSettings.RollTotalsDisplay = display;
        const RollTotalsFigures figures = FigureRollTotals(state);
        EXPECT_EQ(figures.TotalRolls, 500);
        Money largest;
        for (int32_t k = 0; k < figures.RowCount; ++k) {
            const RollTotalsRowFigures& row = figures.Rows[static_cast<size_t>(k)];
            int32_t count = 0;
            int32_t since = 0;
            for (const auto& [die1, die2] : dice) {
                const RollEventCodes& codes = RollEventCodesOf(die1, die2);
                // Only the first Count entries belong to this roll, so the search must end there
                // and not at the end of the array.
                const bool counted = std::find(codes.Codes.begin(), codes.Codes.begin() + codes.Count,
                                               row.Code) != codes.Codes.begin() + codes.Count;
                count += counted ? 1 : 0;
                // Every hit sets this back to 0. A row that never came ends at 500, the same as
                // counting from the start of the game.
                since = counted ? 0 : since + 1;
            }
            EXPECT_EQ(row.Count, count) << row.Label;
            EXPECT_EQ(row.Since, since) << row.Label;
            // count * 100 / 500 rolls is count / 5, so the divisor depends on the number of rolls
            // played above.
            EXPECT_FLOAT_EQ(row.ActualPercent, count / 5.0f) << row.Label;
            // The scale has to hold both percentages of every row, so the maximum runs over actual
            // and probable shares alike.
            largest =
                std::max({largest, Money::FromDouble(row.ActualPercent), Money::FromDouble(row.ProbPercent)});
        }
        EXPECT_EQ(figures.ScaleMax, RollTotalsScaleFor(largest));
    }
}

TEST(RollFigureText, Pictures) {
    EXPECT_EQ(GroupedWholeText(0), "0");
    EXPECT_EQ(GroupedWholeText(1234), "1,234");
    EXPECT_EQ(GroupedWholeText(-1234567), "-1,234,567");
    EXPECT_EQ(PercentFigureText(0), "0");
    // Below 1 this picture has no leading zero, unlike StandardText, which gives "0.50" for the
    // same value.
    EXPECT_EQ(PercentFigureText(0.5), ".50");
    EXPECT_EQ(PercentFigureText(16.67f), "16.67");
    EXPECT_EQ(PercentFigureText(1234.5), "1,234.50");
    // Negative percentages are shown as whole numbers, while positive ones keep two decimals.
    EXPECT_EQ(PercentFigureText(-3.4), "-3");
    EXPECT_EQ(StandardText(0.5), "0.50");
    EXPECT_EQ(StandardText(10), "10.00");
    EXPECT_EQ(StandardText(63.75), "63.75");
    EXPECT_EQ(StandardText(12345.678), "12,345.68");
    EXPECT_EQ(GeneralNumberText(2.5_m), "2.5");
    EXPECT_EQ(GeneralNumberText(1.25_m), "1.25");
    EXPECT_EQ(GeneralNumberText(20_m), "20");
    // 2.78f widened to double is about 2.77999997, so limiting the text to seven digits is what
    // makes it read 2.78.
    EXPECT_EQ(SevenDigitText(2.78f), "2.78");
    EXPECT_EQ(SevenDigitText(16.67f), "16.67");
    EXPECT_EQ(SevenDigitText(50.0f), "50");
    EXPECT_EQ(SevenDigitText(2.778f), "2.778");
}

}  // namespace
}  // namespace rv
