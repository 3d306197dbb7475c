/*
 * Checks that when a dialog or tool window goes away, the window it was opened from becomes the
 * active one again, so that the player's next key lands there. The fixture builds the program,
 * then shows and activates the table. A modal dialog is answered by a handler set up before the
 * call that opens it, since the dialog has come and gone by the time that call returns. The tool
 * windows are opened and closed with keys instead.
 */
#include "platform/qt/keyboard_return.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "bets/ui/frmAutoPlay.h"
#include "config/ui/frmConfigure.h"
#include "game/message_box.h"
#include "kit/ui/frmMsg.h"
#include "platform/qt/program.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

using testing::WhenModalOpens;

// The program with its own dialogs; only the sounds, the printer and the help viewer are recorded.
struct KeyboardFixture : ::testing::Test {
    KeyboardFixture() {
        // The program is built with default paths, so the data folder is set here, before the
        // table is shown.
        App.Game.Paths.DataFolder = folder.Path();
        App.Table.show();
        App.Table.activateWindow();
    }
    // Activation reaches a window through the window system's events, so it is waited for.
    static bool HasKeyboard(QWidget& window) {
        // Compares addresses, so a dialog in front of the window counts as the keyboard being
        // elsewhere, even when that window owns the dialog.
        return testing::WaitUntil([&window] { return QApplication::activeWindow() == &window; });
    }
    void ShowNotice() {
        ShowMessageBox(App.Game,
                       {.Text = "Not enough money.", .Title = "Pass Line Bet", .HelpId = 0, .Flags = 1});
    }
    void ShowConfigure() { App.Table.findChild<QAction*>("mnuConfigure")->trigger(); }
    int32_t Rolls() const { return App.Game.State.Counters.RollCount[0]; }

    // Declared before the program and so destroyed after it, which keeps the folder in place while
    // the program is torn down. The two references below bind to members of Assembled and must
    // stay after it.
    testing::TempFolder folder{"keyboard-return"};
    testing::RecordedProgram Assembled{GamePaths{}, {.Dialogs = true}};
    testing::RecordingPorts& Recorder = Assembled.Recorder;
    Program& App = Assembled.App;
};

TEST_F(KeyboardFixture, TheTableTakesTheKeyboardBackWhenADialogItOpenedCloses) {
    ASSERT_TRUE(HasKeyboard(App.Table));
    struct Case {
        const char* Name;
        std::function<void()> Open;
    };
    const Case cases[] = {
        {"message box", [this] { ShowNotice(); }},
        {"file picker", [this] { App.Game.Ports.Dialogs.ShowFilePicker("Open Game File", "*.crp"); }},
        {"Configure", [this] { ShowConfigure(); }},
        {"About box", [this] { App.Table.ShowAboutBox(); }},
    };
    for (const Case& c : cases) {
        bool opened = false;
        // The handler takes any QDialog, as the four cases open different classes, and closes it
        // without needing to know its buttons.
        WhenModalOpens<QDialog>([&opened](QDialog& dialog) {
            opened = true;
            dialog.close();
        });
        c.Open();
        EXPECT_TRUE(opened) << c.Name;
        EXPECT_TRUE(HasKeyboard(App.Table)) << c.Name;
    }
}

TEST_F(KeyboardFixture, AMessageBoxOverConfigureGivesTheKeyboardBackToConfigure) {
    ASSERT_TRUE(HasKeyboard(App.Table));
    bool configureHadKeyboard = false;
    // The handler runs while Configure is still open. It sets up the answer to the notice before
    // showing it, then looks at the active window between the closing of the box and that of
    // Configure; later the table would have the keyboard.
    WhenModalOpens<frmConfigure>([&](frmConfigure& configure) {
        WhenModalOpens<frmMsg>([](frmMsg& box) { box.cmdButton[0]->click(); });
        ShowNotice();
        configureHadKeyboard = HasKeyboard(configure);
        configure.close();
    });
    ShowConfigure();
    EXPECT_TRUE(configureHadKeyboard);
    EXPECT_TRUE(HasKeyboard(App.Table));
}

TEST_F(KeyboardFixture, TheTableTakesTheKeyboardBackWhenAWindowOpenedFromItGoesAway) {
    ASSERT_TRUE(HasKeyboard(App.Table));
    struct Case {
        const char* Name;
        Qt::Key Open;  // on the table
        const char* Window;
        Qt::Key Close;  // in the window
    };
    const Case cases[] = {
        {"the pad, hidden with F12", Qt::Key_F12, "frmRYON", Qt::Key_F12},
        {"Auto-Play, closed with Escape", Qt::Key_F3, "frmAutoPlay", Qt::Key_Escape},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(testing::PressKeyIn(App.Table, c.Open)) << c.Name;
        // Closing may delete the window, and a QPointer then turns null where a plain pointer
        // would dangle in the visibility check below.
        const QPointer<QWidget> window = App.Table.findChild<QWidget*>(c.Window);
        ASSERT_FALSE(window.isNull()) << c.Name;
        ASSERT_TRUE(testing::PressKeyIn(*window, c.Close)) << c.Name;
        EXPECT_TRUE(window.isNull() || !window->isVisible()) << c.Name;
        EXPECT_TRUE(HasKeyboard(App.Table)) << c.Name;
        // The player's next key reaches the table: F2 rolls the dice.
        const int32_t rolls = Rolls();
        // Sent to whichever window is active, not to the table by name, so a lost keyboard shows
        // up as a missing roll. The count is read anew for each case: if the pad's case takes it
        // from 0 to 1, Auto-Play's must take it from 1 to 2.
        EXPECT_TRUE(testing::PressKeyWhereTheKeyboardIs(Qt::Key_F2)) << c.Name;
        EXPECT_EQ(Rolls(), rolls + 1) << c.Name;
    }
}

TEST_F(KeyboardFixture, AMessageBoxOverAToolWindowGivesTheKeyboardBackToThatWindow) {
    ASSERT_TRUE(testing::PressKeyIn(App.Table, Qt::Key_F3));
    auto* autoPlay = App.Table.findChild<frmAutoPlay*>();
    ASSERT_NE(autoPlay, nullptr);
    ASSERT_TRUE(HasKeyboard(*autoPlay));
    bool asked = false;
    WhenModalOpens<frmMsg>([&asked](frmMsg& box) {
        asked = true;
        box.cmdButton[2]->click();  // No
    });
    // The click raises the question, which the handler above answers before the click returns.
    QTest::mouseClick(autoPlay->chkAutoTakeFullOdds, Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(HasKeyboard(*autoPlay));
}

}  // namespace
}  // namespace rv
