/*
 * Checks how one row of the advantage table is worded and worked out. FigureAdvantage supplies the
 * figures of a bet, AdvantageRow scales them to percentages and hourly rates for a given number of
 * rolls per hour, and DecisionTimeText words the time between decisions. The rates build on
 * figures that are already rounded, which is why some expected values differ slightly from the
 * exact fractions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "payoffs/advantage.h"
#include "payoffs/advantage_table.h"
#include "vocab/bet_numbers.h"
#include "vocab/bets_state.h"

namespace rv {
namespace {

TEST(AdvantageTable, RowLabelsNameTheLineFamilies) {
    const auto names = DefaultBetNames();
    // Holds the first and last bet of each numbered line family, 7-12, 13-18, 19-24 and 25-30,
    // plus the come-out rows and some bets outside the families.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {1, "Lay 4"},
        {7, "DP/DC 4"},
        {12, "DP/DC 10"},
        {13, "DP/DC 4 Odds"},
        {18, "DP/DC 10 Odds"},
        {19, "Pass/Come 4"},
        {24, "Pass/Come 10"},
        {25, "Pass/Come 4 Odds"},
        {30, "Pass/Come 10 Odds"},
        {33, "Place 6"},
        {43, "Passline/Come"},
        {44, "Passline/Come Odds"},
        {45, "Passline/Come (c.o.)"},
        {46, "Don't Pass/Come"},
        {47, "Don't Pass/Come Odds"},
        {48, "Don't Pass/Come (c.o.)"},
        {49, "Field"},
        {83, "Hop 5-5"},
    };
    for (const auto& [bet, label] : cases)
        EXPECT_EQ(AdvantageBetLabel(bet, names[bet]), label) << "bet " << bet;
}

TEST(AdvantageTable, DecisionTimeIsRoundedWholeBeforeItIsSplit) {
    const struct {
        double RollsPerDecision;
        Money RollsPerHour;
        const char* Text;
    } cases[] = {
        {1.5, 120_m, "0:00:45.0"},  // 0.0125 hours
        {180, 120_m, "1:30:00.0"},  // 1.5 hours
        {0, 120_m, "0:00:00.0"},
        {1, 120_m, "0:00:30.0"},
        {3.27, 120_m, "0:01:38.1"},
        {557.0 / 165.0, 120_m, "0:01:41.27"},
        // These two once read 0:02:60.0 and 0:26:60.0.
        {4.8, 96_m, "0:03:00.0"},
        {16.2, 36_m, "0:27:00.0"},
        {59.999, 3600_m, "0:01:00.0"},
        {1, 0.0001_m, "10000:00:00.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecisionTimeText(c.RollsPerDecision, c.RollsPerHour), c.Text) << c.RollsPerDecision;
}

TEST(AdvantageTable, RowValuesOfBothColumnSets) {
    LastError lastError;
    const PayoffTables payoffs = DefaultPayoffTables();
    const auto rowOf = [&](int32_t bet) {
        return AdvantageRow(FigureAdvantage(lastError, bet, payoffs, GameSettings{}, FairDiceOdds()).Figures,
                            120_m);
    };

    const AdvantageRowValues oneRoll = rowOf(bet::Seven);
    EXPECT_DOUBLE_EQ(oneRoll.RollsPerDecision, 1);
    EXPECT_DOUBLE_EQ(oneRoll.DecisionsPerRoll, 1);
    EXPECT_DOUBLE_EQ(oneRoll.DecisionsPerHour, 120);
    EXPECT_DOUBLE_EQ(oneRoll.DecisionsPerMinute, 2);
    EXPECT_EQ(oneRoll.TimePerDecision, "0:00:30.0");

    const AdvantageRowValues place6 = rowOf(33);
    // Percentages are the six-decimal figures times 100 with no further rounding, hence the tight
    // tolerance. An hour is 120 rolls, so -0.463 x 120 = -55.56.
    EXPECT_NEAR(place6.EvPerRollPercent, -0.463, 1e-12);
    EXPECT_NEAR(place6.EvPerDecisionPercent, -1.5152, 1e-12);
    EXPECT_NEAR(place6.StDevPerRollPercent, 59.6396, 1e-12);
    EXPECT_NEAR(place6.StDevPerDecisionPercent, 107.8847, 1e-12);
    EXPECT_NEAR(place6.EvPerHourPercent, -55.56, 1e-9);
    EXPECT_NEAR(place6.DecisionsPerRoll, 0.3058, 1e-4);
    // Worked out from the rounded 3.27 rolls: 120 / 3.27 = 36.697, where the exact 36 / 11 would
    // give 36.667.
    EXPECT_NEAR(place6.DecisionsPerHour, 36.697, 1e-3);
    EXPECT_NEAR(place6.DecisionsPerMinute, 0.6116, 1e-4);
    EXPECT_EQ(place6.TimePerDecision, "0:01:38.1");

    const AdvantageRowValues passLine = rowOf(bet::PassLine);
    EXPECT_NEAR(passLine.EvPerHourPercent, -50.268, 1e-9);
    EXPECT_NEAR(passLine.DecisionsPerHour, 35.5476, 1e-4);
    EXPECT_EQ(passLine.TimePerDecision, "0:01:41.27");
    EXPECT_NEAR(rowOf(bet::DontPass).EvPerHourPercent, -48.468, 1e-9);
    // This is -5.5556 x 120; the unrounded edge of 2/36 would give -666.667.
    EXPECT_NEAR(rowOf(bet::Field).EvPerHourPercent, -666.672, 1e-9);
}

TEST(AdvantageTable, NoPossibleDecisionShowsNoRates) {
    // Zero rolls per decision stands for no decision, so the rates are given as 0 instead of
    // dividing by it.
    AdvantageFigures none;
    const AdvantageRowValues row = AdvantageRow(none, 120_m);
    EXPECT_EQ(row.DecisionsPerRoll, 0);
    EXPECT_EQ(row.DecisionsPerHour, 0);
    EXPECT_EQ(row.DecisionsPerMinute, 0);
    EXPECT_EQ(row.TimePerDecision, "0:00:00.0");
}

}  // namespace
}  // namespace rv
