// The Dice Roll Files window on a file of ten million rolls: opening it and scrolling through the
// whole file, which must read only the rows shown; and Hyper-Drive with the pad and the list open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <fstream>
#include <string>

#include "dice/dice_roll_recorder.h"
#include "dice/ui/frmDiceRollFiles.h"
#include "support/temp_folder.h"
#include "windows_bench.h"

namespace rv {
namespace {

void BM_DiceRollFilesWindow_OpenTenMillionRolls(benchmark::State& run) {
    testing::TempFolder folder{"dice-roll-files-bench"};
    const std::string path = (folder.Path() / "long.rol").string();
    {
        std::ofstream out(path, std::ios::binary);
        const std::string block(1'000'000, static_cast<char>(EncodeDiceRoll({3, 4})));
        for (int i = 0; i < 10; ++i)
            out << block;
    }
    testing::RecordedProgram program;
    if (OpenDiceRollFile(program.Game, path) != FileStatus::Read)
        run.SkipWithError("the file did not open");
    for (auto _ : run) {
        auto* window =
            qobject_cast<frmDiceRollFiles*>(program.Table.Windows().Show(SavedWindow::DiceRollFiles));
        window->grab();
        // A drag across the whole file, then a page down, each painted.
        for (int value = 1; value <= 30000; value += 3000) {
            window->VScroll1->setSliderDown(true);
            window->VScroll1->setSliderPosition(value);
            window->VScroll1->setSliderDown(false);
            window->picDiceRolls->grab();
        }
        window->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        window->picDiceRolls->grab();
        window->close();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DiceRollFilesWindow_OpenTenMillionRolls)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HyperDrive_S1_DiceWindowsOpen(benchmark::State& run) {
    rv::bench::HyperDriveS1WithWindows(run, {rv::SavedWindow::RollPad, rv::SavedWindow::DiceRollFiles});
}
BENCHMARK(BM_HyperDrive_S1_DiceWindowsOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rv
