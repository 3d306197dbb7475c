// S1 in Hyper-Drive with the Roll Totals and Roll Frequencies windows open; its cost_pct
// counter compares it with the same run with every window closed.
#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_RollWindowsOpen(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {rv::SavedWindow::RollTotals, rv::SavedWindow::RollFreqs});
}
BENCHMARK(BM_HyperDrive_S1_RollWindowsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
