// Hyper-Drive with every window of the Statistics menu open at once, opened through the program as
// the menu opens them. The cost_pct counter is what they cost the run, measured side by side with the
// same run with every window closed; it should stay under 10.
#include "windows_bench.h"

namespace {

void BM_HyperDrive_S1_AllWindowsOpen(benchmark::State& run) {
    using rv::SavedWindow;
    rv::bench::HyperDriveS1WithWindows(
        run, {SavedWindow::GamesLog, SavedWindow::EventsLog, SavedWindow::Summary, SavedWindow::Bankroll,
              SavedWindow::RollTotals, SavedWindow::RollFreqs, SavedWindow::BetResults,
              SavedWindow::BetTrends, SavedWindow::ChipStacks, SavedWindow::FlagValues});
}
BENCHMARK(BM_HyperDrive_S1_AllWindowsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
