#include <benchmark/benchmark.h>

#include "bench_games.h"

namespace {

using namespace rv;
using namespace rv::bench;

// Rolls per second of Hyper-Drive, and the signature of the game each run leaves (the same for
// every run of the same length: a change of the figure is a change of the rules' results).
void HyperDrive(benchmark::State& run, Layout layout) {
    constexpr int32_t RollsPerRun = 100'000;
    uint64_t signature = 0;
    for (auto _ : run) {
        run.PauseTiming();
        auto game = MakeBenchGame(layout, 20261214);
        run.ResumeTiming();
        PlayHyperDrive(game->Game, RollsPerRun);
        run.PauseTiming();
        signature = GameSignature(game->Game.State);
        run.ResumeTiming();
    }
    run.SetItemsProcessed(run.iterations() * RollsPerRun);
    run.counters["signature_low32"] = static_cast<double>(signature & 0xFFFFFFFFu);
}

void BM_HyperDrive_S1_PassLineWithOdds(benchmark::State& run) {
    HyperDrive(run, Layout::PassLineWithOdds);
}
void BM_HyperDrive_S2_FullTable(benchmark::State& run) {
    HyperDrive(run, Layout::FullTable);
}
BENCHMARK(BM_HyperDrive_S1_PassLineWithOdds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDrive_S2_FullTable)->Unit(benchmark::kMillisecond);

}  // namespace
