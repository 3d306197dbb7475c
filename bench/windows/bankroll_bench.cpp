// Hyper-Drive with the Bankroll window open: the graph stays live, drawn into its picture at each
// refresh, and the roll keeps the moving average. Compare with BM_HyperDrive_S1_WindowsClosed.
#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_BankrollWindowOpen(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {rv::SavedWindow::Bankroll});
}
BENCHMARK(BM_HyperDrive_S1_BankrollWindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
