// The benchmarks of Hyper-Drive with windows open. Run on one core, e.g.
//   taskset -c 2 build/release/rv_bench_windows
// Each windows-open benchmark reports its cost_pct against the same run with the windows closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_WindowsClosed(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {});
}
BENCHMARK(BM_HyperDrive_S1_WindowsClosed)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes `--side_by_side_rolls=N` out of the arguments, which the benchmark library would not know.
void ReadSideBySideRolls(int& argc, char** argv) {
    constexpr std::string_view Option = "--side_by_side_rolls=";
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument.substr(0, Option.size()) == Option)
            rv::bench::SideBySideRolls = std::max(1, std::atoi(argv[index] + Option.size()));
        else
            argv[kept++] = argv[index];
    }
    argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ReadSideBySideRolls(argc, argv);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
