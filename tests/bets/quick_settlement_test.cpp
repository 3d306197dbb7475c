#include <gtest/gtest.h>

#include "game/game_caches.h"
#include "quick_settlement_differential.h"

namespace rv {
namespace {

// The bets a counted Hyper-Drive roll settles the quick way leave the whole game, the table's notes
// and the notices as SettleBet leaves them at every decision, over 150,000 random rolls of the
// restoring layouts: with the winning and losing choices, the amounts put back, the limits, the vig,
// the bankroll and whether it may go below 0 changed between runs. bench/ plays 10,000,000 rolls the
// same way.
TEST(QuickSettlement, QuickSettlementsAreThoseOfTheRules) {
    const struct {
        bench::Layout Layout;
        int64_t Rolls;
    } cases[] = {{bench::Layout::EveryBet, 60'000},
                 {bench::Layout::OneOfEachKind, 50'000},
                 {bench::Layout::PlaceAndField, 40'000}};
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

}  // namespace
}  // namespace rv
