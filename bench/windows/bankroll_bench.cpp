// Hyper-Drive with the Bankroll window open: the graph stays live, drawn into its picture at each
// refresh, and the roll keeps the moving average. Its cost_pct counter compares it
// with the same run with every window closed.
#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_BankrollWindowOpen(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {rv::SavedWindow::Bankroll});
}
BENCHMARK(BM_HyperDrive_S1_BankrollWindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
