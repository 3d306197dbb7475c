// A settlement books an actual wager and net that it booked before, while the statistics tables keep
// their name, without comparing the rows' extremes. Over long runs of settlements of bets with money,
// with the same few amounts again and again, in and out of Hyper-Drive, and with rows written other
// than by booking now and then (to the edge of the range, or with extremes that no longer cover the
// amounts), a game whose remembered payoffs are forgotten before every settlement (so that it never
// takes that path) must come out the same, with the same errors.
#include <gtest/gtest.h>

#include <string>

#include "bets/bets_test_support.h"
#include "bets/settle_bet.h"
#include "common/trapped_error.h"
#include "game/game_caches.h"
#include "support/random_draws.h"

namespace rv::testing {
namespace {

constexpr int32_t A = static_cast<int32_t>(WagerKind::Actual);

template <typename Settle>
bool Threw(Settle settle) {
    try {
        settle();
    } catch (const TrappedError&) {
        return true;
    }
    return false;
}

TEST(CoveredActualBooking, SettlesAsWhenNoPayoffIsRemembered) {
    RandomDraws draws(20261215);
    BetsTestGame covered;
    BetsTestGame forgetting;
    for (BetsTestGame* game : {&covered, &forgetting}) {
        AutoPlayState& autoPlay = game->State().AutoPlay;
        autoPlay.WinningBetsHandling = 1;
        autoPlay.LosingBetsHandling = 1;
    }
    int32_t threw = 0;
    for (int32_t step = 0; step < 20000; ++step) {
        const int32_t bet = draws.Between(1, bet::LastBet);
        const Money amount = draws.Pick({5_m, 10_m, 12_m, 40_m, 0.5_m});
        const bool hyperDrive = !draws.OneIn(5);
        // Now and then a row written other than by booking, as a game read from a file would hold it:
        // a count or sum at the edge of the range, or extremes that no longer cover the amounts.
        const int32_t edit = draws.OneIn(100) ? draws.Between(1, 4) : 0;
        const int32_t category = draws.Pick({CountTotal, AmountTotal, AmountHigh, AmountLow});
        const Money figure = category == CountTotal || category == AmountTotal
                                 ? Money::Max() - Money::FromUnits(draws.Between(0, 3))
                                 : draws.Pick({Money(), 1_m, 1000_m});
        const SettleRoll roll{draws.Between(1, 6), draws.Between(1, 6), draws.Pick({0, 4, 5, 6, 8, 9, 10})};
        const auto decision = static_cast<Decision>(draws.Pick({-1, 1}));
        for (BetsTestGame* game : {&covered, &forgetting}) {
            StatsState& stats = game->State().Stats;
            if (edit != 0) {
                BetStatistics& table =
                    edit == 1 ? stats.BetDecidedStat : (edit == 2 ? stats.BetWonStat : stats.BetLostStat);
                table[A][bet][category] = figure;
                game->Game.Bookkeeping.Stats.LastRoll.MarkAllWritten();
            }
            game->State().Roll.HyperDriveOn = hyperDrive;
            game->Put(bet, amount);
            game->Bets().BetWorkingState[bet] = WorkingState::Working;
        }
        Caches(forgetting.Game).ActualPayoffs = ActualPayoffCache();
        const bool coveredThrew = Threw([&] { SettleBet(covered.Game, decision, bet, roll); });
        const bool forgettingThrew = Threw([&] { SettleBet(forgetting.Game, decision, bet, roll); });
        SCOPED_TRACE("step " + std::to_string(step) + ", bet " + std::to_string(bet));
        ASSERT_EQ(coveredThrew, forgettingThrew);
        ASSERT_TRUE(covered.Game.State == forgetting.Game.State);
        threw += forgettingThrew ? 1 : 0;
    }
    // The rows at the edge of the range trap now and then.
    EXPECT_GT(threw, 5);
}

}  // namespace
}  // namespace rv::testing
