/*
 * Checks the figures that bound a bet: the vig on Buy and Lay bets, the highest amount for each
 * kind of bet, and the highest odds under the different calculation methods. The functions are
 * called directly on settings or a game state, without a table or a roll. ComputeMaxBet also
 * writes the odds multiple it used into the state, and several tests read it back. For odds, the
 * point, the matching payoffs and the flat bet must be set before the call.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "bets/bets_test_support.h"
#include "settle/bet_limits.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

TEST(Vig, BuyVigIsRoundedToTheUnitWithAOneUnitMinimum) {
    struct Case {
        VigRounding Rounding;
        Money Amount;
        Money Vig;
    };
    // At 5 percent, 30 gives 1.5, which Up makes 2 and the others 1. A half goes down under
    // Normal, so 50 gives 2 (from 2.5) and 51 gives 3 (from 2.55). A bet of 10 gives 0.5 and is
    // lifted to the minimum of 1, but an empty bet stays at 0.
    const Case cases[] = {
        {VigRounding::Normal, 30_m, 1_m}, {VigRounding::Up, 30_m, 2_m},     {VigRounding::Down, 30_m, 1_m},
        {VigRounding::Normal, 10_m, 1_m}, {VigRounding::Down, 10_m, 1_m},   {VigRounding::Normal, 0_m, 0_m},
        {VigRounding::Normal, 50_m, 2_m}, {VigRounding::Normal, 51_m, 3_m}, {VigRounding::Up, 40_m, 2_m},
    };
    GameSettings settings;
    for (const Case& c : cases) {
        settings.BuyVigRounding = c.Rounding;
        EXPECT_EQ(ComputeBuyVig(settings, 1_m, 37, c.Amount), c.Vig) << PlainText(c.Amount);
    }
    EXPECT_EQ(ComputeBuyVig(settings, 1_m, 31, 30_m), Money());  // not a Buy bet
    // A rate of zero also switches off the minimum of one unit.
    settings.BuyVigRate = Money();
    EXPECT_EQ(ComputeBuyVig(settings, 1_m, 37, 30_m), Money());
}

TEST(Vig, LayVigIsFiguredOnWhatTheLayWins) {
    const GameState state;
    EXPECT_EQ(ComputeLayVig(state.Settings, state.Payoffs, 1_m, 1, 40_m), 1_m);  // Lay 4 wins 20
    EXPECT_EQ(ComputeLayVig(state.Settings, state.Payoffs, 1_m, 3, 60_m),
              2_m);  // Lay 6 wins 50: 2.5 goes down
    EXPECT_EQ(ComputeLayVig(state.Settings, state.Payoffs, 1_m, 3, 0_m), Money());
    EXPECT_EQ(ComputeLayVig(state.Settings, state.Payoffs, 1_m, 37, 40_m), Money());
}

TEST(MaxBet, DefaultLimitsByBet) {
    struct Case {
        int32_t Bet;
        Money Maximum;
    };
    // The Lays at 1, 2 and 3 are capped by what they win: 2000 at 1 to 2, 1500 at 2 to 3 and 1200
    // at 5 to 6 each win 1000.
    const Case cases[] = {
        {63, 444_m}, {64, 576_m},  {62, 428_m},  {52, 428_m},  {53, 333_m},  {58, 750_m}, {56, 100_m},
        {57, 200_m}, {67, 200_m},  {71, 100_m},  {65, 3000_m}, {66, 3000_m}, {1, 2000_m}, {2, 1500_m},
        {3, 1200_m}, {33, 1000_m}, {43, 1000_m}, {49, 1000_m}, {21, 1000_m}, {9, 1000_m}, {37, 1000_m},
    };
    for (const Case& c : cases) {
        GameState state;
        EXPECT_EQ(ComputeMaxBet(state, c.Bet), c.Maximum) << c.Bet;
    }
}

TEST(MaxBet, PropositionsThatPayNothingAreNotDividedBy) {
    GameState state;
    state.Payoffs.BetPayoff[56].Win = Money();
    state.Payoffs.BetPayoff[57].Win = Money();
    state.Payoffs.BetPayoff[59].Win = Money();
    state.Payoffs.BetPayoff[60].Win = Money();
    // With a payoff of 0 there is nothing to divide by, so the cap becomes 1000 instead of the
    // usual 100 for bet 56. The Horn is made of several such bets and must cope as well.
    EXPECT_EQ(ComputeMaxBet(state, 56), 1000_m);
    EXPECT_EQ(ComputeMaxBet(state, bet::Horn), 1000_m);
}

struct OddsCase {
    const char* Name;
    OddsCalcMethod Method;
    Money Multiple;
    int32_t Point;
    Money Flat;
    Money Maximum;
};

// gtest lists a test's parameter by this: the case's name, not its bytes.
void PrintTo(const OddsCase& c, std::ostream* out) {
    *out << c.Name;
}

class MaxOdds : public ::testing::TestWithParam<OddsCase> {};

TEST_P(MaxOdds, PassLineOdds) {
    const OddsCase& c = GetParam();
    GameState state;
    state.Settings.OddsCalcMethod = c.Method;
    // The same multiple goes into all three settings, so a case gives the same result whichever of
    // them its point selects.
    state.Settings.OddsAllowed410 = state.Settings.OddsAllowed59 = state.Settings.OddsAllowed68 = c.Multiple;
    state.Roll.Point = c.Point;
    SetLineOddsPayoffs(state.Payoffs, c.Point);
    state.Bets.BetAmount.Set(bet::PassLine, c.Flat);
    EXPECT_EQ(ComputeMaxBet(state, bet::PassLineOdds), c.Maximum);
    // This is the multiple from the settings, not the pushed result: 25 on a flat 10 still records
    // 2.
    EXPECT_EQ(state.Bets.OddsMultipleInUse, c.Multiple);
}

// On 6 the odds pay 6 to 5, so multiples of 5 pay whole amounts. Color push lifts 10 x 2 = 20 to
// 25 and 105 x 2 = 210 to 250, while 30 stays. Minor push lifts 14 to 15. Single odds on 12 are
// 15, and times 2 that is 30. The cap cuts 1000 x 2.5 = 2500 to 2000.
INSTANTIATE_TEST_SUITE_P(
    Methods, MaxOdds,
    ::testing::Values(
        // Auto select: a multiple of 2 pushes to whole chips of colour.
        OddsCase{"AutoColorPushTo25", OddsCalcMethod::AutoSelect, 2_m, 6, 10_m, 25_m},
        OddsCase{"AutoColorPushStays", OddsCalcMethod::AutoSelect, 2_m, 6, 15_m, 30_m},
        OddsCase{"AutoColorPush250", OddsCalcMethod::AutoSelect, 2_m, 6, 105_m, 250_m},
        OddsCase{"AutoNotWhole", OddsCalcMethod::AutoSelect, 2.5_m, 6, 10_m, 25_m},
        OddsCase{"AutoZero", OddsCalcMethod::AutoSelect, 0_m, 6, 10_m, 0_m},
        OddsCase{"AutoOneIsSingleOdds", OddsCalcMethod::AutoSelect, 1_m, 6, 12_m, 15_m},
        OddsCase{"NoPush", OddsCalcMethod::FlatNoPush, 2_m, 6, 10_m, 20_m},
        OddsCase{"MinorPush", OddsCalcMethod::FlatMinorPush, 2_m, 6, 7_m, 15_m},
        OddsCase{"MinorPushKeepsPayable", OddsCalcMethod::FlatMinorPush, 2_m, 6, 10_m, 20_m},
        OddsCase{"MinorPushOneStep", OddsCalcMethod::FlatMinorPush, 2_m, 6, 2_m, 5_m},
        OddsCase{"MinorPushNeverZero", OddsCalcMethod::FlatMinorPush, 2_m, 6, 1_m, 2_m},
        OddsCase{"ColorPushSmallFlat", OddsCalcMethod::FlatColorPush, 2_m, 6, 1_m, 2_m},
        OddsCase{"SingleOdds", OddsCalcMethod::FlatSingleOdds, 2_m, 6, 12_m, 25_m},
        OddsCase{"SingleOddsTimesMultiple", OddsCalcMethod::FlatSingleOddsMultiple, 2_m, 6, 12_m, 30_m},
        OddsCase{"CappedAtMaxOdds", OddsCalcMethod::AutoSelect, 2.5_m, 6, 1000_m, 2000_m},
        OddsCase{"OnFiveColorPush", OddsCalcMethod::AutoSelect, 2_m, 5, 10_m, 20_m}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MaxOdds, DontOddsCapTheWinSoTheLayMayExceedTheCap) {
    GameState state;
    state.Settings.OddsAllowed410 = 2_m;
    state.Roll.Point = 4;
    SetLineOddsPayoffs(state.Payoffs, 4);
    state.Bets.BetAmount.Set(bet::DontPass, 10_m);
    // On 4 the don't odds win half of what is laid. The multiple limits the win to 10 x 2 = 20, so
    // 40 may be laid; with a flat 1000 the win of 2000 needs 4000.
    EXPECT_EQ(ComputeMaxBet(state, bet::DontPassOdds), 40_m);
    state.Bets.BetAmount.Set(bet::DontPass, 1000_m);
    EXPECT_EQ(ComputeMaxBet(state, bet::DontPassOdds), 4000_m);
}

TEST(MaxOdds, LineOddsUseTheSixAndEightMultipleOnSixAndEightAndKeepItWithoutAPoint) {
    GameState state;
    state.Settings.OddsAllowed68 = 3_m;
    state.Roll.Point = 8;
    SetLineOddsPayoffs(state.Payoffs, 8);
    state.Bets.BetAmount.Set(bet::PassLine, 10_m);
    ComputeMaxBet(state, bet::PassLineOdds);
    EXPECT_EQ(state.Bets.OddsMultipleInUse, 3_m);
    // Without a point there is no number to choose a multiple by, so the one from the last call
    // has to stand.
    state.Roll.Point = 0;
    ComputeMaxBet(state, bet::PassLineOdds);
    EXPECT_EQ(state.Bets.OddsMultipleInUse, 3_m);
    // Come odds take the multiple of their own number.
    state.Bets.BetAmount.Set(19, 10_m);
    ComputeMaxBet(state, 25);
    EXPECT_EQ(state.Bets.OddsMultipleInUse, state.Settings.OddsAllowed410);
}

TEST(MaxOdds, ColorPushSearchReturnsAtOnceForHugeFlatBets) {
    GameState state;
    // Both caps are raised so that they don't cut the result before the push search has to deal
    // with the large bet.
    state.Settings.MaximumBet = 9'999'999_m;
    state.Settings.MaxOddsBet = 9'999'999_m;
    state.Settings.OddsCalcMethod = OddsCalcMethod::FlatColorPush;
    state.Roll.Point = 6;
    state.Payoffs.BetPayoff[27] = {7_m, true, 997_m};  // an edited ratio with a large wager
    SetLineOddsPayoffs(state.Payoffs, 6);
    state.Bets.BetAmount.Set(bet::PassLine, 3'000'001_m);
    const Money maximum = ComputeMaxBet(state, bet::PassLineOdds);
    // The result is checked as a range: at least twice the flat bet, 3,000,001 x 2, and at most
    // the odds cap. The exact value depends on where the search for a payable amount ends.
    EXPECT_GE(maximum, 6'000'002_m);
    EXPECT_LE(maximum, 9'999'999_m);
    EXPECT_TRUE(maximum.IsWhole());
}

}  // namespace
}  // namespace rv
