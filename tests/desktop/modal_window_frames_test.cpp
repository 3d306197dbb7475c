// Every modal window and message box of the program as the window manager frames it, under each window
// manager the display tests run under (scripts/run_under_window_manager): a title bar with its caption,
// a close the window manager offers and no minimise or maximise, the keys as it appears, and the
// window manager's close request (its close box, Alt+F4) doing what the window's own close does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/ui/frmSteps.h"
#include "bets/ui/frmSettleBet.h"
#include "game/message_box.h"
#include "kit/ui/frmMsg.h"
#include "support/ui/modal_frame_check.h"
#include "support/ui/program_on_display.h"
#include "support/ui/window_manager.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

using testing::ModalFrameSeen;
using testing::WindowManagerCloseDoes;

struct ModalWindowFrames : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(Desk.ShowTable());
        App.Table.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &App.Table; },
                                    testing::WindowManagerHangMilliseconds));
    }
    void Trigger(QWidget& window, const char* menuItem) { window.findChild<QAction*>(menuItem)->trigger(); }

    // Notes how the window manager frames the modal window, then what its close request does on it (its
    // keys going back to `owner`); a window its close leaves up is left through `leave`. Each of the
    // many windows waits on the window manager for as long as a loaded machine may need: the first
    // wait that ends at its deadline fails the test there, naming the window and what did not come,
    // and every later window is closed without a wait, so that the walk stays far within the test
    // program's time limit.
    void SeeFramed(QWidget& modal, QWidget& owner, const std::function<void(QWidget&)>& leave = {}) {
        // A statistics window goes as it closes.
        const QPointer<QWidget> shown(&modal);
        if (!Stuck) {
            const std::string framed = ModalFrameSeen(modal);
            const std::string closed = testing::NeverCame(framed) ? "" : WindowManagerCloseDoes(modal, owner);
            if (testing::NeverCame(framed) || testing::NeverCame(closed)) {
                Stuck = true;
                ADD_FAILURE() << "the window manager never did what was awaited on the window \""
                              << testing::WindowName(modal) << "\": " << (closed.empty() ? framed : closed)
                              << " (" << testing::KeysAt() << "); the windows after it were closed unseen";
            } else {
                Seen.push_back(framed + "; close request: " + closed);
            }
        }
        if (shown.isNull() || !shown->isVisible())
            return;
        if (leave)
            leave(*shown);
        else if (Stuck)
            testing::CloseLeftOpen(*shown);
    }
    // Notes how the next modal window is framed and what the window manager's close does on it.
    void SeeNextModal(QWidget& owner, const std::function<void(QWidget&)>& leave = {}) {
        testing::WhenModalOpens<QWidget>(
            [this, &owner, leave](QWidget& modal) { SeeFramed(modal, owner, leave); });
    }

    testing::ProgramOnDisplay Desk{"modal-window-frames"};
    Program& App = Desk.App;
    std::vector<std::string> Seen;
    // A wait on the window manager ended at its deadline: the test has failed, naming the window.
    bool Stuck = false;
};

std::string Answered(MessageBoxAnswer answer) {
    switch (answer) {
        case MessageBoxAnswer::Ok:
            return "OK";
        case MessageBoxAnswer::Cancel:
            return "Cancel";
        case MessageBoxAnswer::Yes:
            return "Yes";
        case MessageBoxAnswer::No:
            return "No";
    }
    return "?";
}

void PressNo(QWidget& box) {
    static_cast<frmMsg&>(box).cmdButton[2]->click();
}

TEST_F(ModalWindowFrames, EveryModalWindowIsFramedClosableAndKeyedAndClosesAsItsCloseDoes) {
    std::vector<std::string> answers;
    // The message boxes: one with Cancel, which its close presses; one with only OK; and questions
    // of Yes and No alone, which wait for their answer whatever the close.
    SeeNextModal(App.Table);
    answers.push_back(Answered(
        ShowMessageBox(App.Game,
                       {.Text = "Your current game has not been saved.\r\rDo you want to save it now?",
                        .Title = "Save Game?",
                        .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes})
            .Answer));
    SeeNextModal(App.Table);
    answers.push_back(Answered(
        ShowMessageBox(App.Game, {.Text = "Nothing to print.", .Title = "Print", .Flags = MsgOk}).Answer));
    SeeNextModal(App.Table, PressNo);
    answers.push_back(Answered(
        ShowMessageBox(App.Game, {.Text = "Do you want to restore all payoffs to \rtheir original settings?",
                                  .Title = "Confirm?",
                                  .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo})
            .Answer));
    SeeNextModal(App.Table, PressNo);
    answers.push_back(
        Answered(ShowMessageBox(App.Game, {.Text = "Do you want to stop Hyper-Drive?",
                                           .Title = "Hyper-Drive Active",
                                           .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo})
                     .Answer));
    SeeNextModal(App.Table);
    App.Game.Ports.Dialogs.ShowSystemMessage("Nothing went wrong.", "Last Error",
                                             SystemMessageIcon::Information);
    SeeNextModal(App.Table);
    App.Table.ShowAboutBox();
    SeeNextModal(App.Table);
    answers.push_back(App.Game.Ports.Dialogs.ShowFilePicker("Open Game File", "*.crp") ? "picked"
                                                                                       : "cancelled");
    // The winner dialog's close takes the bet down with its winnings, the first choice.
    SettleDialogRequest winner;
    winner.Caption = "* * * Winner * * *";
    winner.Rows[0] = {"Pass Line bet:", "$10.00"};
    winner.Rows[1] = {"Payoff at 1 to 1:", "$10.00"};
    winner.Buttons = {"&Take Bet and Winnings", "&Same Bet - Take Winnings", "Press 1 &Unit - Add $5 to Bet",
                      "Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet"};
    SeeNextModal(App.Table);
    answers.push_back("choice " + std::to_string(App.Game.Ports.Dialogs.ShowSettleBetDialog(winner).Choice));
    SeeNextModal(App.Table);
    Trigger(App.Table, "mnuConfigure");
    SeeNextModal(App.Table);
    Trigger(App.Table, "mnuHotKeys");
    // The Auto-Bet editor and Steps, each with a statistics window shown modally over it from its
    // Statistics menu: that one's close gives the keys back to it, its own to the table.
    testing::WhenModalOpens<frmAutoBet>([this](frmAutoBet& editor) {
        SeeNextModal(editor);
        Trigger(editor, "mnuFlags");
        SeeFramed(editor, App.Table);
    });
    Trigger(App.Table, "mnuAutoBet");
    testing::WhenModalOpens<frmSteps>([this](frmSteps& steps) {
        SeeNextModal(steps);
        Trigger(steps, "mnuBetStats");
        SeeFramed(steps, App.Table);
    });
    App.Game.Ports.Dialogs.ShowAutoBetStep({"Line #1", "Bet $5 on Pass Line", "Status: placing"});

    if (Stuck)
        return;
    const std::string framed = ": title bar, close, no minimise, keys; close request: ";
    EXPECT_EQ(Seen, (std::vector<std::string>{
                        "Save Game?" + framed + "closed",
                        "Print" + framed + "closed",
                        "Confirm?" + framed + "kept open",
                        "Hyper-Drive Active" + framed + "kept open",
                        "Last Error" + framed + "closed",
                        "About Rolvenna" + framed + "closed",
                        "Open Game File" + framed + "closed",
                        "* * * Winner * * *" + framed + "closed",
                        "Configure" + framed + "closed",
                        "Hot-Keys" + framed + "closed",
                        "Flag Values" + framed + "closed",
                        "Auto-Bet" + framed + "closed",
                        "Bet Results" + framed + "closed",
                        "Auto-Bet Steps" + framed + "closed",
                    }));
    EXPECT_EQ(answers, (std::vector<std::string>{"Cancel", "OK", "No", "No", "cancelled", "choice 0"}));
}

}  // namespace
}  // namespace rv
