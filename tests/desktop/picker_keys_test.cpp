// A file picker belongs to the window whose command opened it, on a display whose window manager picks
// the window that takes the keyboard when one closes (openbox and metacity, each on a display of its own:
// scripts/run_under_window_manager). Owned by the table instead, the picker brought the table up as it
// was mapped, and the keys went back to the table: the player's next F2 rolled and Del removed a bet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "autobet/auto_bet_file.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/ui/frmHotKeys.h"
#include "common/file_write_guard.h"
#include "common/ui/frmFile.h"
#include "config/ui/probability_page.h"
#include "dice/probability_file.h"
#include "logs/games_log_file.h"
#include "support/ui/program_on_display.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "support/ui/x11_hands.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

namespace rv {
namespace {

using testing::ProgramOnDisplay;

// How often each window's picker is used: the keys went astray in about one use in five.
constexpr int PickerUses = 20;

// A window with a command that opens a file through the picker.
struct PickingWindow {
    const char* Name;
    // Opens the window as the player does, runs the uses in it, and closes it.
    std::function<void(ProgramOnDisplay&, const std::function<void(QWidget&)>&)> Within;
    // Gives the window's command that opens the picker; it returns once the picker has closed.
    std::function<void(QWidget&)> OpenPicker;
    // The file the player types, which the test folder holds (or, for a dice roll file, may hold).
    const char* File;
};

auto ModelessPicking(SavedWindow window) {
    return [window](ProgramOnDisplay& desk, const std::function<void(QWidget&)>& uses) {
        QWidget* shown = desk.App.Table.Windows().Show(window);
        ASSERT_NE(shown, nullptr);
        uses(*shown);
        shown->close();
        ASSERT_TRUE(testing::WaitUntil([&] { return desk.App.Table.Windows().Find(window) == nullptr; }));
    };
}

auto ModalPickingFromTableMenu(const char* entry) {
    return [entry](ProgramOnDisplay& desk, const std::function<void(QWidget&)>& uses) {
        testing::WhenModalOpens<QWidget>([&](QWidget& window) {
            uses(window);
            window.close();
        });
        desk.App.Table.findChild<QAction*>(entry)->trigger();
    };
}

auto TriggeringPicker(const char* action) {
    return [action](QWidget& window) {
        auto* entry = window.findChild<QAction*>(action);
        ASSERT_NE(entry, nullptr) << action;
        entry->trigger();
    };
}

const PickingWindow PickingWindows[] = {
    {"Events Log", ModelessPicking(SavedWindow::EventsLog), TriggeringPicker("mnuOpen"), "kept.txt"},
    {"Games Log", ModelessPicking(SavedWindow::GamesLog), TriggeringPicker("mnuOpen"), "kept.glg"},
    {"Dice Roll Files", ModelessPicking(SavedWindow::DiceRollFiles), TriggeringPicker("mnuNewOpen"),
     "kept.rol"},
    {"Auto-Bet window", ModalPickingFromTableMenu("mnuAutoBet"),
     [](QWidget& window) { static_cast<frmAutoBet&>(window).mnuOpen->trigger(); }, "kept.bet"},
    {"Configure window", ModalPickingFromTableMenu("mnuConfigure"),
     [](QWidget& window) {
         auto* page = window.findChild<ProbabilityPage*>();
         ASSERT_NE(page, nullptr);
         page->mnuOpen->trigger();
     },
     "kept.prb"},
    {"Hot-Keys window", ModalPickingFromTableMenu("mnuHotKeys"),
     [](QWidget& window) { static_cast<frmHotKeys&>(window).cmdSelectAutoBetFile->click(); }, "kept.bet"},
};

struct PickerKeys : ::testing::Test {
    void SetUp() override {
        const std::filesystem::path& folder = Desk.Folder.Path();
        std::ofstream(folder / "kept.txt") << "A log kept from an earlier game.\n";
        CreateEmptyGamesLog(FileWriteGuard(), folder / "kept.glg");
        ScriptStore script;
        script.Lines.push_back({.Kind = LineKind::Comment, .Name = "kept"});
        SaveAutoBetFile(FileWriteGuard(), script, (folder / "kept.bet").string(), AutoBetFileMode::Replace);
        ASSERT_TRUE(SaveProbabilityFile(Desk.App.Game, (folder / "kept.prb").string()));
        ASSERT_TRUE(Desk.ShowTable());
    }

    ProgramOnDisplay Desk{"picker-keys"};
};

// Each window, each use: the player opens the window's picker, types the name of a file and presses
// Enter; once the window manager has picked the window that takes the keyboard, the display names the
// window that opened the picker active and the X server's input focus is in it, and so says the program.
TEST_F(PickerKeys, TheWindowThatOpenedThePickerHasTheKeysAfterEveryUse) {
    std::vector<std::string> expected;
    std::vector<std::string> seen;
    for (const PickingWindow& each : PickingWindows) {
        SCOPED_TRACE(each.Name);
        each.Within(Desk, [&](QWidget& window) {
            for (int use = 1; use <= PickerUses; ++use) {
                const std::string named = std::string(each.Name) + ", use " + std::to_string(use);
                // The player works in the window.
                window.activateWindow();
                ASSERT_TRUE(testing::HasTheKeysOnDisplay(window)) << named << ": " << testing::KeysAt();
                expected.push_back(named + ": the keys are in it");
                std::string picked = "the picker never had the keys";
                testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
                    // The player types once the picker has the keys, and presses Enter on the keyboard.
                    if (!testing::HasTheKeysOnDisplay(picker)) {
                        picker.close();
                        return;
                    }
                    picked.clear();
                    picker.txtFileName->setText(each.File);
                    testing::TypeKey(testing::ReturnKeysym);
                    if (!testing::WaitUntil([&] { return !picker.isVisible(); }))
                        picked = "the picker stayed open";
                });
                each.OpenPicker(window);
                if (!picked.empty()) {
                    seen.push_back(named + ": " + picked);
                    continue;
                }
                seen.push_back(named + (testing::HasTheKeysOnDisplay(window)
                                            ? std::string(": the keys are in it")
                                            : ": " + testing::KeysAt()));
            }
        });
    }
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace rv
