// The Events Log window on a log of ten million lines: opening it on its last screen, jumping to any
// line and searching the whole log, directly and through the window; and Hyper-Drive while the window follows
// a log being written.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/file_write_guard.h"
#include "game/events_log_file.h"
#include "game/game_files.h"
#include "logs/events_log_viewer.h"
#include "logs/ui/frmEventsLog.h"
#include "support/temp_folder.h"
#include "windows_bench.h"

namespace rv {
namespace {

constexpr int64_t TenMillion = 10'000'000;

// The log, made once per run: lines as a long Hyper-Drive run writes them, a roll line and a bet
// line in turn, and its index.
struct LongLog {
    testing::TempFolder Folder{"events-log-bench"};
    std::filesystem::path Path = Folder / "Events Log.txt";
    int64_t Bytes = 0;

    LongLog() {
        std::FILE* file = std::fopen(Path.c_str(), "wb");
        std::vector<char> buffer;
        buffer.reserve(1 << 22);
        char number[24];
        for (int64_t line = 1; line <= TenMillion; ++line) {
            if (line % 2 == 1) {
                constexpr std::string_view roll = " Roll #";
                buffer.insert(buffer.end(), roll.begin(), roll.end());
                const auto end = std::to_chars(number, number + sizeof number, (line + 1) / 2).ptr;
                buffer.insert(buffer.end(), number, end);
                constexpr std::string_view rest = ":  8 (3.5) from RNG #4\r\n";
                buffer.insert(buffer.end(), rest.begin(), rest.end());
            } else {
                constexpr std::string_view bet = "      Pass Line bet won $10\r\n";
                buffer.insert(buffer.end(), bet.begin(), bet.end());
            }
            if (buffer.size() > (1 << 22) - 128) {
                std::fwrite(buffer.data(), 1, buffer.size(), file);
                Bytes += static_cast<int64_t>(buffer.size());
                buffer.clear();
            }
        }
        std::fwrite(buffer.data(), 1, buffer.size(), file);
        Bytes += static_cast<int64_t>(buffer.size());
        std::fclose(file);
        BuildEventsLogRef(FileWriteGuard(), Path, Folder / EventsLogIndexFileName);
    }
};

LongLog& TheLongLog() {
    static LongLog log;
    return log;
}

// The program with the long log as its current Events Log.
std::unique_ptr<testing::RecordedProgram> ProgramOnLongLog(int32_t topLine) {
    LongLog& log = TheLongLog();
    auto program = std::make_unique<testing::RecordedProgram>(GamePaths{.DataFolder = log.Folder.Path()});
    program->State.EventsLog.EventsLogFilePath = log.Path.string();
    program->State.EventsLog.EventsLogTopLine = topLine;
    return program;
}

frmEventsLog& OpenWindow(testing::RecordedProgram& program) {
    auto* window = dynamic_cast<frmEventsLog*>(program.Table.Windows().Show(SavedWindow::EventsLog));
    window->repaint();
    return *window;
}

void BM_EventsLogWindow_OpenTenMillionLines(benchmark::State& run) {
    auto program = ProgramOnLongLog(static_cast<int32_t>(TenMillion - 20));
    for (auto _ : run) {
        frmEventsLog& window = OpenWindow(*program);
        if (window.LineCount() != TenMillion || window.Screen().Lines.empty())
            run.SkipWithError("the last screen was not shown");
        run.PauseTiming();
        window.close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run.ResumeTiming();
    }
}
BENCHMARK(BM_EventsLogWindow_OpenTenMillionLines)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EventsLogWindow_JumpToLine(benchmark::State& run) {
    auto program = ProgramOnLongLog(1);
    frmEventsLog& window = OpenWindow(*program);
    uint64_t seed = 20261214;
    for (auto _ : run) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto line = static_cast<int32_t>(1 + (seed >> 33) % TenMillion);
        program->State.EventsLog.EventsLogTopLine = line;
        window.UpdateAfterRolls();
        window.picEventsLog->repaint();
        if (window.Screen().Lines.empty())
            run.SkipWithError("nothing shown");
    }
}
BENCHMARK(BM_EventsLogWindow_JumpToLine)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Find through the whole log for a text it does not hold; the log is in the page cache after the
// first pass, so this is the search's own pace.
void BM_EventsLogWindow_FindThroughLog(benchmark::State& run) {
    auto program = ProgramOnLongLog(1);
    LongLog& log = TheLongLog();
    for (auto _ : run) {
        program->Recorder.MessageBoxes.clear();
        FindInEventsLog(program->Game, TenMillion, "Roll #99999999:", EventsLogSearchDirection::Forward);
        if (program->Recorder.MessageBoxes.size() != 1)
            run.SkipWithError("the search found what is not there");
    }
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations()) * log.Bytes);
}
BENCHMARK(BM_EventsLogWindow_FindThroughLog)->Unit(benchmark::kMillisecond)->UseRealTime();

// Find through the window for a text the log does not hold, as the player runs it: the search reads the
// whole log with its progress box up while the program's event loop keeps turning. Reports the longest
// time the event loop waited between two turns while the search ran.
void BM_EventsLogWindow_FindMissingText(benchmark::State& run) {
    auto program = ProgramOnLongLog(1);
    LongLog& log = TheLongLog();
    frmEventsLog& window = OpenWindow(*program);
    QTimer turns;
    turns.setInterval(0);
    auto lastTurn = std::chrono::steady_clock::now();
    double longestWait = 0;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const auto now = std::chrono::steady_clock::now();
        longestWait =
            std::max(longestWait, std::chrono::duration<double, std::milli>(now - lastTurn).count());
        lastTurn = now;
    });
    for (auto _ : run) {
        program->Recorder.MessageBoxes.clear();
        // The player types the text into the Find box as soon as it is up.
        QTimer answer;
        answer.setInterval(1);
        QObject::connect(&answer, &QTimer::timeout, [&answer] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                answer.stop();
                box->setTextValue("Roll #99999999:");
                box->accept();
            }
        });
        answer.start();
        lastTurn = std::chrono::steady_clock::now();
        turns.start();
        window.mnuFind->trigger();
        turns.stop();
        if (program->Recorder.MessageBoxes.size() != 1)
            run.SkipWithError("the search found what is not there");
    }
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations()) * log.Bytes);
    run.counters["longest_wait_ms"] = longestWait;
}
BENCHMARK(BM_EventsLogWindow_FindMissingText)->Unit(benchmark::kMillisecond)->UseRealTime();

// S1 in Hyper-Drive recording every event, with the Events Log window closed or following the log.
void HyperDriveS1Recorded(benchmark::State& run, bool windowOpen) {
    testing::TempFolder folder("events-log-hyper-drive");
    testing::RecordedProgram program(GamePaths{.DataFolder = folder.Path()});
    Game& game = program.Game;
    bench::SetUpBenchSettings(game, 20261214);
    bench::PlaceKeptLayout(game, bench::Layout::PassLineSameBet);
    EventsLogState& log = game.State.EventsLog;
    log.RecordEventsOn = log.RecordRollsOn = log.RecordBetChangesOn = log.RecordBetsWonOn =
        log.RecordBetsLostOn = log.RecordPassesMissesOn = log.RecordShooterChangesOn =
            log.RecordBankrollChangesOn = true;
    log.ScrollNewRollsToTopOn = true;
    if (windowOpen)
        OpenWindow(program);
    QApplication::processEvents();
    double seconds = 0;
    for (auto _ : run) {
        const auto start = std::chrono::steady_clock::now();
        bench::PlayHyperDrive(game, bench::WindowsBenchRolls);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Files(game).EventsLog.Close();
    const auto rolls = static_cast<double>(run.iterations()) * bench::WindowsBenchRolls;
    run.counters["rolls_per_s"] = seconds > 0 ? rolls / seconds : 0;
}

void BM_HyperDrive_S1_EventsRecorded_WindowClosed(benchmark::State& run) {
    HyperDriveS1Recorded(run, false);
}
BENCHMARK(BM_HyperDrive_S1_EventsRecorded_WindowClosed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HyperDrive_S1_EventsRecorded_EventsLogOpen(benchmark::State& run) {
    HyperDriveS1Recorded(run, true);
}
BENCHMARK(BM_HyperDrive_S1_EventsRecorded_EventsLogOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rv
