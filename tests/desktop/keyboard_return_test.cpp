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

#include "config/ui/frmConfigure.h"
#include "game/message_box.h"
#include "kit/ui/frmMsg.h"
#include "support/ui/program_on_display.h"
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

}  // namespace
}  // namespace rv
