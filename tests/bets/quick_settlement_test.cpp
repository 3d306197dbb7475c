#include <gtest/gtest.h>

#include "bets/quick_settlement.h"
#include "game/game_caches.h"
#include "game/settlement_input_setters.h"
#include "quick_settlement_differential.h"

namespace rv {
namespace {

// The bets a counted Hyper-Drive roll settles the quick way leave the whole game, the table's notes
// and the notices as SettleBet leaves them at every decision, over 190,000 random rolls of the
// restoring layouts and of those that keep their bets: with the winning and losing choices, the
// amounts put back, the limits, the vig, the bankroll and whether it may go below 0 changed between
// runs. bench/ plays 10,000,000 rolls the same way.
TEST(QuickSettlement, QuickSettlementsAreThoseOfTheRules) {
    const struct {
        bench::Layout Layout;
        int64_t Rolls;
    } cases[] = {{bench::Layout::EveryBet, 50'000},
                 {bench::Layout::OneOfEachKind, 40'000},
                 {bench::Layout::PlaceAndField, 30'000},
                 {bench::Layout::FullTable, 40'000},
                 {bench::Layout::PassLineSameBet, 30'000}};
    uint32_t seed = 20261216;
    for (const auto& c : cases) {
        const bench::QuickSettlementOutcome outcome = bench::PlayQuickAgainstRules(c.Layout, ++seed, c.Rolls);
        EXPECT_EQ(outcome.Difference, "") << static_cast<int>(c.Layout);
        EXPECT_GE(outcome.Rolls, c.Rolls);
    }
}

// The comparison above means something only when the quick way is taken: a $5 Field bet taken down
// after its wins is settled so on a 3.
TEST(QuickSettlement, TakenForABetTakenDownAfterItsDecision) {
    auto bench = bench::MakeBenchGame(bench::Layout::PlaceAndField, 7);
    Game& game = bench->Game;
    bench::PlayHyperDrive(game, 2000);
    const SettleRoll three{1, 2, game.State.Roll.PreviousPoint};
    const ActualPayoff& payoff =
        Caches(game).ActualPayoffs.PayoffOf(game.State, game.SettlementVersion(), bet::Field, 1, 5_m, three);
    EXPECT_EQ(payoff.Quick, ActualPayoff::QuickNote::TakenDownDirectly);
}

// A bet its preset choice keeps is settled the quick way while PlaceBet's remembered outcome of putting
// it back leaves it as it is; a maximum below the bet, which would cut it, sends it the rules' way.
TEST(QuickSettlement, TakenForABetKeptWhilePuttingItBackChangesNothing) {
    auto bench = bench::MakeBenchGame(bench::Layout::PassLineSameBet, 7);
    Game& game = bench->Game;
    GameState& state = game.State;
    bench::PlayHyperDrive(game, 2000);
    state.Roll.HyperDriveOn = true;
    state.Roll.Point = 0;
    ASSERT_EQ(state.Bets.BetAmount[bet::PassLine], 10_m);
    ASSERT_TRUE(QuickSettlementApplies(state) && QuickSettlementMayKeep(state));
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    const SettleRoll seven{3, 4, 0};
    EXPECT_TRUE(SettleQuickly<true>(game, Decision::Win, bet::PassLine, seven));
    EXPECT_EQ(state.Bets.BetAmount[bet::PassLine], 10_m);
    EXPECT_EQ(state.Bets.BetAmount[bet::Bankroll], bankroll + 10_m);
    SetMaximumBet(game, 5_m);
    EXPECT_FALSE(SettleQuickly<true>(game, Decision::Win, bet::PassLine, seven));
    EXPECT_EQ(state.Bets.BetAmount[bet::PassLine], 10_m);
    EXPECT_EQ(state.Bets.BetAmount[bet::Bankroll], bankroll + 10_m);
}

// An odds bet is settled the quick way only while the maximum its takedown asks for is kept and is 0
// or more: asking for one figured afresh could trap, and one below 0 would cut the takedown.
TEST(QuickSettlement, AnOddsBetWhileItsMaximumIsKept) {
    auto bench = bench::MakeBenchGame(bench::Layout::OneOfEachKind, 7);
    Game& game = bench->Game;
    GameState& state = game.State;
    state.Roll.Point = 6;
    const SettleRoll six{3, 3, 6};
    const ActualPayoff& payoff =
        Caches(game).ActualPayoffs.PayoffOf(state, game.SettlementVersion(), bet::PassLineOdds, 1, 10_m, six);
    const ActualPayoff::QuickNote note = LookAtQuickSettlement(game, bet::PassLineOdds, 10_m, payoff);
    ASSERT_EQ(note, ActualPayoff::QuickNote::OddsTakenDownPastItsMaximum);
    EXPECT_FALSE(TakenDownDirectlyNow(game, bet::PassLineOdds, note));
    // Asked for once, it is kept for these inputs.
    state.Bets.OddsMultipleInUse = 0_m;
    const Money maximum = Caches(game).MaxBets.MaxBet(state, game.SettlementVersion(), bet::PassLineOdds);
    ASSERT_GE(maximum, Money());
    EXPECT_TRUE(TakenDownDirectlyNow(game, bet::PassLineOdds, note));
    // Looking changed nothing: the multiple in use is set only by the takedown.
    state.Bets.OddsMultipleInUse = 0_m;
    EXPECT_TRUE(TakenDownDirectlyNow(game, bet::PassLineOdds, note));
    EXPECT_EQ(state.Bets.OddsMultipleInUse, 0_m);
    // Other odds allowed: not kept until asked for again.
    SetOddsAllowed(game, 6, state.Settings.OddsAllowed68 + 1_m);
    EXPECT_FALSE(TakenDownDirectlyNow(game, bet::PassLineOdds, note));
}

}  // namespace
}  // namespace rv
