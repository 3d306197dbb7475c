#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_games.h"
#include "commands/interpreter.h"
#include "script_differential.h"
#include "scripted_game.h"

namespace rv {
namespace {

// S4: Hyper-Drive rolls with the script's pass after each; items are rolls.
void BM_S4ScriptManagedLayout(benchmark::State& state) {
    constexpr int32_t RollsPerRun = 50'000;
    uint64_t signature = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = bench::ScriptedGame();
        bench::RequireConsistentBets(game->Game.State, "after setup", bench::ScriptedBankroll);
        state.ResumeTiming();
        bench::PlayHyperDrive(game->Game, RollsPerRun);
        state.PauseTiming();
        bench::RequireConsistentBets(game->Game.State, "after a run");
        signature = bench::GameSignature(game->Game.State);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * RollsPerRun);
    // Every run plays the same dice, so the signature of the last one stands for them all.
    char label[40];
    std::snprintf(label, sizeof label, "signature=%016" PRIx64, signature);
    state.SetLabel(label);
}
BENCHMARK(BM_S4ScriptManagedLayout)->Unit(benchmark::kMillisecond);

// The script's pass alone, on a table that stands still.
void BM_AutoBetPass(benchmark::State& state) {
    auto game = bench::ScriptedGame();
    bench::RequireConsistentBets(game->Game.State, "after setup", bench::ScriptedBankroll);
    bench::PlayHyperDrive(game->Game, 50);
    game->Game.State.Roll.HyperDriveOn = true;  // no pacing between passes
    for (auto _ : state)
        RunAutoBet(game->Game);
    bench::RequireConsistentBets(game->Game.State, "after a run");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoBetPass);

// The compiled script against the interpreter: a million rolls of each differential script, the two
// games compared after every pass. Items are rolls of one game; a difference fails the benchmark.
void BM_CompiledScriptDifferential(benchmark::State& state) {
    constexpr int64_t RollsPerScript = 1'000'000;
    const std::vector<bench::DifferentialScript> scripts = bench::DifferentialScripts();
    for (auto _ : state) {
        for (const bench::DifferentialScript& script : scripts) {
            const int64_t roll = bench::FirstDifferingRoll(script.Lines, 777, RollsPerScript);
            if (roll != 0) {
                const std::string error =
                    std::string("script \"") + script.Name + "\" differs after roll " + std::to_string(roll);
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * RollsPerScript * static_cast<int64_t>(scripts.size()));
}
BENCHMARK(BM_CompiledScriptDifferential)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace rv
