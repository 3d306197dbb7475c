// The benchmarks of Hyper-Drive with windows open. Run on one core, e.g.
//   taskset -c 2 build/release/rv_bench_windows
// Each windows-open benchmark reports its cost_pct against the same run with the windows closed.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_WindowsClosed(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {});
}
BENCHMARK(BM_HyperDrive_S1_WindowsClosed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
