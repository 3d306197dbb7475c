// The Games Log window on a log of a million games: opening it (which figures every statistic over the
// whole file), switching to the data view, one scroll step; and Hyper-Drive with the window open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <cstring>
#include <fstream>
#include <memory>

#include "logs/games_log_file.h"
#include "logs/ui/frmGames.h"
#include "support/temp_folder.h"
#include "windows_bench.h"

namespace {

using namespace rv;

constexpr int64_t OneMillion = 1'000'000;

// The log, made once per run, with games of varied figures, a third of them lost.
struct LongGamesLog {
    // Folder must come before Path, which is built from it.
    testing::TempFolder Folder{"games-log-bench"};
    std::filesystem::path Path = Folder / "million.glg";

    LongGamesLog() {
        std::ofstream out(Path, std::ios::binary);
        std::array<uint8_t, RecordSize> header = EmptyGamesLogHeader();
        // The number of games is known in advance, so the header is written complete, as a 32-bit
        // count, and needs no second visit after the records.
        const auto count = static_cast<int32_t>(OneMillion);
        std::memcpy(header.data() + GamesLogCountOffset, &count, sizeof count);
        out.write(reinterpret_cast<const char*>(header.data()), header.size());
        uint64_t seed = 20261215;
        for (int64_t k = 1; k <= OneMillion; ++k) {
            GameResult game{};
            for (size_t i = 0; i < game.size(); ++i) {
                // A fixed seed and wrapping 64-bit arithmetic give the same log in each run. The
                // shift keeps the top 24 bits, and the remainder less 1000000 gives -1000000 to
                // 999999 units.
                seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
                game[i] = Money::FromUnits(static_cast<int64_t>((seed >> 40) % 2000000) - 1000000);
            }
            // Replaces the random figure in this slot, so no game has a negative handle.
            game[GameHandleValue] = Money::FromUnits(5000000);
            const std::array<uint8_t, RecordSize> record = GameResultRecord(game);
            out.write(reinterpret_cast<const char*>(record.data()), record.size());
        }
    }
};

LongGamesLog& TheLog() {
    // Built on the first call and shared by the benchmarks after that. The call comes from
    // ProgramOnLongLog, ahead of the timed loops, so writing the file is not measured.
    static LongGamesLog log;
    return log;
}

std::unique_ptr<testing::RecordedProgram> ProgramOnLongLog() {
    auto program =
        std::make_unique<testing::RecordedProgram>(GamePaths{.DataFolder = TheLog().Folder.Path()});
    program->State.GamesLog.GamesLogFilePath = TheLog().Path.string();
    return program;
}

// The returned reference is good only while the program and its window live. repaint draws at once
// instead of queuing a paint event, which puts the drawing inside the measured time.
frmGames& OpenWindow(testing::RecordedProgram& program) {
    auto* window = qobject_cast<frmGames*>(program.Table.Windows().Show(SavedWindow::GamesLog));
    window->repaint();
    return *window;
}

void BM_GamesLogWindow_OpenMillionGames(benchmark::State& run) {
    auto program = ProgramOnLongLog();
    for (auto _ : run) {
        frmGames& window = OpenWindow(*program);
        if (!window.Figures() || window.Figures()->GameCount != OneMillion)
            run.SkipWithError("the statistics were not figured");
        run.PauseTiming();
        window.close();
        // Delivers any deletion that closing the window has deferred; no event loop runs between
        // passes to do it. Closing and deleting stay outside the timing.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run.ResumeTiming();
    }
}
BENCHMARK(BM_GamesLogWindow_OpenMillionGames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GamesLogWindow_SwitchViews(benchmark::State& run) {
    auto program = ProgramOnLongLog();
    frmGames& window = OpenWindow(*program);
    // One pass is two switches, each painted, so the reported time covers the pair. Ending on
    // button 0 makes the next click on button 1 a real change.
    for (auto _ : run) {
        window.optDisplay[1]->click();
        window.repaint();
        window.optDisplay[0]->click();
        window.repaint();
    }
}
BENCHMARK(BM_GamesLogWindow_SwitchViews)->Unit(benchmark::kMillisecond)->UseRealTime();

// One arrow step of the raw data, down and up in turn, from the middle of the log.
void BM_GamesLogWindow_ScrollStep(benchmark::State& run) {
    auto program = ProgramOnLongLog();
    frmGames& window = OpenWindow(*program);
    window.optDisplay[1]->click();
    // SliderMove does not move the slider itself; it emits actionTriggered, which setValue does
    // not.
    window.vscrRaw->triggerAction(QAbstractSlider::SliderMove);
    window.vscrRaw->setValue(15000);
    bool down = true;
    for (auto _ : run) {
        window.vscrRaw->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                           : QAbstractSlider::SliderSingleStepSub);
        window.repaint();
        // Taking turns keeps the slider near 15000, so it cannot run into the end of its range
        // however many passes are made.
        down = !down;
        if (window.Rows().empty())
            run.SkipWithError("no rows shown");
    }
}
BENCHMARK(BM_GamesLogWindow_ScrollStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The million-game log is not used here; the helper is given only the window to open.
void BM_HyperDrive_S1_GamesLogOpen(benchmark::State& run) {
    bench::HyperDriveS1WithWindows(run, {SavedWindow::GamesLog});
}
BENCHMARK(BM_HyperDrive_S1_GamesLogOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
