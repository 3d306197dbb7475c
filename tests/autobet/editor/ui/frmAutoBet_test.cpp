/*
 * Drives a real Auto-Bet window with clicks and keys and compares what its pieces, its script
 * store and the recorded message boxes hold afterwards. Each test starts with its own folder and
 * program. It usually fills the script store first, then opens the window, acts on it and reads
 * the state back. Most tests show the window without blocking through Open(), while those that go
 * through the table or ShowAutoBetWindow must register their steps beforehand, because that call
 * returns only once the modal window closes. Replies to message boxes are likewise queued before
 * the step that raises them. Pick and Pieces form the common pair for the line panels: one chooses
 * a phrase, the other reads the resulting sentence.
 */
#include "autobet/editor/ui/frmAutoBet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "auto_bet_window_fixture.h"
#include "autobet/auto_bet_file.h"
#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/editor/ui/start_line_panel.h"
#include "common/message_box_flags.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// Builds one script line by hand, without going through the panels. DisplayText is taken as given
// and not derived from the other fields, so a caller must keep the text, the verb, the name and
// the target in agreement itself. A line that names nothing and bets on nothing can leave the last
// two at their defaults.
ScriptLine Line(LineKind kind, std::string text, int32_t verb = 0, std::string name = {},
                int32_t target = 0) {
    ScriptLine line;
    line.Kind = kind;
    line.Verb = verb;
    line.Name = std::move(name);
    line.Target = target;
    line.DisplayText = std::move(text);
    return line;
}

// A script with a line of every kind, a message group and a run of highest lines.
std::vector<ScriptLine> EveryKindOfLine() {
    using enum LineKind;
    // The order matters to the tests that use it, since rows and bands are checked by position.
    // The two message lines must stay neighbours, and so must the two highest lines with their
    // common target 33, because only the first line of such a run is shown in full.
    return {
        Line(Comment, "'Press the Pass Line after two wins", 0, "'Press the Pass Line after two wins"),
        Line(Label, "Start", 0, "Start"),
        Line(When, " When . . ."),
        Line(Condition, "          Pass Line has won 2 times", 1),
        Line(OrWhile, "     or while . . ."),
        Line(Condition, "          Bankroll is greater than $ 500", 13),
        Line(Then, " then . . ."),
        Line(Action, "          Bet $ 10 on Pass Line", 10, {}, 43),
        Line(Else, "     else . . ."),
        Line(Action, "          Show message:  \"No win\"", 79, "No win"),
        Line(Action, "          Show message:  \"yet\"", 79, "yet"),
        Line(DoThis, " Do this . . ."),
        Line(Action, "          Bet the highest of: dice total on Place 6", 13, "dice total", 33),
        Line(Action, "          Bet the highest of: bankroll on Place 6", 13, "bankroll", 33),
        Line(Action, "          Go to \"Start\"", 117, "Start"),
    };
}

// The base class needs the leading colons: inside rv, a plain testing finds rv::testing, the
// support code, before the GoogleTest namespace.
struct AutoBetWindow : ::testing::Test {
    testing::TempFolder folder{"auto-bet-window"};
    // Declared after folder because its initialiser reads folder.Path(). Members are built in the
    // order of their declaration and destroyed in reverse, so the folder also outlives the program
    // that writes into it.
    testing::RecordedProgram t{GamePaths{folder.Path(), folder.Path(), {}}};
    ScriptStore& Store() { return t.State.Script.Store; }
    // Stays null until Open() runs. Tests that let the program open the window receive it as the
    // argument of their callback instead and must not use this pointer.
    frmAutoBet* window = nullptr;

    // Shows the window with show(), which returns at once, so the test can go on acting on it. The
    // tests put into the store what the window should load before they call this.
    frmAutoBet& Open() {
        window = new frmAutoBet(t.Game, t.Table, t.Table.Windows());
        window->Activate();
        window->show();
        return *window;
    }
    // The shown pieces of a panel, left to right, as the player reads them.
    static QStringList Pieces(QWidget* panel) {
        // Keeps each text with its x position, because findChildren returns the pieces in the
        // order of the parent's child list, which need not be the order on screen.
        std::vector<std::pair<int, QString>> shown;
        for (QWidget* piece : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A piece counts only if it is really on screen, so the window must be shown before
            // this is called. Anything lower than 10 pixels is left out as well.
            if (!piece->isVisible() || piece->height() < 10)
                continue;
            // Labels give their bare text and edit boxes theirs in brackets, so an amount can be
            // told from a word: a label "Bet $" followed by a box holding 0 reads as "Bet $",
            // "[0]".
            if (auto* label = qobject_cast<QLabel*>(piece))
                shown.push_back({piece->x(), label->text()});
            else if (auto* box = qobject_cast<QLineEdit*>(piece))
                shown.push_back({piece->x(), "[" + box->text() + "]"});
        }
        // Compares the positions alone. Comparing whole pairs would fall back on the text for
        // pieces at the same x.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList texts;
        for (const auto& piece : shown)
            texts << piece.second;
        return texts;
    }
    // A pick closes its list.
    void Pick(PieceLabel* label, PhraseListBox* list, int32_t code) {
        // A fatal assertion inside the helper leaves only the helper, not this method. The check
        // below therefore skips the second expectation when the pick itself has failed, which
        // keeps the report to the first cause.
        testing::PickPhrase(label, list, code);
        if (!::testing::Test::HasFatalFailure()) {
            EXPECT_FALSE(list->isVisible());
        }
    }
};

// Checks only that the menu entry can be used and which key it has; a later test triggers it and
// works in the window it opens.
TEST_F(AutoBetWindow, TheTableOpensItFromItsActionMenu) {
    QAction* entry = t.Table.findChild<QAction*>("mnuAutoBet");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F4));
}

TEST_F(AutoBetWindow, ShownAgainItKeepsItsPicksAndThenOffersTheInitialisation) {
    // A complete script, so that closing with auto-betting switched on raises no question about a
    // fault and the box counted below is the one about the initialisation.
    Store().Lines = {Line(LineKind::DoThis, " Do this . . ."), Line(LineKind::Action, "          Stop", 75)};
    frmAutoBet* first = nullptr;
    // Registered before ShowAutoBetWindow, which does not return until the window closes; steps
    // written after that call would come too late to act on the open window.
    testing::WhenModalOpens<frmAutoBet>([&](frmAutoBet& shown) {
        first = &shown;
        Pick(shown.picCondition->lblCondition, shown.picCondition->listCondition, 1400);
        QTest::mouseClick(shown.chkAutoBetsActivated, Qt::LeftButton);
        shown.close();
    });
    // Queued ahead of time, as the box comes up and is answered inside the call below.
    t.Recorder.Replies.push_back({.Button = 2});  // No to the initialisation
    ShowAutoBetWindow(t.Game, t.Table, t.Table.Windows());
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].HelpId, 640);
    // Switching auto-betting on marked the script as changed. Closing wrote the working copy and
    // cleared the mark, which is why the two are checked together.
    EXPECT_FALSE(Store().AutoBetsChanged);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "active.tmp"));

    frmAutoBet* second = nullptr;
    testing::WhenModalOpens<frmAutoBet>([&](frmAutoBet& shown) {
        second = &shown;
        shown.close();
    });
    ShowAutoBetWindow(t.Game, t.Table, t.Table.Windows());
    // The same address shows that closing hid the window without destroying it. The pick of code
    // 1400, shown as "Bankroll", and the checked box are still there for that reason.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->picCondition->lblCondition->text(), "Bankroll");
    EXPECT_TRUE(second->chkAutoBetsActivated->isChecked());
}

// Opened from the table, the script view has the keys: the Edit menu offers Find at once, and
// Ctrl+A with Delete reach the script. Deleting the whole script asks first, No being the default;
// deleting some of it asks nothing.
TEST_F(AutoBetWindow, OpenedFromTheTableTheViewHoldsTheKeysAndDeletingTheWholeScriptAsks) {
    Store().Lines = {Line(LineKind::DoThis, " Do this . . ."), Line(LineKind::Action, "          Stop", 75),
                     Line(LineKind::Label, "Start", 0, "Start")};
    // Proves that the callback took place. Without it the test would pass with nothing checked if
    // the menu entry opened no window.
    bool ran = false;
    // Kept as a lambda of its own because a failing ASSERT returns from it alone. The caller still
    // reaches close(), without which the modal window would stay up and the trigger below would
    // never return.
    const auto play = [&](frmAutoBet& shown) {
        ran = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown, testing::HangMilliseconds));
        emit shown.mnuEdit->aboutToShow();
        EXPECT_TRUE(shown.mnuFind->isEnabled());
        emit shown.mnuEdit->aboutToHide();

        // Selects all three lines. The No that follows must leave each of them in place, which the
        // line count after the box confirms.
        ASSERT_TRUE(testing::PressKeyIn(shown, Qt::Key_A, Qt::ControlModifier));
        EXPECT_EQ(shown.lblNumLinesSelected->text(), "3");
        t.Recorder.Replies.push_back({.Button = 2});  // No
        ASSERT_TRUE(testing::PressKeyIn(shown, Qt::Key_Delete));
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        // Only the first 42 characters are compared, exactly the length of the question, so
        // whatever text follows it in the box can change freely.
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Text.substr(0, 42),
                  "Delete all 3 lines of the Auto-Bet script?");
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, MsgYes | MsgNo | MsgQuestion | MsgDefaultNo);
        EXPECT_EQ(Store().ScriptLineCount(), 3);

        // One line of three goes without a question.
        QTest::mouseClick(shown.picLoggedBets, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
        // The click on the first row has replaced the selection of the whole script by that one
        // line, so this deletes one of three lines. The count of boxes stays at 1 from the earlier
        // question.
        ASSERT_TRUE(testing::PressKeyIn(shown, Qt::Key_Delete));
        EXPECT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(Store().ScriptLineCount(), 2);

        // With two lines left, selecting both is again the whole script. The question therefore
        // returns, now with the number 2 in it.
        ASSERT_TRUE(testing::PressKeyIn(shown, Qt::Key_A, Qt::ControlModifier));
        t.Recorder.Replies.push_back({.Button = 1});  // Yes
        ASSERT_TRUE(testing::PressKeyIn(shown, Qt::Key_Delete));
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 2u);
        EXPECT_EQ(t.Recorder.MessageBoxes[1].Text.substr(0, 42),
                  "Delete all 2 lines of the Auto-Bet script?");
        EXPECT_EQ(Store().ScriptLineCount(), 0);
    };
    testing::WhenModalOpens<frmAutoBet>([&](frmAutoBet& shown) {
        play(shown);
        shown.close();
    });
    // Drops replies that may be waiting, so that the boxes raised in the window are answered only
    // by those queued in play.
    t.Recorder.Replies.clear();
    t.Table.findChild<QAction*>("mnuAutoBet")->trigger();
    EXPECT_TRUE(ran);
}

// The window manager may offer minimise and maximise boxes the window does not ask for: the modal
// window stays in view at its size, since the table waits on it.
TEST_F(AutoBetWindow, StaysInItsNormalStateWhateverTheWindowManagerAsks) {
    frmAutoBet& shown = Open();
    EXPECT_FALSE(shown.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(testing::LeavesItsNormalState(shown), "");
}

TEST_F(AutoBetWindow, TheViewShowsEveryKindOfLine) {
    Store().Lines = EveryKindOfLine();
    // Line() counts from 1, so this is the "else" line, the one at index 8 of the vector.
    Store().Line(9).Selected = true;
    Open();
    window->resize(640, 600);
    EXPECT_EQ(window->lblNumAutoBetLines->text(), "15");
    EXPECT_EQ(window->lblNumLinesSelected->text(), "1");
    const QStringList rows = window->picLoggedBets->RowTexts();
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows[0], "'Press the Pass Line after two wins");
    EXPECT_EQ(rows[3], "          Pass Line has won 2 times");
    EXPECT_EQ(rows[9], "          Show message:  \"No win\"");
    // The second line of a message group shows just its own quoted text, without the lead "Show
    // message:". The highest lines below follow the same pattern: the first has the full text, a
    // bar and its name, the next only its name.
    EXPECT_EQ(rows[10], "\"yet\"");
    EXPECT_EQ(rows[12], "          Bet the highest of: dice total on Place 6|dice total");
    EXPECT_EQ(rows[13], "bankroll");
    // Bands: the comment and the label have their own; When .. else is one block, Do this the next.
    std::vector<int32_t> bands;
    for (const ScriptLine& line : Store().Lines)
        bands.push_back(line.Band);
    // One value for each of the 15 lines: 4 for the comment, 3 for the label, 0 for the nine lines
    // from "When" to the last message, and 1 for the four from "Do this" on.
    EXPECT_EQ(bands, (std::vector<int32_t>{4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    testing::SaveScreenshot(*window, "frmAutoBet_script");
    // The same script as a file beside the screenshots, to open in the program by hand.
    if (const char* shots = std::getenv("RV_SCREENSHOT_DIR"); shots != nullptr && *shots != '\0') {
        // Starts from a fresh script and not from the store, whose lines by now carry the
        // selection and the bands set during this test.
        const std::vector<uint8_t> bytes = AutoBetFileBytes(EveryKindOfLine(), false);
        std::ofstream(std::filesystem::path(shots) / "every_kind_of_line.bet", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

TEST_F(AutoBetWindow, LoadingShowsTheDefaultPicks) {
    Open();
    EXPECT_EQ(window->picStartCondition->Lead->text(), "When . . .");
    EXPECT_EQ(window->picStartCondition->Lead->Tag, "1");
    EXPECT_EQ(window->picStartAction->Lead->text(), "then . . .");
    // The counts fix the size of the phrase lists, so adding or removing a phrase means changing
    // the number here too.
    EXPECT_EQ(window->picCondition->listCondition->count(), 256);
    EXPECT_EQ(window->picCondition->listCompare->count(), 131);
    EXPECT_EQ(window->picAction->listAction->count(), 104);
    // These two lists depend on what is picked before them: they stay empty until a condition or
    // an action that needs them fills them.
    EXPECT_EQ(window->picCondition->listWhat->count(), 0);
    EXPECT_EQ(window->picAction->listOf->count(), 0);
    EXPECT_EQ(Pieces(window->picCondition), QStringList{"Initializing Auto-Bet"});
    EXPECT_EQ(Pieces(window->picAction), (QStringList{"Bet $", "[0]", "on", "all bets"}));
    EXPECT_FALSE(window->picCondition->listCondition->isVisible());
}

// The File menu runs from New to Print without a separator; the label box is 21 pixels high, as
// high as the Label button beside it, inside the label row's sunken frame.
TEST_F(AutoBetWindow, TheFileMenuAndTheLabelBoxAsDesigned) {
    Open();
    QStringList items;
    for (QAction* item : window->mnuFile->actions())
        items << (item->isSeparator() ? QString("-") : item->text());
    EXPECT_EQ(items, (QStringList{"&New", "&Open ...", "&Save", "Sa&ve As ...", "&Print"}));
    EXPECT_EQ(window->txtLabel->height(), 21);
    EXPECT_EQ(window->txtLabel->geometry().bottom(), window->cmdLogLabel->geometry().bottom());
    EXPECT_LE(window->txtLabel->geometry().bottom(), window->surface->height());
}

TEST_F(AutoBetWindow, PicksComposeTheConditionAndTheAction) {
    Open();
    Pick(window->picCondition->lblCondition, window->picCondition->listCondition, 1600);  // Chip-Stack #
    // Picking a condition lays out the whole sentence at once, with a comparison and its amount
    // box as defaults. The next pick then replaces only the comparison.
    EXPECT_EQ(Pieces(window->picCondition), (QStringList{"Chip-Stack #", "[1]", "is equal to $", "[0]"}));
    Pick(window->picCondition->lblWhat, window->picCondition->listWhat, 16);
    EXPECT_EQ(Pieces(window->picCondition),
              (QStringList{"Chip-Stack #", "[1]", "is not less than $", "[0]"}));
    QLineEdit* amount = window->picCondition->txtConditionAmount;
    amount->setFocus();
    // Selecting the 0 makes the typed digits replace it. The letter typed after them must be
    // refused, so "500x" leaves "500".
    amount->selectAll();
    QTest::keyClicks(amount, "500x");
    EXPECT_EQ(amount->text(), "500");
    // Changing the condition removes the box for the stack number but keeps the comparison and the
    // 500. Picking "has won" afterwards keeps the 500 too and turns it from an amount into a
    // number of times.
    Pick(window->picCondition->lblCondition, window->picCondition->listCondition, 43);  // Pass Line
    EXPECT_EQ(Pieces(window->picCondition), (QStringList{"Pass Line", "is not less than $", "[500]"}));
    Pick(window->picCondition->lblWhat, window->picCondition->listWhat, 1);
    EXPECT_EQ(Pieces(window->picCondition), (QStringList{"Pass Line", "has won", "[500]", "times"}));

    Pick(window->picAction->lblAction, window->picAction->listAction, 21);  // Add % of
    EXPECT_EQ(Pieces(window->picAction), (QStringList{"Add", "[0]", "% of", "dice total", "to", "all bets"}));
    // This choice brings a box of its own and closes with "roll average ) to", so the word "to" is
    // now part of that piece and no longer stands alone before the target.
    Pick(window->picAction->lblOf, window->picAction->listOf, 1401);
    EXPECT_EQ(Pieces(window->picAction),
              (QStringList{"Add", "[0]", "% of", "bankroll (", "[1]", "roll average ) to", "all bets"}));
    // The tag holds the code of the pick as text. Code 33 is the "Place 6" that must still be
    // there after the next action is picked.
    Pick(window->picAction->lblTo, window->picAction->listTo, 33);
    EXPECT_EQ(window->picAction->lblTo->Tag, "33");
    Pick(window->picAction->lblAction, window->picAction->listAction,
         109);  // Round keeps the target, and puts it first
    EXPECT_EQ(Pieces(window->picAction), (QStringList{"Round", "Place 6", "up to the nearest $", "[0]"}));
    testing::SaveScreenshot(*window, "frmAutoBet_panels");
}

TEST_F(AutoBetWindow, ASeparatorPickLeavesTheListOpen) {
    Open();
    QTest::mouseClick(window->picCondition->lblCondition, Qt::LeftButton);
    // The row is a fixed position that must hold a separator. Adding or removing phrases above it
    // would make Return pick a real entry, so the number has to move with the list.
    window->picCondition->listCondition->setCurrentRow(83);
    QTest::keyClick(window->picCondition->listCondition, Qt::Key_Return);
    EXPECT_TRUE(window->picCondition->listCondition->isVisible());
    EXPECT_EQ(window->picCondition->lblCondition->Tag, "9999");
}

// A pick hands the keys straight from the list to the panel or the label's focus button: no other
// control of the window takes them on the way (which would leave a box's text selected).
TEST_F(AutoBetWindow, APickGivesTheFocusStraightToItsPanelOrLabel) {
    Open();
    window->activateWindow();
    // Focus changes are reported only while the window is active, so the test cannot begin before
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing::HangMilliseconds));
    ConditionLinePanel* condition = window->picCondition;
    ActionLinePanel* action = window->picAction;
    // The picks run in this order on one window and build on each other, since the second list of
    // each panel is empty until the first pick fills it. The last column is the widget that must
    // hold the focus afterwards: the panel itself for its first piece, the label's button for the
    // others.
    const struct {
        PieceLabel* label;
        PhraseListBox* list;
        int32_t code;
        QWidget* focus;
    } picks[] = {
        {window->picStartCondition->Lead, window->picStartCondition->List, 5, window->picStartCondition},
        {condition->lblCondition, condition->listCondition, 1400, condition},
        {condition->lblWhat, condition->listWhat, 17, condition->cmdlblWhat},
        {condition->lblCompare, condition->listCompare, 1600, condition->cmdlblCompare},
        {action->lblAction, action->listAction, 11, action},
        {action->lblOf, action->listOf, 1401, action->cmdlblOf},
        {action->lblTo, action->listTo, 33, action->cmdlblTo},
    };
    for (const auto& pick : picks) {
        const std::string list = pick.list->objectName().toStdString();
        QTest::mouseClick(pick.label, Qt::LeftButton);
        ASSERT_TRUE(pick.list->hasFocus()) << list;
        std::vector<QWidget*> focused;
        // Connected only after the list has the focus, so the move into the list is not recorded.
        // The lambda refers to a vector that lives for one turn of the loop and must be
        // disconnected before that turn ends.
        const QMetaObject::Connection watch = QObject::connect(
            qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) { focused.push_back(now); });
        for (int row = 0; row < pick.list->count(); ++row) {
            if (pick.list->item(row)->data(Qt::UserRole).toInt() == pick.code)
                pick.list->setCurrentRow(row);
        }
        QTest::keyClick(pick.list, Qt::Key_Return);
        // Lets focus changes still waiting in the event queue arrive while the watch is connected.
        QApplication::processEvents();
        QObject::disconnect(watch);
        // Compares the full sequence and not just the final holder. Hiding a list that still has
        // the focus makes Qt pass it to another widget first, and that stop would appear here as
        // an additional entry.
        EXPECT_EQ(focused, std::vector<QWidget*>{pick.focus}) << list;
        EXPECT_FALSE(pick.list->isVisible()) << list;
        EXPECT_FALSE(action->txtActionAmount->hasSelectedText()) << list;
    }
}

TEST_F(AutoBetWindow, TheCaptionShowsTheFileNameInLowerCaseAndLeavesThePathAlone) {
    // The leading blanks and the mixed case are there to be preserved: the caption lowers only the
    // copy it shows. A stored path with its case altered would no longer name the file where file
    // names are case-sensitive.
    Store().AutoBetFileName = "  /home/Player/Scripts/MyPress.bet";
    Open();
    EXPECT_EQ(window->windowTitle(), "Auto-Bet (mypress.bet)");
    EXPECT_EQ(Store().AutoBetFileName, "  /home/Player/Scripts/MyPress.bet");
}

// Each number of the gutter is a blank and its digits, printed from 130 less the width of the digits
// alone, on its grey box left of the view.
TEST_F(AutoBetWindow, TheLineNumbersArePrintedAsABlankAndTheirDigits) {
    t.State.Script.ShowLineNumbersOn = true;
    Store().Lines = {Line(LineKind::DoThis, " Do this . . ."), Line(LineKind::Action, "          Stop", 75)};
    Open();
    QApplication::processEvents();
    const QImage shown = window->surface->grab().toImage();
    // The expected picture starts as a copy of the real one and gets only the number boxes painted
    // over, so a difference can arise only where this test has painted.
    QImage expected = shown.copy();
    QFont small = window->font();
    small.setPointSizeF(7);
    const QFontMetrics metrics(small);
    const int top = window->picLoggedBets->y() + 3;
    {
        // The block around the painter ends it before the image is read for the comparison.
        QPainter painter(&expected);
        painter.setFont(small);
        painter.setPen(Qt::black);
        // Two script lines but three numbers: the row after the last line is numbered as well.
        for (int i = 0; i < 3; ++i) {
            const int y = 16 * i + top;
            painter.fillRect(115, y, 18, 16, QColor(192, 192, 192));
            const QString digits = QString::number(i + 1);
            // The blank is printed but not counted in the width, so the digits end one blank to
            // the right of 130. The font's ascent is added because drawText takes the baseline,
            // not the top of the text.
            painter.drawText(130 - metrics.horizontalAdvance(digits), y + metrics.ascent(), " " + digits);
        }
    }
    const QRect gutter(110, top, 26, 3 * 16);
    EXPECT_EQ(shown.copy(gutter), expected.copy(gutter));
}

// A separator row too long for its list is cut at the list's edge as a line, with no "…" at its end.
TEST_F(AutoBetWindow, ASeparatorRowIsCutWithoutAnEllipsis) {
    Open();
    PhraseListBox* list = window->picAction->listTo;
    int separatorRow = -1;
    for (int row = 0; row < list->count() && separatorRow < 0; ++row) {
        if (list->item(row)->data(PhraseListBox::SeparatorRole).toBool())
            separatorRow = row;
    }
    ASSERT_GE(separatorRow, 0);
    const QFontMetrics metrics(list->font());
    // The premise of the test: a text that fits the list would not be cut, and the checks below
    // would then prove nothing about the cut.
    ASSERT_GT(metrics.horizontalAdvance(list->item(separatorRow)->text()), list->viewport()->width());
    // Shown directly and not through its label, as only the painting is examined here; raising it
    // puts it above the other widgets in the same place.
    list->show();
    list->raise();
    list->scrollToItem(list->item(separatorRow));
    QApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    // Limited to the grabbed picture, so that the scans below never read a pixel outside it.
    const QRect rect = list->visualRect(list->model()->index(separatorRow, 0)).intersected(shot.rect());
    const auto ink = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 100; };
    // The hyphens' line: the rows holding ink in the row's first 30 columns.
    int top = rect.bottom() + 1;
    // Both limits start outside the row and crossed over. If no ink is found they stay that way,
    // and the assertion after the loop stops the test.
    int bottom = rect.top() - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x < rect.left() + 30; ++x) {
            if (ink(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_LE(top, bottom);
    // The second scan covers the whole width. It looks for the last column with ink and counts ink
    // above or below the band that the hyphens occupy.
    int right = -1;
    int offTheLine = 0;  // the dots of an ellipsis stand below the hyphens
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (!ink(x, y))
                continue;
            right = std::max(right, x);
            offTheLine += y < top || y > bottom ? 1 : 0;
        }
    }
    EXPECT_EQ(offTheLine, 0);
    // The six pixels leave room for the gap after the last hyphen: with a right edge at 199, ink
    // must reach at least 193.
    EXPECT_GE(right, rect.right() - 6);  // cut at the edge, not short of it
}

TEST_F(AutoBetWindow, TheActiveBoxSwitchesAutoBetting) {
    Open();
    // Opening the window alone must not count as a change. Switching on and off again does, even
    // though the setting ends where it began.
    EXPECT_FALSE(Store().AutoBetsChanged);
    QTest::mouseClick(window->chkAutoBetsActivated, Qt::LeftButton);
    EXPECT_TRUE(t.State.Script.AutoBetActive);
    QTest::mouseClick(window->chkAutoBetsActivated, Qt::LeftButton);
    EXPECT_FALSE(t.State.Script.AutoBetActive);
    EXPECT_TRUE(Store().AutoBetsChanged);
    EXPECT_TRUE(t.State.Roll.GameModified);
}

TEST_F(AutoBetWindow, ClosingWithAFaultAsksAndOnlyYesCloses) {
    // A jump to a label that the script does not contain is the fault. It matters here because
    // auto-betting is already on when the window tries to close.
    Store().Lines = {Line(LineKind::DoThis, " Do this . . ."),
                     Line(LineKind::Action, "          Go to \"Nowhere\"", 117, "Nowhere")};
    t.State.Script.AutoBetActive = true;
    Open();
    t.Recorder.Replies.push_back({.Button = 2});  // No
    EXPECT_FALSE(window->TryToClose());
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 8710);
    EXPECT_NE(t.Recorder.MessageBoxes[0].Text.find("Would you like to deactivate Auto-betting"),
              std::string::npos);
    EXPECT_TRUE(t.State.Script.AutoBetActive);
    // A box closed without an answer never counts as Yes.
    t.Recorder.Replies.push_back({.Button = -1});
    EXPECT_FALSE(window->TryToClose());
    EXPECT_TRUE(t.State.Script.AutoBetActive);
    t.Recorder.Replies.push_back({.Button = 1});  // Yes
    EXPECT_TRUE(window->TryToClose());
    EXPECT_FALSE(t.State.Script.AutoBetActive);
    // The window closed with auto-betting switched off by the answer, and the working copy is
    // there; a close without any change writes none, as the last test shows.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "active.tmp"));
}

// Check Bets on a fault brings the faulty line to the top of the view, selected alone with the
// insertion mark, before the message says it is shown there; the view then takes the keys.
TEST_F(AutoBetWindow, CheckBetsShowsTheFaultyLineAtTheTopBeforeItsMessage) {
    // Forty harmless lines put the faulty one at 41, so it can reach the top of the view only by
    // scrolling.
    for (int i = 1; i <= 40; ++i)
        Store().Lines.push_back(Line(LineKind::Comment, "'note " + std::to_string(i), 0, "'note"));
    Store().Lines.push_back(Line(LineKind::When, " When . . ."));
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing::HangMilliseconds));
    int32_t topLineWhileAsked = 0;
    QString selectedWhileAsked;
    // Reads the view while the message is still up. Checked only afterwards, a view that scrolled
    // after the answer would look the same.
    t.Recorder.WhileDialogUp = [&] {
        topLineWhileAsked = window->picLoggedBets->TopLine();
        selectedWhileAsked = window->lblNumLinesSelected->text();
    };
    window->mnuCheckBets->trigger();
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Missing Condition Lines");
    EXPECT_EQ(topLineWhileAsked, 41);
    EXPECT_EQ(selectedWhileAsked, "1");
    EXPECT_EQ(window->VScroll1->value(), 41);
    // Goes through the whole script, so a second selected line would be noticed wherever it is.
    // Line numbers, the scroll bar and the insertion mark all count from 1 here.
    for (int32_t i = 1; i <= Store().ScriptLineCount(); ++i)
        EXPECT_EQ(Store().Line(i).Selected, i == 41) << i;
    EXPECT_EQ(Store().InsertionLine, 41);
    EXPECT_EQ(window->focusWidget(), window->picLoggedBets);
    // The view holds the keys: Up moves the insertion mark.
    ASSERT_TRUE(testing::PressKeyIn(*window, Qt::Key_Up));
    EXPECT_EQ(Store().InsertionLine, 40);
}

TEST_F(AutoBetWindow, AFailedWorkingCopyIsToldAndTheScriptKept) {
    Store().Lines = {Line(LineKind::Comment, "'kept", 0, "'kept")};
    // Set by hand, because closing writes the working copy only for a changed script; without it
    // the failure would never be reached.
    Store().AutoBetsChanged = true;
    Open();
    // A folder where the working copy should go makes its writing fail.
    std::filesystem::create_directory(folder.Path() / "active.tmp");
    // The failed write is reported in one box but does not keep the window open. The mark checked
    // at the end stays set, since the change has still not been written.
    EXPECT_TRUE(window->TryToClose());
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Store().ScriptLineCount(), 1);
    EXPECT_TRUE(Store().AutoBetsChanged);
}

TEST_F(AutoBetWindow, NoChangeWritesNoWorkingCopy) {
    Open();
    EXPECT_TRUE(window->TryToClose());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "active.tmp"));
    // The size of the window is stored on closing even when the script has not changed.
    EXPECT_GT(t.State.Windows.AutoBetWindow.Width, 0);
}

}  // namespace
}  // namespace rv
