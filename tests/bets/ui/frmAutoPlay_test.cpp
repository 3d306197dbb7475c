/*
 * Drives the Auto-Play window with real clicks, keys and focus changes, and checks both what it
 * shows and what it writes into the game's Auto-Play state. The first fixture opens the window
 * alone on a test game whose message boxes, help and table calls are recorded, with answers to
 * questions queued in advance. The second builds the whole program and opens the window from the
 * table's menu, for what needs the table, a running series of rolls or real message boxes. State
 * set before opening tests what the window reads; clicks after opening test what it writes. Tests
 * that depend on keyboard focus make the window active first, as Qt gives focus only inside the
 * active window.
 */
#include "bets/ui/frmAutoPlay.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>
#include <tuple>

#include "kit/ui/frmMsg.h"
#include "platform/qt/program.h"
#include "support/recording_ports.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// The amount boxes signal their meaning by this colour alone: red for a decrease, blue for an
// increase, black at 0.
QColor TextColour(const QWidget* box) {
    return box->palette().color(QPalette::Text);
}

// A window on a bare test game, without the table. Members are destroyed in reverse order, so the
// window goes before the refresh object and the game it was built on.
struct AutoPlayWindow : ::testing::Test {
    testing::TestGame t;
    GameState& State() { return t.Game.State; }
    AutoPlayState& AutoPlay() { return t.Game.State.AutoPlay; }
    StatisticsRefresh refresh{nullptr};
    std::unique_ptr<frmAutoPlay> window;

    frmAutoPlay& Open() {
        window = std::make_unique<frmAutoPlay>(t.Game, refresh, nullptr);
        // The unique_ptr owns the window. If closing deleted it as well, the tests that close it
        // and then look at it would touch a dead object, and the pointer would delete it twice.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return *window;
    }
    // Replaces a box's text as the player would: everything selected, then typed over.
    static void TypeOver(QLineEdit* box, const char* text) {
        box->setFocus();
        // Selecting everything first makes the first key replace the old text, while each key
        // still passes the box's own checks, which setText would not exercise in the same way.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Finds a line by the bet number kept in its user data, so the tests depend neither on the
    // order of the list nor on its text. Call it only after Open; it gives null for a bet that has
    // no line.
    QListWidgetItem* ComeOutLine(int32_t bet) {
        for (int i = 0; i < window->lstWorkOnComeOut->count(); ++i) {
            QListWidgetItem* line = window->lstWorkOnComeOut->item(i);
            if (line->data(Qt::UserRole).toInt() == bet)
                return line;
        }
        return nullptr;
    }
};

// Filling the controls from the state must not act like a click. A run is set to stand at 40 of
// 100 rolls, exactly the case in which ticking Auto-Roll asks whether to resume, so a question or
// a changed count here would show that opening the window triggered the handlers.
TEST_F(AutoPlayWindow, OpeningShowsTheOptionsAndAsksNothing) {
    AutoPlay().AutoRollOn = true;
    AutoPlay().AutoRollCount = 100;
    AutoPlay().AutoRollsLeft = 40;
    AutoPlay().AutoRollDelay = 3;
    AutoPlay().AutoTakeFullOddsOn = true;
    AutoPlay().WinningBetsHandling = 5;
    AutoPlay().PlaceBias = AdjustBias::Decrease;
    AutoPlay().AutoStopOn[4] = true;
    // A rule holds operator, amount and unit code, here "-", 5 and "$5 Units". Rules are stored
    // from number 5 on, and the window's four rows are rules 9 to 12, so row 0 is index 4 and row
    // 3 is index 7.
    AutoPlay().ModifyRules[9 - 5] = {1, 5_m, 3};
    AutoPlay().ModifyRules[11 - 5] = {0, 25_m, 1};  // a percentage no " Bet:" row offers
    frmAutoPlay& w = Open();

    EXPECT_EQ(w.windowTitle(), "Auto-Play");
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(AutoPlay().AutoRollsLeft, 40);
    EXPECT_EQ(AutoPlay().AutoRollCount, 100);
    EXPECT_TRUE(w.chkAutoRollDice->isChecked());
    EXPECT_TRUE(w.chkAutoTakeFullOdds->isChecked());
    EXPECT_EQ(w.txtNumAutoRolls->text(), "100");
    EXPECT_EQ(w.lblAutoRollsRemaining->text(), "40");
    // Blue while rolls are left; the label turns black at 0.
    EXPECT_EQ(w.lblAutoRollsRemaining->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(w.txtDelayRoll->text(), "3");
    EXPECT_TRUE(w.optHandleWinningBets[5]->isChecked());
    EXPECT_TRUE(w.optHandleLosingBets[1]->isChecked());
    EXPECT_TRUE(w.optAutoAdjustBetAmounts[2]->isChecked());
    EXPECT_EQ(w.cmbPlaceBias->currentText(), "Place bets bias: decrease");
    EXPECT_EQ(w.cmbDoBias->currentText(), "\"Do\" odds bias: nearest");
    EXPECT_TRUE(w.listAutoStop->item(4)->isSelected());
    EXPECT_EQ(w.listAutoStop->selectedItems().size(), 1);
    EXPECT_EQ(w.cmdMathOperator[0]->text(), "-");
    EXPECT_EQ(w.txtModifyAmount[0]->text(), "5");
    EXPECT_EQ(TextColour(w.txtModifyAmount[0]), QColor(255, 0, 0));
    EXPECT_EQ(w.cmdUnits[0]->text(), "$5 Units");
    EXPECT_EQ(w.cmdUnits[1]->text(), "$");
    EXPECT_EQ(w.cmdUnits[2]->text(), "$1 Units");
    // Opening the window corrects the state and not just the caption: the percent code 1 has
    // become 2, "$1 Units", while the amount of 25 is kept.
    EXPECT_EQ(AutoPlay().ModifyRules[11 - 5].UnitCode, 2);
    EXPECT_EQ(AutoPlay().ModifyRules[11 - 5].Amount, 25_m);
    EXPECT_EQ(ComeOutLine(1)->text(), "Lay 4 - Yes");
    EXPECT_EQ(ComeOutLine(33)->text(), "Place 6 - No");
    EXPECT_EQ(w.lstWorkOnComeOut->count(), 65);
    EXPECT_FALSE(w.ComeOutExpanded());
    // The folded height; the list is inside the panel and hidden until it opens.
    EXPECT_EQ(w.picWorkOnComeout->height(), 46);
    EXPECT_FALSE(w.lstWorkOnComeOut->isVisible());
    testing::SaveScreenshot(w, "frmAutoPlay");

    w.mnuHelp->trigger();
    EXPECT_EQ(t.Recorder.HelpTopics, std::vector<int32_t>{215});
}

// Each key takes effect at once, without leaving the box. A count above 100,000,000 is cut to that
// figure in the box as well as in the state, and a new count also resets the rolls left.
TEST_F(AutoPlayWindow, RollCountAndDelay) {
    frmAutoPlay& w = Open();
    TypeOver(w.txtNumAutoRolls, "999999999");
    EXPECT_EQ(w.txtNumAutoRolls->text(), "100000000");
    EXPECT_EQ(AutoPlay().AutoRollCount, 100'000'000);
    EXPECT_EQ(AutoPlay().AutoRollsLeft, 100'000'000);
    EXPECT_EQ(w.lblAutoRollsRemaining->text(), "100000000");
    EXPECT_EQ(TextColour(w.txtNumAutoRolls), QColor(0, 0, 255));

    TypeOver(w.txtNumAutoRolls, "12x5");  // the letter is refused
    EXPECT_EQ(AutoPlay().AutoRollCount, 125);
    // An empty box counts as 0, and both the box and the label go black.
    w.txtNumAutoRolls->clear();
    EXPECT_EQ(AutoPlay().AutoRollCount, 0);
    EXPECT_EQ(w.lblAutoRollsRemaining->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(TextColour(w.txtNumAutoRolls), QColor(0, 0, 0));

    TypeOver(w.txtDelayRoll, "7");
    EXPECT_EQ(AutoPlay().AutoRollDelay, 7);
    TypeOver(w.txtDelayRoll, "123");  // two characters at most
    EXPECT_EQ(w.txtDelayRoll->text(), "12");
    EXPECT_EQ(AutoPlay().AutoRollDelay, 12);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

// The delay is kept in whole seconds: leaving the box shows the whole number a fraction typed there
// became, never a cut-off "0.".
TEST_F(AutoPlayWindow, LeavingTheDelayShowsTheWholeSecondsInForce) {
    // The correction happens when the box loses focus, so the window has to be active for the move
    // to the other box to count.
    frmAutoPlay& w = Open();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    struct Entry {
        const char* Typed;
        const char* Kept;  // two characters at most
        const char* Shown;
        int32_t Delay;
    };
    // The length limit of two characters acts before the value is read: "0.3" is kept as "0." and
    // gives 0, ".6" fits and rounds up to 1, and "5." gives 5.
    for (const Entry& entry :
         {Entry{"0.3", "0.", "0", 0}, Entry{".6", ".6", "1", 1}, Entry{"5.", "5.", "5", 5}}) {
        SCOPED_TRACE(entry.Typed);
        TypeOver(w.txtDelayRoll, entry.Typed);
        EXPECT_EQ(w.txtDelayRoll->text(), entry.Kept);
        w.txtNumAutoRolls->setFocus();
        EXPECT_EQ(w.txtDelayRoll->text(), entry.Shown);
        EXPECT_EQ(AutoPlay().AutoRollDelay, entry.Delay);
    }
}

// Resuming is offered only when rolls are left from an earlier run. Yes goes on with the 40, No
// starts over at 100.
TEST_F(AutoPlayWindow, AutoRollAsksToResumeTheCount) {
    AutoPlay().AutoRollCount = 100;
    AutoPlay().AutoRollsLeft = 40;
    frmAutoPlay& w = Open();
    // Answers are queued before the click, because the question is asked and answered while the
    // click is being handled.
    t.Recorder.Answer(1);  // Yes
    w.chkAutoRollDice->click();
    EXPECT_TRUE(AutoPlay().AutoRollOn);
    EXPECT_EQ(AutoPlay().AutoRollsLeft, 40);
    EXPECT_EQ(w.lblAutoRollsRemaining->text(), "40");
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Roll");

    w.chkAutoRollDice->click();
    EXPECT_FALSE(AutoPlay().AutoRollOn);
    t.Recorder.Answer(2);  // No
    w.chkAutoRollDice->click();
    EXPECT_EQ(AutoPlay().AutoRollsLeft, 100);
    EXPECT_EQ(w.lblAutoRollsRemaining->text(), "100");
    // Two boxes for three clicks: switching Auto-Roll off asks nothing.
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 2u);
}

// Going to manual changes no bet, but switching a correction on applies it at once: the 10 on
// Place 6, which pays 7 to 6, becomes 12, whose payoff is a whole 14, and the table is redrawn.
TEST_F(AutoPlayWindow, ManualAdjustmentDisablesTheBiasListsAndLeavesTheBets) {
    State().Bets.BetAmount.Set(0, 1000_m);
    State().Bets.BetAmount.Set(33, 10_m);
    frmAutoPlay& w = Open();
    w.optAutoAdjustBetAmounts[0]->click();
    EXPECT_EQ(AutoPlay().AutoAdjustBetAmounts, AutoAdjustMode::Manual);
    for (QComboBox* list : {w.cmbLayBias, w.cmbPlaceBias, w.cmbDoBias, w.cmbDontBias})
        EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(State().Bets.BetAmount[33], 10_m);
    EXPECT_TRUE(t.Recorder.TableCalls.empty());

    w.optAutoAdjustBetAmounts[1]->click();
    EXPECT_EQ(AutoPlay().AutoAdjustBetAmounts, AutoAdjustMode::MinorCorrection);
    for (QComboBox* list : {w.cmbLayBias, w.cmbPlaceBias, w.cmbDoBias, w.cmbDontBias})
        EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(State().Bets.BetAmount[33], 12_m);
    EXPECT_EQ(t.Recorder.TableCalls.back(), "RedrawTable");

    // Qt sends this signal only for a choice made by the user, not when code sets the index, so
    // the test sends it itself to stand for the player. Entry 2 is "decrease".
    w.cmbLayBias->activated(2);  // the player's choice in the list
    EXPECT_EQ(AutoPlay().LayBias, AdjustBias::Decrease);
}

// The option's index is the handling code stored in the state, separately for winning and losing
// bets.
TEST_F(AutoPlayWindow, HandlingOptionsAndRuleControls) {
    frmAutoPlay& w = Open();
    w.optHandleWinningBets[6]->click();
    w.optHandleLosingBets[7]->click();
    EXPECT_EQ(AutoPlay().WinningBetsHandling, 6);
    EXPECT_EQ(AutoPlay().LosingBetsHandling, 7);

    // The losing " Same Bet:" amount: red with "-", blue with "+", black at 0.
    QLineEdit* losing = w.txtModifyAmount[1];
    TypeOver(losing, "5");
    EXPECT_EQ(AutoPlay().ModifyRules[10 - 5].Amount, 5_m);
    EXPECT_EQ(TextColour(losing), QColor(0, 0, 255));
    // The operator button flips between "+" and "-" and recolours the amount beside it without
    // touching its value.
    w.cmdMathOperator[1]->click();
    EXPECT_EQ(w.cmdMathOperator[1]->text(), "-");
    EXPECT_EQ(AutoPlay().ModifyRules[10 - 5].Operator, 1);
    EXPECT_EQ(TextColour(losing), QColor(255, 0, 0));
    // Two clicks lead back to "-", so the single Enter that follows must end on "+".
    for (int i = 0; i < 2; ++i)
        w.cmdMathOperator[1]->click();
    // Enter on the focused button presses it, as Space does.
    w.cmdMathOperator[1]->setFocus();
    QTest::keyClick(w.cmdMathOperator[1], Qt::Key_Return);
    EXPECT_EQ(w.cmdMathOperator[1]->text(), "+");
    EXPECT_EQ(TextColour(losing), QColor(0, 0, 255));
    // At 0 the operator makes no difference, so the colour is black whatever the button says.
    TypeOver(losing, "0");
    EXPECT_EQ(TextColour(losing), QColor(0, 0, 0));
    // The last 5 would be a third decimal and is refused, which leaves 2.50.
    TypeOver(losing, "2.505");  // two decimals at most
    EXPECT_EQ(AutoPlay().ModifyRules[10 - 5].Amount, 2.5_m);

    // The unit buttons: " Same Bet:" offers percent, " Bet:" passes over it.
    QStringList sameBet, bet;
    // Seven clicks go once round the seven units of the " Same Bet:" row and end on "$", where it
    // started. The " Bet:" row has only six, so its seventh click is already the first of the next
    // round.
    for (int i = 0; i < 7; ++i) {
        w.cmdUnits[1]->click();
        sameBet << w.cmdUnits[1]->text();
        w.cmdUnits[3]->click();
        bet << w.cmdUnits[3]->text();
    }
    EXPECT_EQ(sameBet,
              QStringList({"%", "$1 Units", "$5 Units", "$25 Units", "$100 Units", "$500 Units", "$"}));
    EXPECT_EQ(
        bet, QStringList({"$1 Units", "$5 Units", "$25 Units", "$100 Units", "$500 Units", "$", "$1 Units"}));
    // The unit codes follow the order of the buttons: 0 is "$", 1 is "%" and 2 is "$1 Units". A "
    // Bet:" row therefore jumps from 0 to 2.
    EXPECT_EQ(AutoPlay().ModifyRules[12 - 5].UnitCode, 2);
    EXPECT_EQ(AutoPlay().ModifyRules[10 - 5].UnitCode, 0);
}

TEST_F(AutoPlayWindow, CheckBoxesAndStopList) {
    frmAutoPlay& w = Open();
    w.chkAutoRemovePlaceBets->click();
    EXPECT_TRUE(AutoPlay().AutoRemovePlaceBetsOn);
    // No answers only the question asked along with the option; the option itself still goes on.
    t.Recorder.Answer(2);
    w.chkAutoLayFullOdds->click();
    EXPECT_TRUE(AutoPlay().AutoLayFullOddsOn);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Auto-Lay Full Odds");
    w.chkAutoArrangeChips->click();
    EXPECT_TRUE(AutoPlay().AutoArrangeChipsOn);

    for (int line : {9, 0}) {
        QListWidgetItem* item = w.listAutoStop->item(line);
        // A list line is not a widget of its own, so the click goes to the viewport at the middle
        // of the line's rectangle.
        QTest::mouseClick(w.listAutoStop->viewport(), Qt::LeftButton, {},
                          w.listAutoStop->visualItemRect(item).center());
    }
    // Checks every stop condition, so that a click that also set a neighbouring one would fail.
    for (int i = 0; i < AutoStopItems; ++i)
        EXPECT_EQ(AutoPlay().AutoStopOn[static_cast<size_t>(i)], i == 9 || i == 0) << i;
}

// Follows the come-out panel through its whole life in one window: opening, setting lines by
// button and by double-click, restoring the defaults, and then each way of folding it. The steps
// depend on the states left by the earlier ones.
TEST_F(AutoPlayWindow, ComeOutPanel) {
    frmAutoPlay& w = Open();
    QApplication::setActiveWindow(&w);
    QTest::mouseClick(w.picWorkOnComeout, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_TRUE(w.ComeOutExpanded());
    EXPECT_EQ(w.picWorkOnComeout->height(), 409);
    EXPECT_TRUE(w.lstWorkOnComeOut->isVisible());
    EXPECT_TRUE(w.cmdComeOutSelectAll->isVisible());

    QListWidget* list = w.lstWorkOnComeOut;
    list->clearSelection();
    ComeOutLine(33)->setSelected(true);  // Place 6, off by default
    ComeOutLine(1)->setSelected(true);   // Lay 4, on by default
    // Yes and No set the selected lines to a fixed answer and do not flip them, so Lay 4, which
    // already says Yes, stays at Yes.
    w.cmdComeOutYes->click();
    EXPECT_EQ(ComeOutLine(33)->text(), "Place 6 - Yes");
    EXPECT_EQ(ComeOutLine(1)->text(), "Lay 4 - Yes");
    EXPECT_EQ(State().Bets.ComeOutWorkingState[33], WorkingState::Working);
    // The come-out choice also takes effect on the bet's present state, not just on the next
    // come-out; no point is set in this test.
    EXPECT_EQ(State().Bets.BetWorkingState[33], WorkingState::Working);
    w.cmdComeOutNo->click();
    EXPECT_EQ(ComeOutLine(33)->text(), "Place 6 - No");
    EXPECT_EQ(ComeOutLine(1)->text(), "Lay 4 - No");
    EXPECT_EQ(State().Bets.ComeOutWorkingState[1], WorkingState::NotWorking);

    // A double-click turns each selected line over.
    list->clearSelection();
    ComeOutLine(1)->setSelected(true);
    ComeOutLine(49)->setSelected(true);  // the Field, on by default
    // The signal names only the line under the pointer, yet the Field has to turn as well, because
    // the handler works on the whole selection.
    list->itemDoubleClicked(ComeOutLine(1));
    EXPECT_EQ(ComeOutLine(1)->text(), "Lay 4 - Yes");
    EXPECT_EQ(ComeOutLine(49)->text(), "Field - No");
    EXPECT_EQ(State().Bets.ComeOutWorkingState[49], WorkingState::NotWorking);

    w.cmdComeOutSelectAll->click();
    EXPECT_EQ(list->selectedItems().size(), 65);
    list->clearSelection();
    ComeOutLine(1)->setSelected(true);
    // Only Lay 4 is selected here, but the Field and Place 6 must return to their defaults too.
    w.cmdComeOutDefault->click();  // every bet, every line
    EXPECT_EQ(ComeOutLine(49)->text(), "Field - Yes");
    EXPECT_EQ(ComeOutLine(33)->text(), "Place 6 - No");
    // A newly made BetsState holds the defaults, so this compares all the bets and not just the
    // two lines looked at above.
    EXPECT_EQ(State().Bets.ComeOutWorkingState, BetsState().ComeOutWorkingState);
    testing::SaveScreenshot(w, "frmAutoPlay_come_out_open");

    // Space on the panel closes it; a click on the arrow opens it again; a click on the window closes it.
    w.picWorkOnComeout->setFocus();
    QTest::keyClick(w.picWorkOnComeout, Qt::Key_Space);
    EXPECT_FALSE(w.ComeOutExpanded());
    // Folding by key must not lose the keyboard focus, or the keys that follow would go elsewhere.
    EXPECT_TRUE(w.picWorkOnComeout->hasFocus());
    testing::SaveScreenshot(w, "frmAutoPlay_come_out_focused");
    // Alt+Down opens and Alt+Up folds, as in a combo box.
    QTest::keyClick(w.picWorkOnComeout, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(w.ComeOutExpanded());
    QTest::keyClick(w.picWorkOnComeout, Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(w.ComeOutExpanded());
    QTest::mouseClick(w.imgWorkOnComeOutArrow, Qt::LeftButton);
    EXPECT_TRUE(w.ComeOutExpanded());
    // A corner of the window with no control under it, so the window itself receives the click.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() - 3, w.height() - 3));
    EXPECT_FALSE(w.ComeOutExpanded());

    // Escape folds the open list first, and then closes the window.
    QTest::mouseClick(w.imgWorkOnComeOutArrow, Qt::LeftButton);
    w.lstWorkOnComeOut->setFocus();
    // The key goes to the list inside the panel, and only the panel may react to it. The second
    // Escape, sent with the panel folded, closes the window.
    QTest::keyClick(w.lstWorkOnComeOut, Qt::Key_Escape);
    EXPECT_FALSE(w.ComeOutExpanded());
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// The test is whether the focus leaves the panel, not the list: moving from the list to the Yes
// button beside it keeps the panel open, and moving to the delay box folds it.
TEST_F(AutoPlayWindow, TheComeOutPanelClosesWhenTheFocusMovesOn) {
    frmAutoPlay& w = Open();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    w.SetComeOutExpanded(true);
    w.lstWorkOnComeOut->setFocus();
    w.cmdComeOutYes->setFocus();
    EXPECT_TRUE(w.ComeOutExpanded());
    w.txtDelayRoll->setFocus();
    EXPECT_FALSE(w.ComeOutExpanded());
}

// A window manager may draw minimise and maximise boxes the window does not ask for: it stays in view
// at its size, since once minimised out of sight "Auto-&Play ..." could not bring it back.
TEST_F(AutoPlayWindow, StaysInViewWhenAskedToMinimiseOrMaximise) {
    // The helper returns a description of what went wrong, so an empty string means the window
    // kept its state.
    EXPECT_EQ(testing::LeavesItsNormalState(Open()), "");
}

// Uses ShowAutoPlayWindow instead of the fixture's Open, so this window owns itself and is deleted
// on closing. The QPointer handed in is what makes the second call find the first window, and it
// turns null by itself once the window is gone.
TEST_F(AutoPlayWindow, ShowingTheWindowMarksTheGameModified) {
    QPointer<frmAutoPlay> kept;
    frmAutoPlay& w = ShowAutoPlayWindow(t.Game, refresh, kept, nullptr);
    EXPECT_TRUE(State().Roll.GameModified);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(&ShowAutoPlayWindow(t.Game, refresh, kept, nullptr), &w);  // one window
    // No wait cursor may be left behind after the window has been shown.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A second pointer, so that the deletion is proved by the object itself and not by kept merely
    // having been reset.
    const QPointer<frmAutoPlay> shown(&w);
    w.close();
    // Deletion on close is only posted, and no event loop runs in this test, so the pending delete
    // has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());  // released when closed
    EXPECT_TRUE(kept.isNull());
}

// The window opened from the table with F3, in the program as main builds it, whose message boxes
// are the real windows; sounds, events and time are the recorder's.
struct AutoPlayAtTheTable : ::testing::Test {
    testing::RecordedProgram Assembled{GamePaths{}, {.Dialogs = true}, testing::RecordedTime::Recorded};
    testing::RecordingPorts& Recorder = Assembled.Recorder;
    Program& App = Assembled.App;
    // The type is written with its namespace because the member takes the same name. These
    // references point into Assembled, which therefore has to be declared first.
    rv::Game& Game = App.Game;
    AutoPlayState& AutoPlay = Game.State.AutoPlay;
    frmCrapTable& Table = App.Table;

    void SetUp() override { Table.show(); }
    // The table's "Auto-&Play ..." (F3).
    frmAutoPlay* OpenFromTheTable() {
        // Goes through the menu action, so that the window gets the table as its parent, just as
        // in play. The result is null if no window was opened, which the callers check before they
        // use it.
        Table.findChild<QAction*>("mnuAutoPlay")->trigger();
        auto* window = Table.findChild<frmAutoPlay*>();
        QApplication::setActiveWindow(window);
        return window;
    }
    // Lets the window's refresh timer run, as it does between the rolls of a run, until the window
    // shows the rolls left as the game has them.
    void LetTheWindowCatchUp(const QLabel& left) const {
        // The label is refreshed by a timer, so it lags behind the state; a direct comparison
        // would depend on timing. The label's text is printed if it never catches up.
        EXPECT_TRUE(testing::WaitUntil([&] {
            return left.text() == QString::number(AutoPlay.AutoRollsLeft);
        })) << left.text().toStdString();
    }
};

// Records each new figure the label shows: it starts with "4", goes down to "1" during the run,
// and returns to "4" when the run ends and the count is set up again.
TEST_F(AutoPlayAtTheTable, TheRollsLeftCountDownDuringARunAndStartOverAtItsEnd) {
    AutoPlay.AutoRollOn = true;
    AutoPlay.AutoRollCount = 4;
    AutoPlay.AutoRollsLeft = 4;
    const frmAutoPlay* window = OpenFromTheTable();
    ASSERT_NE(window, nullptr);
    const QLabel* left = window->lblAutoRollsRemaining;
    QStringList shown{left->text()};
    const auto lookAfterAWhile = [&] {
        LetTheWindowCatchUp(*left);
        // Only changes are noted, since events are handled many times between two rolls.
        if (shown.back() != left->text())
            shown << left->text();
    };
    Recorder.OnEvents = lookAfterAWhile;  // the pauses between the rolls of the run
    // This one click starts the whole run. The pauses between the rolls call the function set
    // above, which is how the test gets to look while the run is still going on.
    QTest::mouseClick(Table.picLayout, Qt::RightButton, Qt::NoModifier, QPoint(300, 20));
    lookAfterAWhile();
    EXPECT_EQ(Game.State.Counters.RollCount[0], 4);
    EXPECT_EQ(shown.join(' ').toStdString(), "4 3 2 1 4");
}

// Tab and Shift+Tab into a group of options land on the chosen option, where Space keeps the choice.
TEST_F(AutoPlayAtTheTable, TabIntoAGroupOfOptionsLandsOnTheChosenOne) {
    AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::MinorCorrection;
    AutoPlay.WinningBetsHandling = 2;
    AutoPlay.LosingBetsHandling = 3;
    // Takes the three choices together, so that one comparison after each Space shows whether any
    // group has changed.
    const auto settings = [this] {
        return std::tuple(AutoPlay.AutoAdjustBetAmounts, AutoPlay.WinningBetsHandling,
                          AutoPlay.LosingBetsHandling);
    };
    const auto before = settings();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        QPointer<frmAutoPlay> window = OpenFromTheTable();
        ASSERT_NE(window, nullptr);
        struct Group {
            const char* Name;
            std::vector<QRadioButton*> Options;
            QRadioButton* Chosen;
        };
        const Group groups[] = {
            {"Auto-Adjust Bet Amounts",
             {window->optAutoAdjustBetAmounts.begin(), window->optAutoAdjustBetAmounts.end()},
             window->optAutoAdjustBetAmounts[1]},
            {"Auto-Handle Winning Bets",
             {window->optHandleWinningBets.begin(), window->optHandleWinningBets.end()},
             window->optHandleWinningBets[2]},
            {"Auto-Handle Losing Bets",
             {window->optHandleLosingBets.begin(), window->optHandleLosingBets.end()},
             window->optHandleLosingBets[3]}};
        std::set<std::string> reached;
        // The limit of 100 presses ends the walk even if Tab never reaches a group; the count
        // after the loop then reports it.
        for (int press = 0; press < 100 && reached.size() < std::size(groups); ++press) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, key);
            focus = QApplication::focusWidget();
            for (const Group& group : groups) {
                // Only the first arrival in a group is checked. The insert fails for a group that
                // has already been reached, and the loop passes over it.
                if (std::find(group.Options.begin(), group.Options.end(), focus) == group.Options.end() ||
                    !reached.insert(group.Name).second)
                    continue;
                EXPECT_EQ(focus, group.Chosen) << group.Name << ": " << focus->objectName().toStdString();
                // Space on the option already chosen must change nothing; on another one it would
                // select it and alter the game.
                QTest::keyClick(focus, Qt::Key_Space);
                EXPECT_EQ(settings(), before) << group.Name;
            }
        }
        EXPECT_EQ(reached.size(), std::size(groups));
        window->close();
        // Without this the closed window would still be a child of the table, and the next round
        // could find it in place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A frame's underlined letter lands on its chosen option, as Tab does, whichever control of the frame
// was used last.
TEST_F(AutoPlayAtTheTable, AFramesLetterLandsOnItsChosenOption) {
    AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::ColorCorrection;
    AutoPlay.WinningBetsHandling = 2;
    AutoPlay.LosingBetsHandling = 3;
    QPointer<frmAutoPlay> window = OpenFromTheTable();
    ASSERT_NE(window, nullptr);
    struct Frame {
        Qt::Key Letter;
        QWidget* UsedLast;
        QRadioButton* Chosen;
    };
    const Frame frames[] = {
        {Qt::Key_B, window->txtModifyAmount[0], window->optHandleWinningBets[2]},
        {Qt::Key_B, window->cmdUnits[0], window->optHandleWinningBets[2]},
        {Qt::Key_I, window->txtModifyAmount[1], window->optHandleLosingBets[3]},
        {Qt::Key_I, window->cmdMathOperator[1], window->optHandleLosingBets[3]},
        {Qt::Key_A, window->optAutoAdjustBetAmounts[0], window->optAutoAdjustBetAmounts[2]},
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.UsedLast->objectName().toStdString());
        // The player used a control of the frame, then went elsewhere.
        frame.UsedLast->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), frame.UsedLast);
        // Takes the focus out of the frame again, so that the letter has to bring it back in.
        window->chkAutoRollDice->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(window->chkAutoRollDice, frame.Letter, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), frame.Chosen)
            << QApplication::focusWidget()->objectName().toStdString();
    }
    // Landing on an option by its letter must not choose anything, so all three settings still
    // have their first values.
    EXPECT_EQ(AutoPlay.AutoAdjustBetAmounts, AutoAdjustMode::ColorCorrection);
    EXPECT_EQ(AutoPlay.WinningBetsHandling, 2);
    EXPECT_EQ(AutoPlay.LosingBetsHandling, 3);
    window->close();
}

// Tab walks the controls as they are drawn: the left column from the top, the Auto-Roll panel
// included, then the right column from the come-out panel down, and back to the first.
TEST_F(AutoPlayAtTheTable, TabWalksTheLeftColumnThenTheRightOne) {
    QPointer<frmAutoPlay> window = OpenFromTheTable();
    ASSERT_NE(window, nullptr);
    window->optAutoAdjustBetAmounts[2]->setFocus();
    // A group of radio buttons is a single Tab stop, so only the checked option is listed,
    // followed by the frame's other controls that accept Tab, in the order in which they were
    // created.
    const auto handled = [window](bool winning) {
        // Tab lands on the group's chosen option, then on the amount controls below it.
        const QGroupBox* frame =
            window->findChild<QGroupBox*>(winning ? "fraHandleWinningBets" : "fraHandleLosingBets");
        QStringList names;
        for (const QRadioButton* option : frame->findChildren<QRadioButton*>())
            if (option->isChecked())
                names << option->objectName();
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->focusPolicy() & Qt::TabFocus &&
                qobject_cast<const QRadioButton*>(control) == nullptr)
                names << control->objectName();
        return names;
    };
    QStringList left;
    // Only direct children of the window count. Auto-Roll's own check box sits inside a panel and
    // is therefore named separately below.
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (control->parentWidget() == window && (qobject_cast<const QComboBox*>(control) != nullptr ||
                                                  qobject_cast<const QCheckBox*>(control) != nullptr))
            left << control->objectName();
    // The first control is listed again at the end to show that the walk comes full circle.
    const QStringList expected = QStringList{window->optAutoAdjustBetAmounts[2]->objectName()} + left +
                                 QStringList{"chkAutoRollDice", "txtDelayRoll", "txtNumAutoRolls",
                                             "listAutoStop", "picWorkOnComeout"} +
                                 handled(true) + handled(false) +
                                 QStringList{window->optAutoAdjustBetAmounts[2]->objectName()};
    QStringList walked{QApplication::focusWidget()->objectName()};
    // Starts at 1 because the control that has the focus before any key is pressed is already in
    // the list.
    for (int press = 1; press < expected.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked.join(' ').toStdString(), expected.join(' ').toStdString());
    window->close();
}

// Two whole programs run side by side in one process; a window or a state shared between them
// would show up here.
TEST_F(AutoPlayAtTheTable, EachTableOpensItsOwnWindowOnItsOwnGame) {
    testing::RecordedProgram second{GamePaths{}, {.Dialogs = true}, testing::RecordedTime::Recorded};
    second.Table.show();
    frmAutoPlay* first = OpenFromTheTable();
    ASSERT_NE(first, nullptr);
    second.Table.findChild<QAction*>("mnuAutoPlay")->trigger();
    auto* other = second.Table.findChild<frmAutoPlay*>();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_TRUE(other->isVisible());
    // Each window writes its options into its own game.
    AutoPlay.AutoRollDelay = 3;
    // The text change alone writes the 7 into the second game; the first game's 3 must survive it.
    other->txtDelayRoll->setText("7");
    EXPECT_EQ(second.Game.State.AutoPlay.AutoRollDelay, 7);
    EXPECT_EQ(AutoPlay.AutoRollDelay, 3);
}

// The rolls left over from an earlier run are needed for the third option, which otherwise would
// have nothing to ask.
TEST_F(AutoPlayAtTheTable, TickingAnOptionAsksOverTheWindowAndNotOverTheTable) {
    AutoPlay.AutoRollCount = 100;
    AutoPlay.AutoRollsLeft = 40;
    frmAutoPlay* window = OpenFromTheTable();
    ASSERT_NE(window, nullptr);
    for (QCheckBox* option :
         {window->chkAutoTakeFullOdds, window->chkAutoLayFullOdds, window->chkAutoRollDice}) {
        // The player's click on the option activates the window, as the window manager does.
        QApplication::setActiveWindow(window);
        const QWidget* owner = nullptr;
        // Has to be set up before the click: the message box is modal, so the click does not
        // return until something closes the box. The owner is noted while the box still exists.
        testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
            owner = box.parentWidget();
            box.cmdButton[2]->click();  // No
        });
        option->click();
        // Answering No declines what the box offers, but leaves the option itself ticked.
        EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString();
        EXPECT_EQ(owner, window) << option->objectName().toStdString();
    }
}

}  // namespace
}  // namespace rv
