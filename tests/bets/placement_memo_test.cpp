#include <gtest/gtest.h>

#include <string>

#include "bets/bets_test_support.h"
#include "bets/place_bet.h"
#include "game/settlement_input_setters.h"
#include "placement_differential.h"
#include "vocab/payoff_tables.h"

namespace rv {
namespace {

// The point as the roll sets it, with the line odds' payoff rows.
void SetPoint(Game& game, int32_t point) {
    game.State.Roll.Point = point;
    if (point != 0)
        SetLineOddsPayoffs(game.State.Payoffs, point);
}

// The bets PlaceBet puts back from remembered outcomes leave every placement's result, the money on
// the table and the whole game as the full steps leave them, over 200,000 random rolls of the
// restoring layouts: with the amounts put back, the line odds and the Come and Don't Come points put
// back too, the limits, the odds, the vig, the adjustment settings, the put-bet switch and the
// bankroll changed between runs. bench/ plays 10,000,000 rolls the same way.
TEST(PlacementMemo, RememberedPlacementsAreThoseOfTheFullSteps) {
    const struct {
        bench::Layout Layout;
        int64_t Rolls;
    } cases[] = {{bench::Layout::EveryBet, 80'000},
                 {bench::Layout::OneOfEachKind, 60'000},
                 {bench::Layout::PlaceAndField, 60'000}};
    uint32_t seed = 20261216;
    for (const auto& c : cases) {
        const bench::PlacementDifferentialOutcome outcome =
            bench::PlayRememberedAgainstRules(c.Layout, ++seed, c.Rolls);
        EXPECT_EQ(outcome.Difference, "") << static_cast<int>(c.Layout);
        EXPECT_GE(outcome.Rolls, c.Rolls);
    }
}

// Each thing the placing steps read, changed alone after a placement was remembered: the same
// placement again must come out as the full steps now work it, not as remembered. The table the
// outcome is remembered on is put back as it was (the memo and the inputs' version kept), and one input
// changed.
TEST(PlacementMemo, AnyChangedInputIsWorkedAfresh) {
    using testing::BetsTestGame;
    // Static, as the cases' lambdas name them without capturing anything.
    static constexpr int32_t Come4 = bet::FirstComePoint;
    static constexpr int32_t Come8 = bet::FirstComePoint + 3;
    static constexpr int32_t Come4Odds = bet::FirstComeOdds;
    static constexpr int32_t Come5Odds = bet::FirstComeOdds + 1;
    static constexpr int32_t Place6 = bet::FirstPlace + 2;
    struct Case {
        const char* Input;
        int32_t Bet;
        Money Request;
        void (*Before)(BetsTestGame&);
        void (*Change)(BetsTestGame&);
    };
    // The names say what changes; each placement's outcome changes with it.
    const Case cases[] = {
        {"the point, for the Pass Line", bet::PassLine, 10_m, [](BetsTestGame&) {},
         [](BetsTestGame& g) { SetPoint(g.Game, 6); }},
        {"a point on, for a Come bet", bet::Come, 5_m, [](BetsTestGame&) {},
         [](BetsTestGame& g) { SetPoint(g.Game, 8); }},
        {"the point's number, for the Pass Line odds", bet::PassLineOdds, 9'999'999_m,
         [](BetsTestGame& g) {
             g.Put(bet::PassLine, 10_m);
             SetOddsAllowed(g.Game, 4, 3_m);
             SetOddsAllowed(g.Game, 6, 5_m);
             SetPoint(g.Game, 4);
         },
         [](BetsTestGame& g) { SetPoint(g.Game, 6); }},
        {"the line odds' payoff row, left from another point", bet::DontPassOdds, 9'999'999_m,
         [](BetsTestGame& g) {
             g.Put(bet::DontPass, 10_m);
             SetOddsAllowed(g.Game, 4, 3_m);
             SetPoint(g.Game, 4);
         },
         [](BetsTestGame& g) {
             g.State().Payoffs.BetPayoff[bet::DontPassOdds] =
                 g.State().Payoffs.BetPayoff[bet::FirstDontComeOdds + 1];
         }},
        {"a flat bet put behind Come odds", Come4Odds, 10_m, [](BetsTestGame&) {},
         [](BetsTestGame& g) { g.Put(Come4, 10_m); }},
        {"the amount of the flat bet behind Come odds", Come4Odds, 9'999'999_m,
         [](BetsTestGame& g) { g.Put(Come4, 10_m); }, [](BetsTestGame& g) { g.Put(Come4, 20_m); }},
        {"the amount a Come point was established at", Come8, -(10_m),
         [](BetsTestGame& g) {
             g.Put(Come8, 10_m);
             g.Bets().EstablishedAmount[Come8] = 5_m;
         },
         [](BetsTestGame& g) { g.Bets().EstablishedAmount[Come8] = Money(); }},
        {"the put-bet switch", Come8, 5_m,
         [](BetsTestGame& g) {
             g.State().Settings.PutBetsOn = true;
             g.Put(Come8, 5_m);
             g.Bets().EstablishedAmount[Come8] = 5_m;
         },
         [](BetsTestGame& g) { g.State().Settings.PutBetsOn = false; }},
        {"the adjustment mode", Place6, 10_m,
         [](BetsTestGame& g) { g.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection; },
         [](BetsTestGame& g) { g.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::Manual; }},
        {"the bias of the Place bets", Place6, 10_m,
         [](BetsTestGame& g) {
             g.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::MinorCorrection;
             g.State().AutoPlay.PlaceBias = AdjustBias::Increase;
         },
         [](BetsTestGame& g) { g.State().AutoPlay.PlaceBias = AdjustBias::Decrease; }},
        {"the bias of the do odds", Come5Odds, 5_m,
         [](BetsTestGame& g) {
             g.Put(bet::FirstComePoint + 1, 10_m);
             g.State().AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::MinorCorrection;
             g.State().AutoPlay.DoOddsBias = AdjustBias::Increase;
         },
         [](BetsTestGame& g) { g.State().AutoPlay.DoOddsBias = AdjustBias::Decrease; }},
        {"the settlement inputs", Place6, 30_m, [](BetsTestGame&) {},
         [](BetsTestGame& g) { SetMaximumBet(g.Game, 20_m); }},
        {"the amount on the bet", Place6, 30_m, [](BetsTestGame& g) { SetMaximumBet(g.Game, 40_m); },
         [](BetsTestGame& g) { g.Put(Place6, 20_m); }},
        {"Hyper-Drive, outside which the limit notice is shown", Place6, 9'999'999_m, [](BetsTestGame&) {},
         [](BetsTestGame& g) { g.State().Roll.HyperDriveOn = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        BetsTestGame quick;
        BetsTestGame full;
        quick.State().Roll.HyperDriveOn = true;
        c.Before(quick);
        MarkSettlementInputsWritten(quick.Game);
        const GameState before = quick.Game.State;
        const PlaceBetResult remembered = PlaceBet(quick.Game, c.Bet, c.Request);
        const GameState rememberedAfter = quick.Game.State;

        quick.Game.State = before;
        c.Change(quick);
        full.Game.ReplaceState(quick.Game.State);
        quick.Recorder.MessageBoxes.clear();
        const PlaceBetResult fast = PlaceBet(quick.Game, c.Bet, c.Request);
        const PlaceBetResult slow = PlaceBetByRules(full.Game, c.Bet, c.Request);
        EXPECT_EQ(fast.AppliedChange, slow.AppliedChange);
        EXPECT_EQ(fast.MaxBetAllowed, slow.MaxBetAllowed);
        EXPECT_EQ(fast.MinBetAllowed, slow.MinBetAllowed);
        EXPECT_TRUE(quick.Game.State == full.Game.State);
        testing::ExpectSameBoxTexts(quick, full);
        // The case means something: the remembered outcome is not the one worked now.
        EXPECT_FALSE(remembered.AppliedChange == slow.AppliedChange &&
                     remembered.MaxBetAllowed == slow.MaxBetAllowed &&
                     rememberedAfter.Bets == full.Game.State.Bets && full.Boxes() == 0);
    }
}

// An odds bet put back as remembered chooses the odds multiple of its number, as its maximum chose it
// when the outcome was worked, whatever another odds bet left in use since.
TEST(PlacementMemo, RememberedOddsChooseTheirMultiple) {
    testing::BetsTestGame quick;
    testing::BetsTestGame full;
    quick.State().Roll.HyperDriveOn = true;
    quick.Put(bet::FirstComePoint, 10_m);
    SetOddsAllowed(quick.Game, 4, 3_m);
    SetOddsAllowed(quick.Game, 6, 5_m);
    const GameState before = quick.Game.State;
    PlaceBet(quick.Game, bet::FirstComeOdds, 9'999'999_m);
    quick.Game.State = before;
    quick.Bets().OddsMultipleInUse = 5_m;
    full.Game.ReplaceState(quick.Game.State);
    const PlaceBetResult fast = PlaceBet(quick.Game, bet::FirstComeOdds, 9'999'999_m);
    const PlaceBetResult slow = PlaceBetByRules(full.Game, bet::FirstComeOdds, 9'999'999_m);
    EXPECT_EQ(fast.AppliedChange, 30_m);
    EXPECT_EQ(fast.AppliedChange, slow.AppliedChange);
    EXPECT_EQ(quick.Bets().OddsMultipleInUse, 3_m);
    EXPECT_TRUE(quick.Game.State == full.Game.State);
}

}  // namespace
}  // namespace rv
