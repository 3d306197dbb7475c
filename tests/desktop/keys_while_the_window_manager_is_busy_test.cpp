// Where the keys go while the window manager is busy (held still, as a machine under load holds it):
// it has given the keyboard to the window under a box, and the box goes before the window manager has
// done what the program asked of it since. Run on a display of its own with a window manager
// (scripts/run_under_window_manager), under openbox and again under metacity.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <string>

#include "game/message_box.h"
#include "kit/ui/frmMsg.h"
#include "kit/ui/x11_input_focus.h"
#include "support/ui/held_window_manager.h"
#include "support/ui/program_on_display.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/window_places.h"

namespace rv {
namespace {

struct KeysWhileTheWindowManagerIsBusy : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(Desk.ShowTable());
        App.Table.activateWindow();
        ASSERT_TRUE(testing::HasTheKeysOnDisplay(App.Table)) << testing::KeysAt();
    }

    // The program names `window` active and the X input focus is in it.
    static bool KeysIn(const QWidget& window) {
        return QTest::qWaitFor(
            [&window] { return QApplication::activeWindow() == &window && HoldsTheInputFocus(window); },
            testing::WindowManagerHangMilliseconds);
    }

    // Once `box` has the keys, holds the window manager still and gives the X input focus to the table
    // under the box, as a busy window manager can: the program hears it and asks for the box's keys
    // again, which waits for the window manager. "" once so; else what came instead, with the box
    // answered and the window manager let go.
    std::string FocusInTheTableUnder(frmMsg& box) {
        const std::string failed = [&]() -> std::string {
            if (!testing::HasTheKeysOnDisplay(box))
                return "the box never had the keys: " + testing::KeysAt();
            Busy.emplace();
            if (!Busy->Held())
                return "no window manager to hold";
            testing::HeardOfWindow table(App.Table);
            testing::HeardOfWindow asking(box);
            testing::GiveTheInputFocusTo(App.Table);
            if (!table.FocusCameIn())
                return "the program never heard the focus come into the table";
            return asking.KeysAskedFor() ? "" : "the program never asked for the box's keys";
        }();
        if (!failed.empty()) {
            box.cmdButton[0]->click();
            Busy.reset();
        }
        return failed;
    }

    testing::ProgramOnDisplay Desk{"keys-while-the-window-manager-is-busy"};
    Program& App = Desk.App;
    std::optional<testing::HeldWindowManager> Busy;
};

// The window manager gives the keyboard to the table under a box; the program asks for it back for
// the box, but the box is answered first. Once it is gone Qt lets go of the active window, late (it
// waits a while for the focus to come into one of the program's windows, and none comes, as the table
// has it already): the table is made active again, so its keys work.
TEST_F(KeysWhileTheWindowManagerIsBusy, TheTableHoldingTheKeysUnderABoxThatGoesTakesThem) {
    std::string seen;
    bool letGo = false;
    testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
        if (!(seen = FocusInTheTableUnder(box)).empty())
            return;
        const QMetaObject::Connection watch =
            QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                             [&letGo](QWindow* focus) { letGo = focus == nullptr; });
        box.cmdButton[0]->click();
        const bool wentLate =
            QTest::qWaitFor([&letGo] { return letGo; }, testing::WindowManagerHangMilliseconds);
        QObject::disconnect(watch);
        seen = !wentLate           ? "Qt never let go of the active window"
               : KeysIn(App.Table) ? "the table has the keys"
                                   : "after Qt let go: " + testing::KeysAt();
        Busy.reset();
    });
    ShowMessageBox(App.Game,
                   {.Text = "Not enough money.", .Title = "Pass Line Bet", .HelpId = 0, .Flags = MsgOk});
    EXPECT_EQ(seen, "the table has the keys");
    EXPECT_TRUE(testing::HasTheKeysOnDisplay(App.Table)) << testing::KeysAt();
}

// Runs the calls queued until now: a call queued for later runs after those queued before it.
bool QueuedCallsRan() {
    bool ran = false;
    QTimer::singleShot(0, qApp, [&ran] { ran = true; });
    return QTest::qWaitFor([&ran] { return ran; }, testing::WindowManagerHangMilliseconds);
}

// The window manager has given the keyboard to the table under a box, and as the box goes the program
// makes another of its windows active before the window manager hears of it (as Qt does when it hears
// its own request for a window's keys). The table, which still holds the X input focus, does not take
// the keys from that window: the player's keys go where the program sent them.
TEST_F(KeysWhileTheWindowManagerIsBusy, AWindowMadeActiveAsTheBoxGoesKeepsTheKeysFromTheTableUnderIt) {
    QWidget* summary = App.Table.Windows().Show(SavedWindow::Summary);
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(summary, testing::WindowManagerHangMilliseconds));
    // The window manager has given the new window the keys, if it gives them, before the box opens.
    ASSERT_TRUE(testing::WindowManagerCaughtUp());
    std::string seen;
    testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
        if (!(seen = FocusInTheTableUnder(box)).empty())
            return;
        box.cmdButton[0]->click();
        QApplication::setActiveWindow(summary);
        seen = !QueuedCallsRan()                            ? "the queued calls never ran"
               : QApplication::activeWindow() == summary    ? "the Summary window has the keys"
               : QApplication::activeWindow() == &App.Table ? "the table took the keys"
                                                            : "the keys are at " + testing::KeysAt();
        Busy.reset();
    });
    ShowMessageBox(App.Game,
                   {.Text = "Not enough money.", .Title = "Pass Line Bet", .HelpId = 0, .Flags = MsgOk});
    EXPECT_EQ(seen, "the Summary window has the keys");
}

}  // namespace
}  // namespace rv
