#pragma once

// A counted Hyper-Drive roll settles most bets with money the quick way (bets/quick_settlement.h) and
// leaves the rest to SettleMoneyOnBet. This plays the same random game twice, once so and once with
// every roll settled by the general settlement, whose every decision goes through SettleBet, and
// compares the whole game, the table's notes and the notices after every run of random length. Between
// runs the same changes are made to both games: the winning and losing choices (mostly ones that take
// the bet down, now and then one that keeps it), the amounts put back, the limits, the vig, the
// adjustment settings, the odds allowed on a point, the bankroll (now and then short of the money on
// the table) and whether it may go below 0. An odds bet is settled the quick way too when the maximum
// its takedown asks for is kept.

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "bench_games.h"
#include "game/settlement_input_setters.h"
#include "phantom_tally_differential.h"
#include "placement_differential.h"
#include "stats/statistics_up_to_date.h"

namespace rv::bench {

struct QuickSettlementOutcome {
    int64_t Rolls = 0;
    int64_t Runs = 0;
    std::string Difference;  // empty when the two games agreed throughout
};

// Plays about `rolls` rolls of the layout from `seed` in both games.
inline QuickSettlementOutcome PlayQuickAgainstRules(Layout layout, uint32_t seed, int64_t rolls) {
    auto quick = MakeNoticedGame<RememberingTable>(layout, seed);
    auto rules = MakeNoticedGame<RememberingTable>(layout, seed);
    std::mt19937 random(seed);
    PlacementChanges changes(random, layout);
    QuickSettlementOutcome outcome;
    while (outcome.Rolls < rolls) {
        const uint32_t changeSeed = static_cast<uint32_t>(random());
        changes.Apply(quick->Game, changeSeed);
        changes.Apply(rules->Game, changeSeed);
        // Choices 0 and 1 take a decided bet down; the winning choice 2 and the losing choice 3 keep the
        // same bet, both of which the quick way takes; the others keep it in other ways.
        static constexpr int32_t QuickWinning[] = {0, 1, 2, 2};
        static constexpr int32_t QuickLosing[] = {0, 1, 3, 3};
        const bool quickChoices = changes.Draw(4) != 0;
        const auto winning =
            quickChoices ? QuickWinning[changes.Draw(4)] : static_cast<int32_t>(changes.Draw(8));
        const auto losing =
            quickChoices ? QuickLosing[changes.Draw(4)] : static_cast<int32_t>(changes.Draw(8));
        for (Game* game : {&quick->Game, &rules->Game}) {
            game->State.AutoPlay.WinningBetsHandling = winning;
            game->State.AutoPlay.LosingBetsHandling = losing;
        }
        if (changes.Draw(4) == 0) {
            const auto targets = changes.Targets();
            quick->Table.Restore(quick->Game, targets);
            rules->Table.Restore(rules->Game, targets);
        }
        if (changes.Draw(4) == 0) {
            // A bankroll about the size of the money on the table, which the next losses leave short of
            // covering the bets left.
            const Money bankroll = Money::FromUnits(quick->Game.State.Bets.TotalBet.Units() / 4 *
                                                    static_cast<int64_t>(changes.Draw(6)));
            for (Game* game : {&quick->Game, &rules->Game})
                game->State.Bets.BetAmount.Set(bet::Bankroll, bankroll);
        }
        if (changes.Draw(6) == 0) {
            // The odds allowed on a point and the largest odds bet: the maximum an odds bet's takedown asks
            // for changes with them.
            static constexpr int32_t Points[] = {4, 5, 6, 8, 9, 10};
            static constexpr Money Multiples[] = {0_m, 1_m, 2_m, 3_m, 5_m, 100_m};
            const int32_t point = Points[changes.Draw(6)];
            const Money multiple = Multiples[changes.Draw(6)];
            const Money maximumOdds =
                changes.Draw(2) == 0 ? 9'999'999_m : Money::Whole(1 + changes.Draw(100));
            for (Game* game : {&quick->Game, &rules->Game}) {
                SetOddsAllowed(*game, point, multiple);
                SetMaxOddsBet(*game, maximumOdds);
            }
        }
        BookEveryResultAtItsRoll(rules->Game);
        const auto run = static_cast<int32_t>(1 + changes.Draw(2000));
        PlayHyperDrive(quick->Game, run);
        PlayHyperDrive(rules->Game, run);
        outcome.Rolls += run;
        ++outcome.Runs;
        // The phantom results the quick game counted are written as a reader brings them up to date.
        BringStatisticsUpToDate(quick->Game);
        outcome.Difference = CompareAfterRun(*quick, *rules, outcome.Rolls, seed);
        if (!outcome.Difference.empty())
            return outcome;
    }
    return outcome;
}

}  // namespace rv::bench
