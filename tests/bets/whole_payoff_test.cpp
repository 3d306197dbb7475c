/*
 * Checks how PlaceBet moves a requested change to an amount that gives a whole payoff, by bias and
 * correction mode. A table drives one parameterised test: each case sets up a fresh game, asks for
 * one change and compares the change that was applied. The single tests after it cover the table
 * limits, the odds maximum and taking a bet down. Settings, point and payoffs go into the game
 * state before the call, since the adjustment depends on them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "bets/bets_test_support.h"
#include "bets/place_bet.h"
#include "game/settlement_input_setters.h"

namespace rv::testing {
namespace {

struct AdjustCase {
    const char* Name;
    AdjustBias Bias;
    AutoAdjustMode Mode;
    // 0 means no point is set; the test then puts no Pass Line bet either, and Flat stays empty.
    int32_t Point;
    int32_t Bet;
    Money Flat;  // on the Pass Line, for the line odds
    // Request and Result are changes to a bet that starts at nothing, so here they are also its
    // final amount.
    Money Request;
    Money Result;
};

// gtest lists a test's parameter by this: the case's name, not its bytes.
void PrintTo(const AdjustCase& c, std::ostream* out) {
    *out << c.Name;
}

class WholePayoff : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(WholePayoff, MovesTheChangeToAWholePayoff) {
    const AdjustCase& c = GetParam();
    BetsTestGame t;
    t.State().AutoPlay.AutoAdjustBetAmounts = c.Mode;
    t.State().AutoPlay.PlaceBias = c.Bias;
    t.State().AutoPlay.DoOddsBias = c.Bias;
    if (c.Point != 0) {
        t.State().Roll.Point = c.Point;
        SetLineOddsPayoffs(t.State().Payoffs, c.Point);
        t.Put(bet::PassLine, c.Flat);
    }
    EXPECT_EQ(PlaceBet(t.Game, c.Bet, c.Request).AppliedChange, c.Result);
    // An adjustment that meets no limit is made without telling the player.
    EXPECT_EQ(t.Boxes(), 0u);
}

// Place 6 moves in steps of 6: 10 is 2 away from 12 and 4 away from 6, so Nearest gives 12, while
// 8 gives 6. Decrease from 3 still gives 6, the smallest step. Odds on 5 pay 3 to 2: the minor
// correction steps by 2, the colour correction by 10. 25 lies midway in both, and Nearest then
// goes up, to 26 and 30.
INSTANTIATE_TEST_SUITE_P(
    Examples, WholePayoff,
    ::testing::Values(
        AdjustCase{
            "Place6Nearest10", AdjustBias::Nearest, AutoAdjustMode::ColorCorrection, 0, 33, {}, 10_m, 12_m},
        AdjustCase{
            "Place6Nearest8", AdjustBias::Nearest, AutoAdjustMode::ColorCorrection, 0, 33, {}, 8_m, 6_m},
        AdjustCase{
            "Place6Increase8", AdjustBias::Increase, AutoAdjustMode::ColorCorrection, 0, 33, {}, 8_m, 12_m},
        AdjustCase{
            "Place6Decrease8", AdjustBias::Decrease, AutoAdjustMode::ColorCorrection, 0, 33, {}, 8_m, 6_m},
        AdjustCase{
            "Place6Decrease3", AdjustBias::Decrease, AutoAdjustMode::ColorCorrection, 0, 33, {}, 3_m, 6_m},
        AdjustCase{"OddsOnFiveMinor", AdjustBias::Nearest, AutoAdjustMode::MinorCorrection, 5, 44, 100_m,
                   25_m, 26_m},
        AdjustCase{"OddsOnFiveColor", AdjustBias::Nearest, AutoAdjustMode::ColorCorrection, 5, 44, 100_m,
                   25_m, 30_m},
        AdjustCase{"WagerOneNeverMoves",
                   AdjustBias::Nearest,
                   AutoAdjustMode::ColorCorrection,
                   0,
                   bet::Field,
                   {},
                   7_m,
                   7_m},
        AdjustCase{"ManualLeavesIt", AdjustBias::Nearest, AutoAdjustMode::Manual, 0, 33, {}, 10_m, 10_m}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(WholePayoffLimits, NoWholePayoffBetweenTheLimitsIsTold) {
    BetsTestGame t;
    t.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
    t.State().AutoPlay.PlaceBias = AdjustBias::Nearest;
    t.State().Settings.MinimumBet = 5_m;
    SetMaximumBet(t.Game, 5_m);
    // With both limits at 5 no multiple of 6 fits, so the request is applied as it was asked and
    // the box tells the player.
    EXPECT_EQ(PlaceBet(t.Game, 33, 5_m).AppliedChange, 5_m);
    EXPECT_EQ(t.LastBox().Text, "Unable to auto-adjust bet for proper odds payoff.");
    EXPECT_EQ(t.LastBox().Title, "Place 6 Bet");
}

TEST(WholePayoffLimits, TheMaximumCutsToTheLastWholePayoff) {
    BetsTestGame t;
    t.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::MinorCorrection;
    t.State().AutoPlay.PlaceBias = AdjustBias::Nearest;
    SetMaximumBet(t.Game, 100_m);
    // 96 is 16 times 6; the next step, 102, would pass the maximum of 100.
    EXPECT_EQ(PlaceBet(t.Game, 33, 200_m).AppliedChange, 96_m);
    EXPECT_EQ(
        t.LastBox().Text,
        "Maximum bet here is $100\r\rMaximum bet for proper odds payoff here is: $96\rwhich is being bet.");
}

// Odds asked for exactly up to their maximum keep to the betting unit's payoff steps: the colour
// correction would take the 5 chip as the basis and fall back to 40.
TEST(WholePayoffLimits, OddsUpToTheirMaximumTakeTheMinorCorrection) {
    BetsTestGame t;
    t.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
    t.State().AutoPlay.DoOddsBias = AdjustBias::Nearest;
    SetOddsAllowed(t.Game, 5, 3_m);
    SetOddsCalcMethod(t.Game, OddsCalcMethod::FlatNoPush);
    t.State().Roll.Point = 5;
    SetLineOddsPayoffs(t.State().Payoffs, 5);
    // A flat bet of 15 at 3 times odds makes the maximum 45. In steps of 2 the last amount within
    // it is 44.
    t.Put(bet::PassLine, 15_m);
    EXPECT_EQ(PlaceBet(t.Game, bet::PassLineOdds, 45_m).AppliedChange, 44_m);
}

TEST(WholePayoffLimits, TakingTheWholeBetDownIsNeverAdjusted) {
    BetsTestGame t;
    t.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
    t.Put(33, 12_m);
    EXPECT_EQ(PlaceBet(t.Game, 33, -(12_m)).AppliedChange, -(12_m));
}

}  // namespace
}  // namespace rv::testing
