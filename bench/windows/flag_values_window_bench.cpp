// Hyper-Drive with the Flag Values window open: its refresh compares the rows with the flag table and
// rewrites the texts that changed. Its cost_pct counter compares it
// with the same run with every window closed.
#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_FlagValuesWindowOpen(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {rv::SavedWindow::FlagValues});
}
BENCHMARK(BM_HyperDrive_S1_FlagValuesWindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
