#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "autobet/interpreter.h"
#include "bench_games.h"
#include "scripted_game.h"

namespace {

using namespace rv;

// S4: Hyper-Drive rolls with the script's pass after each; items are rolls.
void BM_S4ScriptManagedLayout(benchmark::State& state) {
    constexpr int32_t RollsPerRun = 50'000;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = bench::ScriptedGame();
        state.ResumeTiming();
        bench::PlayHyperDrive(game->Game, RollsPerRun);
    }
    state.SetItemsProcessed(state.iterations() * RollsPerRun);
}
BENCHMARK(BM_S4ScriptManagedLayout)->Unit(benchmark::kMillisecond);

// The script's pass alone, on a table that stands still.
void BM_AutoBetPass(benchmark::State& state) {
    auto game = bench::ScriptedGame();
    bench::PlayHyperDrive(game->Game, 50);
    game->Game.State.Roll.HyperDriveOn = true;  // no pacing between passes
    for (auto _ : state)
        RunAutoBet(game->Game);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoBetPass);

}  // namespace
