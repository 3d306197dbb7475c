#pragma once

// Hyper-Drive with windows open: S1 played by the program as `main` builds it (offscreen), its
// questions answered by the recorder. Each iteration plays the same number of rolls on a second
// program with every window closed, one run after the other, so that the cost of the open windows'
// refresh is measured side by side with the run it slows, under the same load of the machine.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <ctime>
#include <initializer_list>

#include "../bench_games.h"
#include "support/ui/recorded_program.h"

namespace rv::bench {

inline constexpr int32_t WindowsBenchRolls = 200'000;
// Long enough for the windows to be refreshed many times while the run goes on (about half a
// second), so that the run measures the steady refresh and not only its first and last. A run that
// only proves the benchmarks still work (`--side_by_side_rolls=N`) plays fewer.
inline int32_t SideBySideRolls = 2'000'000;

// The processor seconds of this thread, where the rolls and the windows' refresh both run: on a
// machine shared with other work they tell the cost more steadily than the clock on the wall.
inline double ThreadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct RunSeconds {
    double Wall = 0;
    double Processor = 0;
};

// The seconds one Hyper-Drive run of S1 takes. The windows' last refresh after the run, which a
// timer may still owe, runs untimed afterwards, so that it does not fall into the other program's run.
inline RunSeconds TimedHyperDriveRun(Game& game) {
    const double processorStart = ThreadProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    PlayHyperDrive(game, SideBySideRolls);
    const RunSeconds seconds{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                             ThreadProcessorSeconds() - processorStart};
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return seconds;
}

// S1 in Hyper-Drive with the given windows open; reports rolls per second with the windows open and
// closed, and what the open windows cost in percent of the run with them closed, by the clock and by
// the processor time of the thread.
inline void HyperDriveS1WithWindows(benchmark::State& run, std::initializer_list<SavedWindow> windows) {
    testing::RecordedProgram closed;
    testing::RecordedProgram open;
    for (testing::RecordedProgram* program : {&closed, &open}) {
        SetUpBenchSettings(program->Game, 20261214);
        PlaceKeptLayout(program->Game, Layout::PassLineSameBet);
    }
    for (SavedWindow window : windows) {
        if (open.Table.Windows().Show(window) == nullptr)
            run.SkipWithError("the program has no such window");
    }
    QCoreApplication::processEvents();
    double openSeconds = 0;
    double closedSeconds = 0;
    double openProcessorSeconds = 0;
    double closedProcessorSeconds = 0;
    for (auto _ : run) {
        const RunSeconds closedRun = TimedHyperDriveRun(closed.Game);
        const RunSeconds openRun = TimedHyperDriveRun(open.Game);
        closedSeconds += closedRun.Wall;
        openSeconds += openRun.Wall;
        closedProcessorSeconds += closedRun.Processor;
        openProcessorSeconds += openRun.Processor;
    }
    const auto rolls = static_cast<double>(run.iterations()) * SideBySideRolls;
    run.SetItemsProcessed(static_cast<int64_t>(rolls));
    run.counters["rolls_per_s"] = openSeconds > 0 ? rolls / openSeconds : 0;
    run.counters["closed_rolls_per_s"] = closedSeconds > 0 ? rolls / closedSeconds : 0;
    run.counters["cost_pct"] = closedSeconds > 0 ? (openSeconds / closedSeconds - 1) * 100 : 0;
    run.counters["cpu_cost_pct"] =
        closedProcessorSeconds > 0 ? (openProcessorSeconds / closedProcessorSeconds - 1) * 100 : 0;
}

}  // namespace rv::bench
