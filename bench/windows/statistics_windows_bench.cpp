// S1 in Hyper-Drive with the Summary, Bet Results and Bet Trends windows open; its cost_pct
// counter compares it with the same run with every window closed.
#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_StatisticsWindowsOpen(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(
        run, {rv::SavedWindow::Summary, rv::SavedWindow::BetResults, rv::SavedWindow::BetTrends});
}
BENCHMARK(BM_HyperDrive_S1_StatisticsWindowsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
