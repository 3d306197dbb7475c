// Hyper-Drive with the Chip-Stacks window open: the list shows the stacks at each refresh, never
// per roll. Its cost_pct counter compares it
// with the same run with every window closed.
#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_ChipStacksWindowOpen(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {rv::SavedWindow::ChipStacks});
}
BENCHMARK(BM_HyperDrive_S1_ChipStacksWindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
