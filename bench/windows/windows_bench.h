#pragma once

// Hyper-Drive with windows open: S1 played by the program as `main` builds it (offscreen), its
// questions answered by the recorder, so that the cost of the open windows' refresh is measured
// against the same run with every window closed.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <initializer_list>

#include "../bench_games.h"
#include "support/ui/recorded_program.h"

namespace rv::bench {

inline constexpr int32_t WindowsBenchRolls = 200'000;

// S1 in Hyper-Drive with the given windows open; reports rolls per second.
inline void HyperDriveS1WithWindows(benchmark::State& run, std::initializer_list<SavedWindow> windows) {
    testing::RecordedProgram program;
    Game& game = program.Game;
    SetUpBenchSettings(game, 20261214);
    PlaceKeptLayout(game, Layout::PassLineSameBet);
    for (SavedWindow window : windows) {
        if (program.Table.Windows().Show(window) == nullptr)
            run.SkipWithError("the program has no such window");
    }
    QCoreApplication::processEvents();
    double seconds = 0;
    for (auto _ : run) {
        const auto start = std::chrono::steady_clock::now();
        PlayHyperDrive(game, WindowsBenchRolls);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto rolls = static_cast<double>(run.iterations()) * WindowsBenchRolls;
    run.SetItemsProcessed(static_cast<int64_t>(rolls));
    run.counters["rolls_per_s"] = seconds > 0 ? rolls / seconds : 0;
}

}  // namespace rv::bench
