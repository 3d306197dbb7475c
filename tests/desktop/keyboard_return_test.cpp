// The keyboard goes back to the window the player worked in when a window of the program hides or
// closes, with the X server's own focus. A window manager gives the focus back by itself, so these tests
// run on a display without one (scripts/run_under_window_manager --without-window-manager), where only
// the program gives it back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <string>
#include <vector>

#include "common/ui/frmAbout.h"
#include "config/ui/frmConfigure.h"
#include "game/message_box.h"
#include "kit/ui/frmMsg.h"
#include "support/temp_folder.h"
#include "support/ui/program_on_display.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

using testing::WhenModalOpens;

// The program with its own dialogs, its table on the screen.
struct KeyboardReturnOnDisplay : ::testing::Test {
    KeyboardReturnOnDisplay() {
        App.Table.show();
        App.Table.activateWindow();
    }
    // The window system tells a window it has the keyboard through its events, so it is waited for.
    static bool HasKeyboard(QWidget& window) {
        return testing::WaitUntil([&window] { return QApplication::activeWindow() == &window; });
    }

    testing::ProgramOnDisplay Desk{"keyboard-return-display"};
    Program& App = Desk.App;
};

TEST_F(KeyboardReturnOnDisplay, TheTableTakesTheKeyboardBackWhenThePadItOpenedHides) {
    ASSERT_TRUE(HasKeyboard(App.Table));
    ASSERT_TRUE(testing::PressKeyIn(App.Table, Qt::Key_F12));
    const QPointer<QWidget> pad = App.Table.findChild<QWidget*>("frmRYON");
    ASSERT_FALSE(pad.isNull());
    ASSERT_TRUE(HasKeyboard(*pad));
    ASSERT_TRUE(testing::PressKeyIn(*pad, Qt::Key_F12));
    EXPECT_TRUE(pad.isNull() || !pad->isVisible());
    EXPECT_TRUE(HasKeyboard(App.Table));
}

TEST_F(KeyboardReturnOnDisplay, AMessageBoxOverConfigureGivesTheKeyboardBackToConfigure) {
    ASSERT_TRUE(HasKeyboard(App.Table));
    bool configureHadKeyboard = false;
    WhenModalOpens<frmConfigure>([&](frmConfigure& configure) {
        if (!HasKeyboard(configure)) {
            configure.close();
            return;
        }
        WhenModalOpens<frmMsg>([](frmMsg& box) {
            if (HasKeyboard(box))
                box.cmdButton[0]->click();
            else
                box.close();
        });
        ShowMessageBox(App.Game,
                       {.Text = "Not enough money.", .Title = "Pass Line Bet", .HelpId = 0, .Flags = MsgOk});
        configureHadKeyboard = HasKeyboard(configure);
        configure.close();
    });
    App.Table.findChild<QAction*>("mnuConfigure")->trigger();
    EXPECT_TRUE(configureHadKeyboard);
    EXPECT_TRUE(HasKeyboard(App.Table));
}

// Start-up as `main` runs it on a display without a window manager: the table is shown, then the
// splash over it and a box about the damaged game file, which the player closes and answers. Nothing but
// the program gives the keyboard to a window there: once start-up is over the table has it, and F2
// there rolls the dice.
TEST(KeysAfterStartUpWithoutWindowManager, TheTableHasTheKeysOnceStartUpIsOver) {
    testing::TempFolder folder("keys-after-start-up-bare");
    std::ofstream(folder / "default.crp") << "not a game file";
    testing::RecordedProgram program(GamePaths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()},
                                     {.Dialogs = true});
    std::vector<std::string> asked;
    QTimer player;
    player.setInterval(5);
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<frmMsg*>(modal); box != nullptr && box->isVisible()) {
            asked.push_back(box->windowTitle().toStdString());
            box->cmdButton[0]->click();
        } else if (auto* splash = qobject_cast<frmAbout*>(modal); splash != nullptr && splash->isVisible()) {
            splash->accept();
        }
    });
    player.start();
    ASSERT_TRUE(program.App.Start());
    player.stop();
    ASSERT_EQ(asked, std::vector<std::string>{"Unable to Open Rolvenna Game File"});
    ASSERT_TRUE(testing::WaitUntil([&] { return QApplication::activeWindow() == &program.Table; }))
        << "the keys are with "
        << (QApplication::activeWindow() != nullptr
                ? QApplication::activeWindow()->windowTitle().toStdString()
                : std::string("no window"));
    const int32_t rolls = program.State.Counters.RollCount[0];
    ASSERT_TRUE(testing::PressKeyWhereTheKeyboardIs(Qt::Key_F2));
    EXPECT_TRUE(testing::WaitUntil([&] { return program.State.Counters.RollCount[0] == rolls + 1; }));
    program.State.Roll.GameModified = false;
    program.Table.close();
}

}  // namespace
}  // namespace rv
