/*
 * Drives the Auto-Bet editor window with simulated mouse, key and menu input, then checks the
 * script store, the window's captions, the clipboard and the recorded message boxes. A test that
 * needs existing lines puts them into the store before it opens the window. New lines arrive in
 * two steps: a log button makes a line pending, shown by the up-arrow pointer, and a click or
 * Enter in the view places it. Rows in the helpers count from 0 at the top of the view, while line
 * numbers, the insertion mark and the selection count from 1.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "common/ui/input_box.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

namespace rv {
namespace {

// A comment line carries its text in Name as well as in DisplayText; for the other kinds Name
// stays empty, so a test that needs one must set it itself.
ScriptLine TextLine(LineKind kind, std::string text) {
    ScriptLine line;
    line.Kind = kind;
    line.DisplayText = std::move(text);
    if (kind == LineKind::Comment)
        line.Name = line.DisplayText;
    return line;
}

// The texts name their starting positions, so after a cut, paste or drag the expected order can be
// read directly from them.
std::vector<ScriptLine> FiveComments() {
    std::vector<ScriptLine> lines;
    for (const char* text : {"'one", "'two", "'three", "'four", "'five"})
        lines.push_back(TextLine(LineKind::Comment, text));
    return lines;
}

// The order of the members matters: the program's paths come from the folder, so the folder must
// be built first. The window works on objects inside the program, so the destructor deletes it in
// its body, while the program and the folder still exist.
struct AutoBetEditing : ::testing::Test {
    testing::TempFolder folder{"auto-bet-editing"};
    testing::RecordedProgram t{GamePaths{folder.Path(), folder.Path(), {}}};
    ScriptStore& Store() { return t.State.Script.Store; }
    frmAutoBet* window = nullptr;

    ~AutoBetEditing() override { delete window; }

    // Call it once per test: a second call would overwrite the pointer, and the destructor would
    // delete the later window only. The fixed size keeps the number of shown rows the same for the
    // tests that scroll or drag.
    frmAutoBet& Open() {
        window = new frmAutoBet(t.Game, t.Table, t.Table.Windows());
        window->Activate();
        window->resize(640, 600);
        window->show();
        // The player's first click goes to a window already in front and taking the keys.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, testing::HangMilliseconds));
        return *window;
    }
    // A press on the view at the row's middle, as the player clicks it.
    void ClickRow(int row, Qt::KeyboardModifiers shift = Qt::NoModifier,
                  Qt::MouseButton button = Qt::LeftButton) {
        // Rows are 16 pixels high, so row 3 is pressed at y = 16 * 3 + 8 = 56. The row is counted
        // from the top of the view: it is line row + 1 only while the view is not scrolled.
        QTest::mouseClick(window->picLoggedBets, button, shift, QPoint(40, 16 * row + 8));
    }
    // A double-click as the player makes it: a click, then the second press and its release.
    void DoubleClickRow(int row) {
        ClickRow(row);
        QTest::mouseDClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 16 * row + 8));
        QTest::mouseRelease(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 16 * row + 8));
    }
    // Reads the store, not the painted view, so it gives the script's order even for lines
    // scrolled out of sight.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ScriptLine& line : Store().Lines)
            texts.push_back(line.DisplayText);
        return texts;
    }
    // Gives line numbers, not indexes: a selected first element, i = 0, is reported as 1.
    std::vector<int32_t> Selected() {
        std::vector<int32_t> numbers;
        for (size_t i = 0; i < Store().Lines.size(); ++i) {
            if (Store().Lines[i].Selected)
                numbers.push_back(static_cast<int32_t>(i) + 1);
        }
        return numbers;
    }
    // The Edit menu as it opens, then one of its commands.
    void Run(QAction* command) {
        // The commands are enabled or disabled when the menu is about to show. Triggering without
        // this signal would use the state left from an earlier selection, and a disabled action
        // ignores trigger().
        emit window->mnuEdit->aboutToShow();
        // A failed ASSERT leaves only this helper, so the command is not run but the calling test
        // goes on.
        ASSERT_TRUE(command->isEnabled()) << command->text().toStdString();
        command->trigger();
    }
};

TEST_F(AutoBetEditing, ClicksSelectALineARunAndMoreLines) {
    Store().Lines = FiveComments();
    Open();
    ClickRow(1);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "1");
    ClickRow(3, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "3");
    ClickRow(0, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "4");
    testing::SaveScreenshot(*window, "frmAutoBet_selection");
    ClickRow(4);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{5}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "1");
}

TEST_F(AutoBetEditing, ArrowsMoveTheMarkAndSpaceSelectsThere) {
    Store().Lines = FiveComments();
    Open();
    ClickRow(0);
    EXPECT_EQ(Store().InsertionLine, 1);
    QTest::keyClick(window->picLoggedBets, Qt::Key_Down);
    QTest::keyClick(window->picLoggedBets, Qt::Key_Down);
    EXPECT_EQ(Store().InsertionLine, 3);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1}));
    QTest::keyClick(window->picLoggedBets, Qt::Key_Space);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{3}));
    QTest::keyClick(window->picLoggedBets, Qt::Key_Up);
    QTest::keyClick(window->picLoggedBets, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "2");
    // Any other key does nothing; Esc does not close the window.
    QTest::keyClick(window->picLoggedBets, Qt::Key_Escape);
    QTest::keyClick(window->picLoggedBets, Qt::Key_X);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Store().InsertionLine, 2);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{2, 3}));
}

TEST_F(AutoBetEditing, TheEditMenuFollowsTheSelectionAndTheClipboard) {
    Store().Lines = FiveComments();
    Open();
    // The edit commands act on whatever has the focus, so the view must have it before the menu's
    // state for script lines is checked.
    window->picLoggedBets->setFocus();
    emit window->mnuEdit->aboutToShow();
    EXPECT_FALSE(window->mnuCut->isEnabled());
    EXPECT_FALSE(window->mnuPaste->isEnabled());
    EXPECT_TRUE(window->mnuSelectAll->isEnabled());
    EXPECT_TRUE(window->mnuFind->isEnabled());
    EXPECT_TRUE(window->mnuPasteFrom->isEnabled());
    ClickRow(0);
    emit window->mnuEdit->aboutToShow();
    EXPECT_TRUE(window->mnuCut->isEnabled());
    EXPECT_TRUE(window->mnuCopy->isEnabled());
    EXPECT_TRUE(window->mnuDelete->isEnabled());
    EXPECT_TRUE(window->mnuCopyToTextFile->isEnabled());
    // In a panel's box the commands act on its text.
    window->txtLabel->setFocus();
    window->txtLabel->setText("'a comment");
    window->txtLabel->selectAll();
    Run(window->mnuCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), "'a comment");
}

TEST_F(AutoBetEditing, TwoLinesSelectedWithShiftAreCutAndPastedElsewhere) {
    Store().Lines = FiveComments();
    Open();
    ClickRow(0);
    ClickRow(1, Qt::ShiftModifier);
    EXPECT_EQ(window->lblNumLinesSelected->text(), "2");
    Run(window->mnuCut);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"'three", "'four", "'five"}));
    EXPECT_EQ(window->lblNumAutoBetLines->text(), "3");
    // Every line of the copied text ends with a carriage return and line feed, the last one too.
    EXPECT_EQ(QApplication::clipboard()->text(), "'one\r\n'two\r\n");
    ClickRow(3);  // below the last line: the mark goes after it
    Run(window->mnuPaste);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"'three", "'four", "'five", "'one", "'two"}));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "2");
    EXPECT_EQ(window->lblNumAutoBetLines->text(), "5");
    Run(window->mnuDelete);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"'three", "'four", "'five"}));
    Run(window->mnuSelectAll);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "3");
}

TEST_F(AutoBetEditing, FindShowsTheLineFoundAtTheTop) {
    std::vector<ScriptLine> lines;
    for (int i = 1; i <= 60; ++i)
        lines.push_back(TextLine(LineKind::Comment, "'line " + std::to_string(i)));
    Store().Lines = lines;
    Open();
    ClickRow(0);
    // Registered before the command runs, because the input box is modal and the command does not
    // return until the box is closed.
    testing::WhenModalOpens<InputBox>([](InputBox& box) {
        box.txtAnswer->setText("LINE 4");
        box.accept();
    });
    Run(window->mnuFind);
    EXPECT_EQ(window->ViewState().TopLine, 4);
    EXPECT_EQ(window->VScroll1->value(), 4);
    EXPECT_EQ(window->picLoggedBets->TopLine(), 4);
    Run(window->mnuFindNext);
    EXPECT_EQ(window->picLoggedBets->TopLine(), 40);
    Run(window->mnuFindPrevious);
    EXPECT_EQ(window->picLoggedBets->TopLine(), 4);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1}));
}

TEST_F(AutoBetEditing, LoggedLinesGoWhereThePlayerClicks) {
    Open();
    // The default picks: "When . . .", "Initializing Auto-Bet", "then . . .", "Bet $ 0 on all bets".
    QTest::mouseClick(window->cmdStartCondition, Qt::LeftButton);
    EXPECT_EQ(window->cursor().shape(), Qt::UpArrowCursor);
    ClickRow(0);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(window->cmdLogCondition, Qt::LeftButton);
    ClickRow(1);
    QTest::mouseClick(window->cmdStartAction, Qt::LeftButton);
    // The mark stands on the line just placed; Down moves it to the row below.
    QTest::keyClick(window->picLoggedBets, Qt::Key_Down);
    QTest::keyClick(window->picLoggedBets, Qt::Key_Return);
    QTest::mouseClick(window->cmdLogAction, Qt::LeftButton);
    ClickRow(5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{" When . . .", "          Initializing Auto-Bet",
                                                 " then . . .", "          Bet $ 0 on all bets"}));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{4}));
    EXPECT_EQ(window->lblNumAutoBetLines->text(), "4");
    // A label typed into its box, dragged from its button and dropped on the first row.
    window->txtLabel->setText("  Start  ");
    QPushButton* label = window->cmdLogLabel;
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The press alone already trims the box, before the button is released: "  Start  " becomes
    // "Start".
    EXPECT_EQ(window->txtLabel->text(), "Start");
    // The release is sent to the button, so its point must be in the button's coordinates: the
    // middle of the first row is mapped to the button's parent, then the button's own position is
    // taken off.
    const QPoint overFirstRow =
        window->picLoggedBets->mapTo(label->parentWidget(), QPoint(40, 8)) - label->pos();
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, overFirstRow);
    EXPECT_EQ(Store().Line(1).Kind, LineKind::Label);
    EXPECT_EQ(Store().Line(1).DisplayText, " Start");
    EXPECT_EQ(Store().ScriptLineCount(), 5);
    // The same name again is refused, and no line is pending.
    QTest::mouseClick(label, Qt::LeftButton);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "That label name is already in use.");
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    // Had a line still been pending, this click would have inserted it and made the count 6.
    ClickRow(0);
    EXPECT_EQ(Store().ScriptLineCount(), 5);
}

// A script holds at most the 32,767 lines its file can: a paste that would pass them is refused as a
// whole, and a full script logs no line; the refusal is told once and nothing is pending.
TEST_F(AutoBetEditing, NeitherPasteNorALogButtonTakesTheScriptPastItsMostLines) {
    // Two lines short of the limit: 32,765 plus the three copied below is 32,768, one too many,
    // while two single lines still fit.
    std::vector<ScriptLine> lines(32'765, TextLine(LineKind::Comment, "'filler"));
    Store().Lines = lines;
    Open();
    ClickRow(0);
    ClickRow(2, Qt::ShiftModifier);
    Run(window->mnuCopy);
    Run(window->mnuPaste);  // three more would make 32,768
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text,
              "The script would then have more than 32,767 lines, the most a script can hold.");
    EXPECT_EQ(Store().ScriptLineCount(), 32'765);
    EXPECT_EQ(window->lblNumAutoBetLines->text(), "32765");

    // Two logged lines fill the script; the next press is refused.
    for (int line = 0; line < 2; ++line) {
        QTest::mouseClick(window->cmdStartCondition, Qt::LeftButton);
        ClickRow(0);
    }
    EXPECT_EQ(Store().ScriptLineCount(), 32'767);
    QTest::mouseClick(window->cmdStartCondition, Qt::LeftButton);
    // One box from the refused paste and one from the refused press; the two presses that filled
    // the script added none.
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    ClickRow(0);
    EXPECT_EQ(Store().ScriptLineCount(), 32'767);
}

TEST_F(AutoBetEditing, APendingLineIsGivenUpWhenTheFocusLeavesTheView) {
    Open();
    QTest::mouseClick(window->cmdStartCondition, Qt::LeftButton);
    EXPECT_EQ(window->cursor().shape(), Qt::UpArrowCursor);
    // The focus moves to another control of the same window, which drops the pending line. Compare
    // the next test, where it moves to another window.
    window->txtLabel->setFocus();
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    // With nothing pending this is an ordinary click on an empty script, so no line appears.
    ClickRow(0);
    EXPECT_EQ(Store().ScriptLineCount(), 0);
}

TEST_F(AutoBetEditing, APendingLineWaitsWhileAnotherWindowHasTheFocus) {
    Open();
    QTest::mouseClick(window->cmdStartCondition, Qt::LeftButton);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, testing::HangMilliseconds));
    // Losing the focus to another window leaves the line pending, so after coming back one click
    // still places it.
    EXPECT_EQ(window->cursor().shape(), Qt::UpArrowCursor);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing::HangMilliseconds));
    ClickRow(0);
    EXPECT_EQ(Texts(), std::vector<std::string>{" When . . ."});
}

TEST_F(AutoBetEditing, TheRightButtonPopsUpTheEditMenuAndLeavesTheSelection) {
    Store().Lines = FiveComments();
    Open();
    ClickRow(1);
    ClickRow(3, Qt::NoModifier, Qt::RightButton);
    // The click returns with the menu still open, so its state can be checked here; it is then
    // hidden so that it does not stay up over the window.
    EXPECT_TRUE(window->mnuEdit->isVisible());
    EXPECT_TRUE(window->mnuCut->isEnabled());
    window->mnuEdit->hide();
    EXPECT_EQ(Selected(), std::vector<int32_t>{2});
    EXPECT_EQ(Store().InsertionLine, 2);
    EXPECT_EQ(window->ViewState().PressedLine, 4);
}

TEST_F(AutoBetEditing, ADoubleClickLoadsTheLineAtTheMarkIntoTheEditors) {
    Store().Lines = FiveComments();
    ScriptLine flag;
    flag.Kind = LineKind::Condition;
    flag.Subject = 1502;
    flag.DisplayText = "          All flags are False";
    Store().Lines.insert(Store().Lines.begin() + 1, flag);
    Open();
    DoubleClickRow(0);
    EXPECT_EQ(window->txtLabel->text(), "'one");
    DoubleClickRow(1);
    EXPECT_EQ(window->picCondition->lblCondition->text(), "All flags");
    EXPECT_EQ(window->picCondition->lblConditionTF->text(), "are False");
    EXPECT_EQ(window->focusWidget(), window->picLoggedBets);
    // The empty row after the last line loads nothing.
    window->txtLabel->clear();
    // Six lines fill rows 0 to 5, so row 6 is the first empty one. The box was cleared beforehand
    // so that any text loaded into it would show.
    DoubleClickRow(6);
    EXPECT_EQ(window->txtLabel->text(), "");
    EXPECT_EQ(Store().ScriptLineCount(), 6);
}

TEST_F(AutoBetEditing, DraggedLinesOpenTheTrashCanLidAndADropOnItDeletesThem) {
    Store().Lines = FiveComments();
    Open();
    ClickRow(1);
    ScriptView* view = window->picLoggedBets;
    // The can is drawn on the surface, but the drag's mouse events go to the view. The point is
    // therefore mapped from the surface to the window and from there into the view's coordinates.
    const QPoint can = view->mapFrom(window, window->surface->mapTo(window, QPoint(29, 184)));
    // Shift extends the selection on the press that starts the drag.
    QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 40));
    QTest::mouseMove(view, QPoint(40, 60));
    EXPECT_FALSE(window->TrashLidOpen());
    QTest::mouseMove(view, can);
    EXPECT_TRUE(window->TrashLidOpen());
    testing::SaveScreenshot(*window, "frmAutoBet_drag_over_trash");
    // Leaving the can must shut the lid again before the drop; the second move to the can opens it
    // once more.
    QTest::mouseMove(view, QPoint(40, 60));
    EXPECT_FALSE(window->TrashLidOpen());
    QTest::mouseMove(view, can);
    QTest::mouseRelease(view, Qt::LeftButton, {}, can);
    EXPECT_FALSE(window->TrashLidOpen());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"'one", "'four", "'five"}));
    EXPECT_EQ(window->lblNumAutoBetLines->text(), "3");
}

TEST_F(AutoBetEditing, ADragHeldBelowTheViewScrollsItOnATimer) {
    std::vector<ScriptLine> lines;
    for (int i = 1; i <= 60; ++i)
        lines.push_back(TextLine(LineKind::Comment, "'line " + std::to_string(i)));
    Store().Lines = lines;
    Open();
    ClickRow(0);
    ScriptView* view = window->picLoggedBets;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::mouseMove(view, QPoint(40, view->height() + 20));
    EXPECT_TRUE(testing::WaitUntil([&] { return window->ViewState().TopLine >= 4; }));
    // The drag's scroll timer: the one timer of the window that runs while the drag goes on.
    QList<QTimer*> running = window->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    running.removeIf([](const QTimer* timer) { return !timer->isActive(); });
    ASSERT_EQ(running.size(), 1);
    QTimer* scrollTimer = running.front();
    QTest::mouseMove(view, QPoint(40, 40));
    // Read only after the pointer is back over the view, since a tick before that move could still
    // have scrolled.
    const int32_t top = window->ViewState().TopLine;
    const QSignalSpy ticks(scrollTimer, &QTimer::timeout);
    // Three more timeouts show that the timer still runs, so an unchanged top line means that the
    // ticks no longer scroll, not that none came.
    EXPECT_TRUE(testing::WaitUntil([&] { return ticks.count() >= 3; }));
    EXPECT_EQ(window->ViewState().TopLine, top);  // back over the view: the scrolling stops
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(40, 40));
    // Let go on the third shown row: line 1 moved before that row's line.
    EXPECT_EQ(Store().Line(top + 1).DisplayText, "'line 1");
    EXPECT_EQ(Selected(), std::vector<int32_t>{top + 1});
}

TEST_F(AutoBetEditing, ALabelJustLoggedIsTheOneToGoTo) {
    Open();
    window->txtLabel->setText("Start");
    QTest::mouseClick(window->cmdLogLabel, Qt::LeftButton);
    ClickRow(0);
    QTest::mouseClick(window->picAction->lblAction, Qt::LeftButton);
    // The entry is found by its code, not its row. Setting the current row only highlights it; the
    // Return below takes it.
    for (int row = 0; row < window->picAction->listAction->count(); ++row) {
        if (window->picAction->listAction->item(row)->data(Qt::UserRole).toInt() == 117)  // "Go to"
            window->picAction->listAction->setCurrentRow(row);
    }
    QTest::keyClick(window->picAction->listAction, Qt::Key_Return);
    // The label was never picked in this panel: logging it was enough to make it the target
    // offered.
    EXPECT_EQ(window->picAction->lblLabel->text(), "\"Start\"");
    QTest::mouseClick(window->cmdLogAction, Qt::LeftButton);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    ClickRow(1);
    ASSERT_EQ(Store().ScriptLineCount(), 2);
    // Name holds the bare label, while the quotes and the indent belong to the displayed text
    // only.
    EXPECT_EQ(Store().Line(2).Name, "Start");
    EXPECT_EQ(Store().Line(2).DisplayText, "          Go to \"Start\"");
}

}  // namespace
}  // namespace rv
