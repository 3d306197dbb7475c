// Every drop-down list of the game's windows, on a display whose window manager frames them: a click on
// the box opens the list below it with its row limit, and a second click on the box closes the list
// without a pick. Where a style lays the open list over its box, this shows only on such a display.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "autobet/ui/frmHotKeys.h"
#include "bets/ui/frmAutoPlay.h"
#include "common/ui/frmFile.h"
#include "config/configure_checks.h"
#include "config/ui/frmConfigure.h"
#include "kit/ui/drop_down_list.h"
#include "support/ui/drop_down_check.h"
#include "support/ui/program_on_display.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

namespace rv {
namespace {

// The program with its own dialogs (the file picker among them), its files in a folder of the test's
// own, its table on the screen.
struct DropDownListsOnDisplay : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(Desk.ShowTable()); }

    // Every list the window shows now that has not been tried yet: one of the program's drop-down
    // lists, and the player's two clicks on its box open and close it. The names of the lists tried
    // are added to `tried`.
    static void TryTheShownLists(QWidget& window, std::set<QString>& tried) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::HangMilliseconds));
        for (QComboBox* list : window.findChildren<QComboBox*>()) {
            if (!list->isVisible() || !tried.insert(list->objectName()).second)
                continue;
            EXPECT_NE(qobject_cast<DropDownList*>(list), nullptr) << list->objectName().toStdString();
            EXPECT_EQ(testing::SecondClickClosesTheList(*list), "");
        }
    }
    // Opens a modal window from the table's menu, tries its lists in `steps`, and closes it.
    template <typename Window>
    void InModalWindow(const char* entry, std::function<void(Window&)> steps) {
        bool opened = false;
        testing::WhenModalOpens<Window>([&](Window& window) {
            opened = true;
            steps(window);
            window.close();
        });
        App.Table.findChild<QAction*>(entry)->trigger();
        EXPECT_TRUE(opened) << entry;
    }

    testing::ProgramOnDisplay Desk{"drop-down-lists"};
    Program& App = Desk.App;
};

TEST_F(DropDownListsOnDisplay, TheStatisticsAndLogWindowsLists) {
    for (auto [window, list] :
         {std::pair{SavedWindow::RollFreqs, "cmbFreqNum"}, std::pair{SavedWindow::GamesLog, "cmbView"}}) {
        QWidget* shown = App.Table.Windows().Show(window);
        ASSERT_NE(shown, nullptr) << list;
        std::set<QString> tried;
        TryTheShownLists(*shown, tried);
        EXPECT_EQ(tried, std::set<QString>{list});
        shown->close();
    }
}

TEST_F(DropDownListsOnDisplay, TheHotKeysKeyBox) {
    std::set<QString> tried;
    InModalWindow<frmHotKeys>("mnuHotKeys", [&](frmHotKeys& window) { TryTheShownLists(window, tried); });
    EXPECT_EQ(tried, std::set<QString>{"cmbKey"});
}

TEST_F(DropDownListsOnDisplay, EveryTabOfConfigure) {
    std::set<QString> tried;
    InModalWindow<frmConfigure>("mnuConfigure", [&](frmConfigure& window) {
        for (int tab = 0; tab < ConfigureTabCount; ++tab) {
            App.Game.State.Settings.ConfigureTab = tab;
            window.ShowConfigTab();
            TryTheShownLists(window, tried);
        }
        EXPECT_EQ(tried.size(), static_cast<size_t>(window.findChildren<QComboBox*>().size()));
    });
    EXPECT_EQ(tried, (std::set<QString>{"cmbOddsCalcMethod", "cmbRoundBuyVig", "cmbRoundLayVig",
                                        "cmbStickPerson", "cmbDiceSound", "cmbChipSound", "cmbWinSound",
                                        "cmbRollsPerTime", "cmbRNG"}));
}

TEST_F(DropDownListsOnDisplay, TheAutoPlayBiasLists) {
    App.Table.findChild<QAction*>("mnuAutoPlay")->trigger();
    QPointer<frmAutoPlay> window;
    ASSERT_TRUE(testing::WaitUntil([&] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (auto* autoPlay = qobject_cast<frmAutoPlay*>(shown);
                autoPlay != nullptr && autoPlay->isVisible())
                window = autoPlay;
        }
        return window != nullptr;
    }));
    std::set<QString> tried;
    TryTheShownLists(*window, tried);
    EXPECT_EQ(tried, (std::set<QString>{"cmbLayBias", "cmbPlaceBias", "cmbDoBias", "cmbDontBias"}));
    window->close();
}

TEST_F(DropDownListsOnDisplay, TheFilePickersDriveList) {
    std::set<QString> tried;
    InModalWindow<frmFile>("mnuOpen", [&](frmFile& window) { TryTheShownLists(window, tried); });
    EXPECT_EQ(tried, std::set<QString>{"drvDrive"});
}

}  // namespace
}  // namespace rv
