#pragma once

// The games the Hyper-Drive benchmark plays and the determinism test checks: fixed seeds and fixed
// layouts, so that a run's outcome is the same on every machine, and a signature of that outcome.

#include <cstdint>
#include <cstring>
#include <memory>

#include "bets/bet_numbers.h"
#include "dice/roll_dice.h"
#include "dice/seed_rng.h"
#include "game/game.h"
#include "game/null_ports.h"

namespace rv::bench {

enum class Layout {
    PassLineWithOdds,  // S1: a Pass Line bet with full odds, kept after every decision
    FullTable,         // S2: line bets with odds, place bets, Come, Field, hard ways, props and hops
};

struct BenchGame {
    NullPorts Ports;
    rv::Game Game{Ports.Ports(), GamePaths{}};
};

// Puts the layout on the table, with the settings the runs use, and seeds RNG #4.
inline void SetUpBenchGame(Game& game, Layout layout, int32_t seed) {
    GameState& state = game.State;
    state.Settings.NoticeFlags = 0;
    state.Settings.MaximumBet = 9'999'999_m;
    state.AutoPlay.WinningBetsHandling = 2;  // keep the same bet
    state.AutoPlay.LosingBetsHandling = 3;   // the same bet again
    state.AutoPlay.AutoTakeFullOddsOn = true;
    state.Bets.BetAmount[bet::Bankroll] = 5'000'000_m;
    state.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(state.Dice, state.Settings, seed);
    auto& amount = state.Bets.BetAmount;
    amount[bet::PassLine] = 10_m;
    if (layout == Layout::FullTable) {
        amount[bet::DontPass] = 10_m;
        for (int32_t place = 31; place <= 36; ++place)
            amount[place] = 12_m;
        amount[bet::Come] = 5_m;
        amount[bet::Field] = 5_m;
        for (int32_t hard = 52; hard <= 55; ++hard)
            amount[hard] = 1_m;
        for (int32_t prop : {58, 61, 62, 63, 64})
            amount[prop] = 1_m;
        for (int32_t hop = 67; hop <= 83; ++hop)
            amount[hop] = 1_m;
    }
    for (int32_t b = 1; b <= bet::LastBet; ++b)
        state.Bets.BetAmount[bet::Bankroll] -= amount[b];
}

inline std::unique_ptr<BenchGame> MakeBenchGame(Layout layout, int32_t seed) {
    auto bench = std::make_unique<BenchGame>();
    SetUpBenchGame(bench->Game, layout, seed);
    return bench;
}

// Plays `rolls` Hyper-Drive rolls.
inline void PlayHyperDrive(Game& game, int32_t rolls) {
    game.State.AutoPlay.AutoRollsLeft = rolls;
    game.State.AutoPlay.AutoRollCount = 0;
    CommandHyperDriveActive(game);
}

// FNV-1a over the bankroll, every bet, the bet statistics and the shooter and roll counters.
inline uint64_t GameSignature(const GameState& state) {
    uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ULL;
    };
    for (const Money& amount : state.Bets.BetAmount) {
        const int64_t units = amount.Units();
        mix(&units, sizeof units);
    }
    for (const auto* table : {&state.Stats.BetDecidedStat, &state.Stats.BetWonStat, &state.Stats.BetLostStat})
        for (const auto& kind : *table)
            for (const auto& row : kind)
                for (const Money& figure : row) {
                    const int64_t units = figure.Units();
                    mix(&units, sizeof units);
                }
    mix(state.Counters.ShooterCounter.data(), sizeof state.Counters.ShooterCounter);
    mix(state.Counters.RollCount.data(), sizeof state.Counters.RollCount);
    return hash;
}

}  // namespace rv::bench
