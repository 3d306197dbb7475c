#pragma once

// Hyper-Drive counts the rolls' phantom results and writes them when the statistics are read. This
// plays the same random game twice, once so and once booking every result at its roll through the
// general settlement, and compares the two whenever the statistics are read: after every run of
// random length, with the working states, the Put bets rule, the generator and payoffs changed between
// runs.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench_games.h"
#include "bets/auto_play_options.h"
#include "game/game_caches.h"
#include "game/settlement_input_setters.h"
#include "stats/statistics_up_to_date.h"

namespace rv::bench {

// Every plan of the game as it stands is made to book each result at its roll.
inline void BookEveryResultAtItsRoll(Game& game) {
    GameState& state = game.State;
    Caches(game).Phantoms.Refresh(state, game.SettlementVersion());
    for (int32_t bar : {2, 12}) {
        for (int32_t die1 = 1; die1 <= 6; ++die1) {
            for (int32_t die2 = 1; die2 <= 6; ++die2) {
                for (int32_t point : {0, 4, 5, 6, 8, 9, 10})
                    Caches(game)
                        .Phantoms.Plan(state, game.SettlementVersion(), die1, die2, point, bar)
                        .Countable = false;
            }
        }
    }
}

// New payoffs for the Field's 12 and a hop bet, as the player sets them in the payoffs window: the
// rolls counted before are written with the payoffs they were settled with.
inline void ChangePayoffs(Game& game, int32_t pick) {
    const bool higher = pick % 2 == 0;
    SetFieldPayoff(game, FieldCombinationOf(6, 6), {higher ? 3_m : 2_m, true, 1_m});
    SetBetPayoff(game, bet::FirstHop + pick % 15, {higher ? 31_m : 15_m, true, 1_m});
}

struct DifferentialOutcome {
    int64_t Rolls = 0;
    int64_t Reads = 0;
    std::string Difference;  // empty when the two games agreed at every read
};

// Plays about `rolls` rolls of the layout from `seed`. `nearFull`: the phantom rows start close to the
// top of the phantom room, so that the room runs out and is looked for again during the play.
inline DifferentialOutcome PlayCountedAgainstBooked(Layout layout, uint32_t seed, int64_t rolls,
                                                    bool nearFull) {
    auto counted = MakeBenchGame(layout, static_cast<int32_t>(seed));
    auto booked = MakeBenchGame(layout, static_cast<int32_t>(seed));
    if (nearFull) {
        for (BenchGame* game : {counted.get(), booked.get()}) {
            StatsState& stats = game->Game.State.Stats;
            for (BetStatistics* table : {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat})
                (*table)[0][bet::Field][AmountTotal] = Money::FromUnits(PhantomRoom::Ceiling - 1'000'000);
            game->Game.Bookkeeping.Stats.LastRoll.MarkAllWritten();
        }
    }
    std::mt19937 random(seed);
    const auto& comeOutBets = ComeOutListBets();
    DifferentialOutcome outcome;
    while (outcome.Rolls < rolls) {
        // What the player may change between runs, the same in both games.
        const uint32_t change = random() % 8;
        const int32_t comeOutBet = comeOutBets[random() % comeOutBets.size()];
        const auto generator = static_cast<RngKind>(random() % RngKindCount);
        for (BenchGame* game : {counted.get(), booked.get()}) {
            GameState& state = game->Game.State;
            if (change == 0)
                ToggleComeOutStates(game->Game.State.Bets, game->Game.State.Roll, std::span(&comeOutBet, 1));
            else if (change == 1)
                state.Settings.PutBetsOn = !state.Settings.PutBetsOn;
            else if (change == 2)
                state.Settings.RngChoice = generator;
            else if (change == 3)
                ChangePayoffs(game->Game, comeOutBet);
        }
        BookEveryResultAtItsRoll(booked->Game);
        const auto run = static_cast<int32_t>(1 + random() % 2000);
        PlayHyperDrive(counted->Game, run);
        PlayHyperDrive(booked->Game, run);
        outcome.Rolls += run;
        ++outcome.Reads;
        // A run ends with the statistics written; a reader brings them up to date again.
        BringStatisticsUpToDate(counted->Game);
        const GameState& a = counted->Game.State;
        const GameState& b = booked->Game.State;
        if (!(a.Stats == b.Stats) || !(a.Bets == b.Bets) || !(a.Counters == b.Counters)) {
            outcome.Difference = "the games differ after " + std::to_string(outcome.Rolls) + " rolls (seed " +
                                 std::to_string(seed) + ")";
            return outcome;
        }
        // A game that can roll no more (its bank broken) ends the comparison.
        if (a.Counters.RollCount[0] < outcome.Rolls)
            break;
    }
    return outcome;
}

}  // namespace rv::bench
