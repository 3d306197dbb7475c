// S1 in Hyper-Drive with the Roll Totals and Roll Frequencies windows open; compare with
// BM_HyperDrive_S1_WindowsClosed of the same run.
#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_RollWindowsOpen(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {rv::SavedWindow::RollTotals, rv::SavedWindow::RollFreqs});
}
BENCHMARK(BM_HyperDrive_S1_RollWindowsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
