/*
 * Checks that a probability matrix turns into dice odds and that FigureAdvantage reads the right
 * half of it. In a plane the row is the total less one; column 1 holds the chance of the total and
 * the next columns those of its combinations, in units of 1/100000. Each of the two plane helpers
 * fills one half and leaves the other at zero, so reading the wrong half changes the figures.
 * Roll-by-roll bets use the combinations, line bets the totals.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/game.h"
#include "payoffs/advantage.h"
#include "payoffs/advantage_test_support.h"
#include "payoffs/dice_odds.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// Row 1 is the total 2 and row 11 the total 12, so the count climbs from 1 to 6 at row 6 (the
// seven) and falls back to 1.
int32_t CombinationsOfRow(int32_t row) {
    return 6 - std::abs(6 - row);
}

// A matrix plane whose combination cells take their value from the total they make.
ProbabilityMatrixPlane CombinationsByTotal(int32_t (*valueOfTotal)(int32_t)) {
    ProbabilityMatrixPlane plane{};
    for (int32_t row = 1; row <= 11; ++row) {
        for (int32_t column = 2; column <= CombinationsOfRow(row) + 1; ++column)
            plane[column][row] = valueOfTotal(row + 1);
    }
    return plane;
}

// byTotal is indexed by the total itself, so entries 0 and 1 are not read; row 1 takes byTotal[2].
ProbabilityMatrixPlane Totals(std::array<int32_t, 13> byTotal) {
    ProbabilityMatrixPlane plane{};
    for (int32_t row = 1; row <= 11; ++row)
        plane[1][row] = byTotal[row + 1];
    return plane;
}

// Rolls per decision must match almost exactly unless the caller allows more, as for the long
// fractions of the line bets. The ASSERT leaves this helper, not the calling test.
void ExpectFigures(const AdvantageResult& result, AdvantageFigures expected, double rollsTolerance = 0) {
    ASSERT_FALSE(result.Failed);
    EXPECT_NEAR(result.Figures.EvPerRoll, expected.EvPerRoll, 1e-9);
    EXPECT_NEAR(result.Figures.EvPerDecision, expected.EvPerDecision, 1e-9);
    EXPECT_NEAR(result.Figures.RollsPerDecision, expected.RollsPerDecision, rollsTolerance + 1e-12);
    EXPECT_NEAR(result.Figures.StDevPerRoll, expected.StDevPerRoll, 1e-9);
    EXPECT_NEAR(result.Figures.StDevPerDecision, expected.StDevPerDecision, 1e-9);
}

TEST(DiceOdds, MatrixCellsLandOnTheirDice) {
    ProbabilityMatrixPlane plane{};
    for (int32_t row = 1; row <= 11; ++row) {
        // Each cell holds its own position, column times 100 plus row, so a wrong mapping shows
        // which cell was read. Combinations run by the first die, from the lowest that can make
        // the total: 2-6 comes first for the total 8, so it sits in column 2 of row 7 and reads
        // 207.
        for (int32_t column = 1; column <= CombinationsOfRow(row) + 1; ++column)
            plane[column][row] = column * 100 + row;
    }
    const DiceOdds odds = DiceOddsFromMatrix(plane);
    EXPECT_DOUBLE_EQ(odds.Of(1, 1), 201 / 100000.0);
    EXPECT_DOUBLE_EQ(odds.Of(6, 1), 706 / 100000.0);
    EXPECT_DOUBLE_EQ(odds.Of(1, 6), 206 / 100000.0);
    EXPECT_DOUBLE_EQ(odds.Of(2, 6), 207 / 100000.0);
    EXPECT_DOUBLE_EQ(odds.Of(6, 5), 310 / 100000.0);
    EXPECT_DOUBLE_EQ(odds.Of(6, 6), 211 / 100000.0);
    EXPECT_DOUBLE_EQ(odds.Total[7], 106 / 100000.0);
    EXPECT_DOUBLE_EQ(odds.Total[12], 111 / 100000.0);
    // Every combination is filled from exactly one cell.
    for (double probability : odds.Combination)
        EXPECT_GT(probability, 0.0);
}

TEST(DiceOdds, FairDiceGiveEachTotalItsShare) {
    const DiceOdds fair = FairDiceOdds();
    EXPECT_DOUBLE_EQ(fair.Total[2], 1 / 36.0);
    EXPECT_DOUBLE_EQ(fair.Total[7], 6 / 36.0);
    EXPECT_DOUBLE_EQ(fair.Total[11], 2 / 36.0);
    EXPECT_DOUBLE_EQ(fair.Of(3, 4), 1 / 36.0);
}

// The expected figures below were worked out apart from this code, from the same formulas.
TEST(FigureAdvantage, RollByRollBetsReadTheMatrixCombinations) {
    LastError lastError;
    // Each 6 combination 4 %, each 7 combination 3 %, every other 1 %.
    const DiceOdds dice = DiceOddsFromMatrix(
        CombinationsByTotal([](int32_t total) { return total == 6 ? 4000 : (total == 7 ? 3000 : 1000); }));
    // Place 6 wins 7/6 on 5 x 4 % and loses on 6 x 3 %: 0.233333 - 0.18 = 0.053333 per roll, and 1
    // / 0.38 = 2.63 rolls per decision. The cells add up to 63 % and are used as they stand.
    ExpectFigures(FigureAdvantage(lastError, 33, DefaultPayoffTables(), GameSettings{}, dice),
                  {0.053333, 0.140351, 2.63, 0.669571, 1.081832});
}

TEST(FigureAdvantage, LineBetsReadTheMatrixTotals) {
    LastError lastError;
    const DiceOdds dice = DiceOddsFromMatrix(
        Totals({0, 0, 3000, 6000, 8000, 11000, 14000, 17000, 14000, 11000, 8000, 6000, 2000}));
    const PayoffTables payoffs = DefaultPayoffTables();
    // The 12 is barred, so 98 % of the bets are decided: 3.328940 rolls per bet / 0.98 = 3.396878.
    ExpectFigures(FigureAdvantage(lastError, bet::DontPass, payoffs, GameSettings{}, dice),
                  {-0.002451, -0.008327, 3.396877645067243, 0.548074, 0.999965}, 1e-9);
    // The odds count from the point on: 2.328940 rolls / 0.66, the chance of a point, = 3.528697.
    ExpectFigures(FigureAdvantage(lastError, bet::PassLineOdds, payoffs, GameSettings{}, dice),
                  {-0.005211, -0.018386, 3.52869710934227, 0.647746, 1.216709}, 1e-9);
    // The combinations of this matrix are all 0, so no roll decides a Place bet: its figures are 0
    // without any error.
    const AdvantageResult place = FigureAdvantage(lastError, 33, payoffs, GameSettings{}, dice);
    EXPECT_FALSE(place.Failed);
    EXPECT_EQ(place.Figures, AdvantageFigures{});
    EXPECT_EQ(lastError.LastErrorText, "");
}

TEST(FigureAdvantage, PassLineWithOnlySixesAndSevens) {
    LastError lastError;
    std::array<int32_t, 13> totals{};
    totals[6] = 50000;
    totals[7] = 50000;
    // Wins half on the come-out, then a point of 6 against the seven at even chances.
    ExpectFigures(FigureAdvantage(lastError, bet::PassLine, DefaultPayoffTables(), GameSettings{},
                                  DiceOddsFromMatrix(Totals(totals))),
                  {0.333333, 0.5, 1.5, 0.720082, 0.866025});
}

TEST(FigureAdvantage, DiceThatNeverSetAPointCannotFigureTheOdds) {
    LastError lastError;
    std::array<int32_t, 13> totals{};
    totals[7] = 60000;
    totals[2] = 40000;
    // Just 2 and 7 can come up, so the chance of a point is 0 and the odds figures would have to
    // divide by it.
    const DiceOdds dice = DiceOddsFromMatrix(Totals(totals));
    const AdvantageResult result =
        FigureAdvantage(lastError, bet::PassLineOdds, DefaultPayoffTables(), GameSettings{}, dice);
    EXPECT_TRUE(result.Failed);
    EXPECT_EQ(result.Figures, AdvantageFigures{});
    EXPECT_EQ(lastError.LastErrorText, "Division by zero, Error #11\r occurred, at: Figure Advantage");
    // The Pass Line itself is still decided on every come-out.
    EXPECT_FALSE(
        FigureAdvantage(lastError, bet::PassLine, DefaultPayoffTables(), GameSettings{}, dice).Failed);
}

}  // namespace
}  // namespace rv
