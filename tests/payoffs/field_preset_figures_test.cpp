#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "payoffs/advantage.h"
#include "payoffs/advantage_test_support.h"
#include "payoffs/field_check.h"
#include "payoffs/field_presets.h"
#include "payoffs/payoff_check.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

AdvantageFigures FieldFigures(int32_t preset, const GameSettings& settings = {}) {
    LastError lastError;
    PayoffTables tables = DefaultPayoffTables();
    ApplyFieldPreset(tables, preset);
    const AdvantageResult result = FigureAdvantage(lastError, bet::Field, tables, settings, FairDiceOdds());
    EXPECT_FALSE(result.Failed) << FieldPresetCaption(preset);
    return result.Figures;
}

AdvantageFigures BetFigures(int32_t bet, const GameSettings& settings = {}) {
    LastError lastError;
    return FigureAdvantage(lastError, bet, DefaultPayoffTables(), settings, FairDiceOdds()).Figures;
}

TEST(FieldPresets, EveryPresetPassesTheConfigureChecks) {
    for (int32_t preset = 1; preset <= FieldPresetCount; ++preset) {
        PayoffTables tables = DefaultPayoffTables();
        ApplyFieldPreset(tables, preset);
        EXPECT_EQ(CheckFieldPayoffs(tables), FieldCheckResult{}) << FieldPresetCaption(preset);
        for (int32_t row = 1; row <= FieldCombinations; ++row)
            EXPECT_TRUE(FieldPayoffRowIsUsable(tables.FieldPayoff[row]))
                << FieldPresetCaption(preset) << " row " << row;
    }
}

TEST(FieldCheck, TheFirstExcessiveLossIsFoundBeforeTheMissingWin) {
    PayoffTables tables = DefaultPayoffTables();
    for (int32_t row = 1; row <= FieldCombinations; ++row)
        tables.FieldPayoff[row] = {0_m, true, 1_m};
    EXPECT_EQ(CheckFieldPayoffs(tables), (FieldCheckResult{FieldCheckFault::NoWinningCombination, 1}));
    tables.FieldPayoff[9] = {-2_m, true, 1_m};
    tables.FieldPayoff[12] = {-5_m, true, 4_m};
    EXPECT_EQ(CheckFieldPayoffs(tables), (FieldCheckResult{FieldCheckFault::LossAboveWager, 9}));
    // Losing exactly the wager is allowed.
    tables.FieldPayoff[9] = {-7_m, true, 7_m};
    tables.FieldPayoff[12] = {1_m, true, 1_m};
    EXPECT_EQ(CheckFieldPayoffs(tables), FieldCheckResult{});
}

// A preset named for a bet makes the Field pay, roll by roll, as that bet does, so the Field's
// figures under the preset are the bet's figures under the settings the name describes.
TEST(FieldPresets, ImitatingPresetsHaveTheFiguresOfTheirBets) {
    GameSettings layVigOnWins;
    layVigOnWins.LayVigAllBetsOn = false;
    const struct {
        int32_t Preset;
        int32_t Bet;
        GameSettings Settings;
    } cases[] = {
        {5, 33, {}},              // Place 6
        {7, 42, {}},              // Buy 10, the vig paid up front
        {8, 1, layVigOnWins},     // Lay 4, the vig taken from the win only
        {9, 54, {}},              // Hard 8
        {10, bet::Horn, {}},      //
        {11, bet::World, {}},     //
        {12, bet::FirstHop, {}},  // Hop 1-3
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldFigures(c.Preset), BetFigures(c.Bet, c.Settings)) << FieldPresetCaption(c.Preset);
}

TEST(FieldPresets, LinePresetsPayTheLineBetsExpectedResultPerRoll) {
    // The Pass Line over its whole life, in one roll.
    EXPECT_EQ(FieldFigures(3).EvPerDecision, -0.014141);
    EXPECT_EQ(FieldFigures(3).EvPerDecision, BetFigures(bet::PassLine).EvPerDecision);
    // Don't Pass bar 12: the pushed 6-6 is no decision for either.
    GameSettings zeroOutcomes;
    zeroOutcomes.ZeroOutcomesAsDecisionsOn = true;
    EXPECT_EQ(FieldFigures(4).EvPerDecision, BetFigures(bet::DontPass).EvPerDecision);
    EXPECT_EQ(FieldFigures(4).EvPerRoll, BetFigures(bet::DontPass, zeroOutcomes).EvPerDecision);
    // Crapless: 7 wins on the come-out, every other total becomes the point.
    EXPECT_EQ(FieldFigures(13).EvPerDecision, -0.053824);
    // Place to lose 8 at 4 to 5: -0.2 / 36 per roll over 11 deciding combinations.
    EXPECT_EQ(FieldFigures(6).EvPerDecision, -0.018182);
    EXPECT_EQ(FieldFigures(1), BetFigures(bet::Field));
}

}  // namespace
}  // namespace rv
