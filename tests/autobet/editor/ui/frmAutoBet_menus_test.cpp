/*
 * Exercises the menus of the Auto-Bet editor window through the events a player causes: clicks,
 * shortcut keys, menu signals and modal prompts. A test arranges the script in Store() or the game
 * state in t, opens the window, gives a control the focus and then runs a command. The focus
 * matters because the Edit commands act on the focused control, be it the script view or a text
 * box. Results are read back from the store, the window's own labels and boxes, the clipboard, and
 * t.Recorder, which holds the message boxes, file pickers and help topics asked for. Answers to a
 * modal prompt or picker must be set up before the command that opens it, because the command runs
 * the prompt itself.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <fstream>

#include "autobet/auto_bet_file.h"
#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/auto_bet_window_fixture.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "common/ui/input_box.h"
#include "logs/ui/frmBankroll.h"
#include "stats/ui/statistics_windows.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/settings.h"

namespace rv {
namespace {

using Lines = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Name and DisplayText both take a leading apostrophe, so Comment("one") shows as "'one", the form
// the expected texts below use.
ScriptLine Comment(std::string text) {
    ScriptLine line;
    line.Kind = LineKind::Comment;
    line.Name = "'" + text;
    line.DisplayText = "'" + text;
    return line;
}

std::vector<ScriptLine> Comments(std::initializer_list<const char*> texts) {
    std::vector<ScriptLine> lines;
    for (const char* text : texts)
        lines.push_back(Comment(text));
    return lines;
}

struct AutoBetMenus : testing::AutoBetWindowFixture {
    AutoBetMenus() : AutoBetWindowFixture("auto-bet-menus") {}
    // The window is shown, activated and its events processed before it is returned, because a
    // control can take the keyboard focus only in an active window. The size is fixed so that
    // clicks at fixed points, such as (40, 8) for the first script line, land where the tests
    // expect.
    frmAutoBet& Open() {
        window = new frmAutoBet(t.Game, t.Table, t.Table.Windows());
        window->Activate();
        window->show();
        window->resize(640, 600);
        window->activateWindow();
        QApplication::processEvents();
        return *window;
    }
    void Focus(QWidget* control) {
        control->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // The Edit menu as it opens, then one of its commands as the player clicks it.
    void Run(QAction* command) {
        // The items' enabled state is worked out for the focused control when the menu is about to
        // show, so the signal must come before the check. Hiding enables the items again, and the
        // command runs only after that, as the menu is closed by the time a clicked command acts.
        // A failed assertion leaves only Run, and the calling test goes on.
        emit window->mnuEdit->aboutToShow();
        ASSERT_TRUE(command->isEnabled()) << command->text().toStdString();
        emit window->mnuEdit->aboutToHide();
        command->trigger();
    }
    Texts Displayed() {
        Texts texts;
        for (const ScriptLine& line : Store().Lines)
            texts.push_back(line.DisplayText);
        return texts;
    }
    // Gives line numbers counted from 1, as the store's InsertionLine and the view's TopLine do:
    // flags set at indexes 0 and 2 give {1, 3}.
    Lines Selected() {
        Lines numbers;
        for (size_t i = 0; i < Store().Lines.size(); ++i) {
            if (Store().Lines[i].Selected)
                numbers.push_back(static_cast<int32_t>(i) + 1);
        }
        return numbers;
    }
    // The Edit menu's enabled items, by caption, while it is open.
    QStringList EnabledEditItems() {
        // The items have to be read between the two signals, since after aboutToHide they are
        // enabled whatever has the focus. Captions come out in the order of the list below, so a
        // test can compare them with a fixed list.
        emit window->mnuEdit->aboutToShow();
        QStringList enabled;
        for (QAction* item : {window->mnuCut, window->mnuCopy, window->mnuPaste, window->mnuDelete,
                              window->mnuSelectAll, window->mnuCopyTo->menuAction(), window->mnuPasteFrom,
                              window->mnuFind, window->mnuFindNext, window->mnuFindPrevious}) {
            if (item->isEnabled())
                enabled << item->text();
        }
        emit window->mnuEdit->aboutToHide();
        return enabled;
    }
    // Answers the next Find prompt with `answer` (Cancel when empty), keeping what it showed.
    void AnswerFind(const QString& answer) {
        // Only arms the answer, so it must be called before the prompt is opened. The lambda runs
        // after this method has returned, which is why it holds its own copy of the answer and
        // stores what it saw in members. The offered text is read before the answer replaces it.
        testing::WhenModalOpens<InputBox>([this, answer](InputBox& box) {
            findTitle = box.windowTitle();
            findPrompt = box.lblPrompt->text();
            findDefault = box.txtAnswer->text();
            if (answer.isEmpty()) {
                box.cmdCancel->click();
                return;
            }
            box.txtAnswer->setText(answer);
            box.cmdOK->click();
        });
    }
    // The events processed at the end let the focus settle back in the window once the prompt has
    // closed, so that keys sent next reach the right control.
    void FindThroughTheMenu(const QString& answer) {
        AnswerFind(answer);
        Run(window->mnuFind);
        QApplication::processEvents();
    }
    // What the latest Find prompt showed, with findDefault being the text it offered before any
    // answer was typed.
    QString findTitle, findPrompt, findDefault;
};

TEST_F(AutoBetMenus, TheEditMenuOffersWhatTheFocusedControlCanDo) {
    Store().Lines = Comments({"one", "two", "three"});
    Open();
    // Made with every item enabled; Paste From is never disabled.
    for (QAction* item : window->mnuEdit->actions())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(window->mnuCopyToTextFile->isEnabled());

    const QStringList all = EnabledEditItems();
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        QStringList Enabled;
    };
    // The cases run in order on one window and build on each other: the Copy case needs the line
    // selected just before it, and the empty-clipboard case keeps the focus and text of the box
    // case. Moving or dropping one changes what the later ones start from.
    const std::vector<Case> cases = {
        {"view, no selection, empty line clipboard",
         [&] { Focus(window->picLoggedBets); },
         {"&Select All", "P&aste From ...", "&Find ...", "Find &Next", "Find Pre&vious"}},
        {"view, a line selected",
         [&] {
             Focus(window->picLoggedBets);
             QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 8));
         },
         {"C&ut", "&Copy", "&Delete", "&Select All", "C&opy To", "P&aste From ...", "&Find ...", "Find &Next",
          "Find Pre&vious"}},
        {"view, after a Copy",
         [&] { Run(window->mnuCopy); },
         {"C&ut", "&Copy", "&Paste", "&Delete", "&Select All", "C&opy To", "P&aste From ...", "&Find ...",
          "Find &Next", "Find Pre&vious"}},
        {"a box with text selected and text on the clipboard",
         [&] {
             // No text is put on the clipboard here; Paste is offered because of what the Copy
             // case left there. Select All and the Find items are missing from the list for a box,
             // though their commands still act on its text when triggered with the menu closed.
             Focus(window->txtLabel);
             window->txtLabel->setText("Start");
             window->txtLabel->selectAll();
         },
         {"C&ut", "&Copy", "&Paste", "&Delete", "C&opy To", "P&aste From ..."}},
        {"a box with nothing selected and an empty clipboard",
         [&] {
             QApplication::clipboard()->clear();
             window->txtLabel->deselect();
         },
         {"P&aste From ..."}},
        {"a button", [&] { Focus(window->cmdLogLabel); }, {"P&aste From ..."}},
    };
    for (const Case& c : cases) {
        // Arranging comes first because opening the menu is what looks at the focus, the selection
        // and the clipboard.
        c.Arrange();
        EXPECT_EQ(EnabledEditItems(), c.Enabled) << c.Name;
    }
    // Closed again, the items are enabled for their shortcut keys.
    for (QAction* item : window->mnuEdit->actions())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

TEST_F(AutoBetMenus, TheKeysCutCopyPasteAndDeleteLinesAsTheMenuWould) {
    Store().Lines = Comments({"one", "two", "three"});
    Open();
    Focus(window->picLoggedBets);
    ASSERT_EQ(window->mnuCut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    // With no line selected the menu offers no Cut, and its key changes nothing.
    Store().AutoBetsChanged = false;
    // With the menu closed the Cut action is enabled, so the key does reach the command, and the
    // command itself has to do nothing when no line is selected. The changed flag was cleared
    // beforehand so that even an edit leaving three lines would show.
    QTest::keyClick(window->picLoggedBets, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(Store().AutoBetsChanged);
    EXPECT_EQ(Displayed().size(), 3u);

    // The click lands on the first line and selects it, so Cut takes "'one" and leaves two lines.
    // The clipboard receives the text with a carriage return and line feed at its end.
    QTest::mouseClick(window->picLoggedBets, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::keyClick(window->picLoggedBets, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Displayed(), (Texts{"'two", "'three"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "'one\r\n");
    EXPECT_EQ(window->lblNumAutoBetLines->text(), "2");
    QTest::keyClick(window->picLoggedBets, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(window->picLoggedBets, Qt::Key_V, Qt::ControlModifier);
    // The mark stays before the pasted line, so the second copy goes above the first.
    EXPECT_EQ(Displayed(), (Texts{"'one", "'one", "'two", "'three"}));
    // A paste replaces the selection with the line it brought in. After two pastes only the upper
    // copy is selected; had the first stayed selected, this would be {1, 2}.
    EXPECT_EQ(Selected(), (Lines{1}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "1");
    // Delete removes the one selected line, taking four lines to three, and leaves nothing
    // selected, which the count label has to follow.
    QTest::keyClick(window->picLoggedBets, Qt::Key_Delete);
    EXPECT_EQ(Displayed(), (Texts{"'one", "'two", "'three"}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "0");
    QTest::keyClick(window->picLoggedBets, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (Lines{1, 2, 3}));
    EXPECT_EQ(window->lblNumLinesSelected->text(), "3");
}

TEST_F(AutoBetMenus, PastedLinesBringTheirLabelAndFlagIntoTheLists) {
    ScriptLine label;
    label.Kind = LineKind::Label;
    label.Name = label.DisplayText = "Hot";
    ScriptLine setFlag;
    setFlag.Kind = LineKind::Action;
    setFlag.Verb = ActionSetFlag;
    setFlag.Name = "Streak";
    setFlag.DisplayText = "          Set flag Streak to True";
    Store().Lines = {label, setFlag};
    Open();
    Focus(window->picLoggedBets);
    // Select All, Copy and Delete leave the two lines only in the editor's line clipboard, which
    // Delete does not disturb. The Paste further down can then be the only source of the label and
    // the flag.
    Run(window->mnuSelectAll);
    Run(window->mnuCopy);
    Run(window->mnuDelete);
    // A fresh script knows no label or flag until the lines come back.
    Store().Labels.clear();
    Store().CurrentLabel.clear();
    Store().FlagTable.clear();
    Run(window->mnuPaste);
    EXPECT_EQ(Displayed().size(), 2u);
    // The action panel shows the label in quotation marks, while the flag list and both flag boxes
    // show the bare name. Both panels must pick up the flag, as conditions and actions can each
    // refer to it.
    EXPECT_EQ(window->picAction->lblLabel->text(), "\"Hot\"");
    ASSERT_EQ(window->listFlags->count(), 1);
    EXPECT_EQ(window->listFlags->item(0)->text(), "Streak");
    EXPECT_EQ(window->picAction->txtActionFlag->text(), "Streak");
    EXPECT_EQ(window->picCondition->txtConditionFlag->text(), "Streak");
}

// Each script opened brings its own flags into the flag list, also when it holds as many as the one
// before: a.bet's "alpha" after b.bet's "beta".
TEST_F(AutoBetMenus, TheFlagListFollowsTheFlagsOfEachScriptOpened) {
    // Writes a script of a single set-flag line into the test's folder and returns its path. Using
    // one line per file keeps the flag count equal from script to script, so only the name can
    // tell the lists apart.
    const auto write = [this](const char* file, const char* flag) {
        ScriptLine setFlag;
        setFlag.Kind = LineKind::Action;
        setFlag.Verb = ActionSetFlag;
        setFlag.Name = flag;
        setFlag.Amount = -(1_m);
        setFlag.DisplayText = std::string("          Set flag \"") + flag + "\" to True";
        const std::vector<uint8_t> bytes = AutoBetFileBytes({setFlag}, false);
        // Binary mode keeps the bytes from being altered by newline translation. The stream is a
        // temporary that closes at the end of the statement, so the file is complete before its
        // path is returned.
        std::ofstream(folder.Path() / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (folder.Path() / file).string();
    };
    const std::string alpha = write("a.bet", "alpha");
    const std::string beta = write("b.bet", "beta");
    Open();
    // The order beta, alpha, beta has the flag change twice while the count stays at 1. A list
    // rebuilt only when the number of flags changes would still show "beta" in the second round.
    for (const auto& [path, flag] :
         {std::pair{beta, "beta"}, std::pair{alpha, "alpha"}, std::pair{beta, "beta"}}) {
        SCOPED_TRACE(flag);
        // The path must be in place before Open is triggered, because it is what the file picker
        // hands back.
        chosen = path;
        emit window->mnuFile->aboutToShow();
        window->mnuOpen->trigger();
        ASSERT_EQ(Store().ScriptLineCount(), 1);
        ASSERT_EQ(window->listFlags->count(), 1);
        EXPECT_EQ(window->listFlags->item(0)->text().toStdString(), flag);
    }
}

TEST_F(AutoBetMenus, ANumberPastedIntoABoxObeysTheBox) {
    Open();
    // Picks a phrase as the player would: a click on the label, then Return on the row whose
    // stored code matches. Rows are found by code rather than by position, so the order of the
    // list does not matter. FAIL ends only this lambda, not the test.
    const auto pick = [&](PieceLabel* label, PhraseListBox* list, int32_t code) {
        QTest::mouseClick(label, Qt::LeftButton);
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toInt() == code) {
                list->setCurrentRow(row);
                QTest::keyClick(list, Qt::Key_Return);
                return;
            }
        }
        FAIL() << "no entry " << code;
    };
    pick(window->picCondition->lblCondition, window->picCondition->listCondition,
         1600);  // Chip-Stack #: two digits
    // Before and After together tell the outcomes apart. With "5" before, an unchanged "5" means
    // the paste was refused, while "0" means it was accepted but held no number.
    struct Case {
        QLineEdit* Box;
        const char* Clipboard;
        const char* Before;
        const char* After;
    };
    const std::vector<Case> cases = {
        {window->picAction->txtActionAmount, "-12.5 dollars", "5", "-12.5"},
        {window->picAction->txtActionAmount, "bets", "5", "0"},
        {window->picAction->txtActionAmount, "  3.25", "5", "3.25"},
        {window->picAction->txtActionAmount, "1.23456", "5", "5"},  // a fifth decimal is refused
        {window->picAction->txtActionAmount, "123456789012345", "5",
         "5"},  // fifteen whole digits are refused
        {window->picCondition->txtConditionStackNum, "-7", "1", "7"},
        {window->picCondition->txtConditionStackNum, "3.5", "1", "1"},  // a stack number has no fraction
        {window->picCondition->txtConditionStackNum, "123", "1", "1"},  // nor three digits
        {window->txtLabel, "Start", "", "Start"},                       // other boxes take the text as it is
    };
    for (const Case& c : cases) {
        Focus(c.Box);
        // Setting the text leaves the cursor at its end with nothing selected. An ordinary
        // insertion would turn "5" into "5-12.5", so the expected results also show that a number
        // pasted into a numeric box replaces its whole text.
        c.Box->setText(c.Before);
        QApplication::clipboard()->setText(c.Clipboard);
        Run(window->mnuPaste);
        EXPECT_EQ(c.Box->text().toStdString(), c.After)
            << c.Box->objectName().toStdString() << " " << c.Clipboard;
    }
    // The box's own keys paste the same way, and its change handling follows.
    Focus(window->picCondition->txtConditionStackNum);
    QApplication::clipboard()->setText("12 stacks");
    QTest::keyClick(window->picCondition->txtConditionStackNum, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->picCondition->txtConditionStackNum->text(), "12");
    // The box and the model behind the condition panel must agree; a paste that changed only the
    // shown text would leave the model with the old stack number.
    EXPECT_EQ(window->ConditionModel().StackNumberText, "12");
    // So does the Paste of the box's own context menu.
    QApplication::clipboard()->setText("4 stacks");
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(2, 2),
                            window->picCondition->txtConditionStackNum->mapToGlobal(QPoint(2, 2)));
    // The event opens the menu without waiting for it to close, so the test goes on and finds the
    // menu as a child of the box.
    QApplication::sendEvent(window->picCondition->txtConditionStackNum, &press);
    auto* menu = window->picCondition->txtConditionStackNum->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    for (QAction* item : menu->actions()) {
        // Only the start of the caption is compared, since Qt may add the shortcut to it after a
        // tab.
        if (item->text().startsWith("&Paste"))
            item->trigger();
    }
    menu->close();
    EXPECT_EQ(window->picCondition->txtConditionStackNum->text(), "4");
}

TEST_F(AutoBetMenus, FindAsksFindsFromTheNextLineAndWraps) {
    std::vector<ScriptLine> lines =
        Comments({"a", "Pass Line", "b", "c", "d", "e", "f", "g", "pass again", "h"});
    Store().Lines = lines;
    Open();
    Focus(window->picLoggedBets);
    FindThroughTheMenu("PASS");
    EXPECT_EQ(findTitle, "Find");
    EXPECT_EQ(findPrompt,
              "Enter the text you'd like to find.\n\nDon't worry about upper or lower case letters.\n\n"
              "If found, the line will appear at the top of the screen.");
    EXPECT_EQ(findDefault, "");
    EXPECT_EQ(window->picLoggedBets->TopLine(), 2);
    EXPECT_EQ(window->VScroll1->value(), 2);
    EXPECT_EQ(Store().InsertionLine, 2);
    for (int expected : {9, 2, 9}) {
        QTest::keyClick(window->picLoggedBets, Qt::Key_F3);
        EXPECT_EQ(window->picLoggedBets->TopLine(), expected);
    }
    QTest::keyClick(window->picLoggedBets, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(window->picLoggedBets->TopLine(), 2);
    EXPECT_TRUE(Selected().empty());  // finding never selects

    // The next prompt offers the text in lower case; Cancel changes nothing.
    FindThroughTheMenu("");
    EXPECT_EQ(findDefault, "pass");
    EXPECT_EQ(window->picLoggedBets->TopLine(), 2);

    // A text nowhere in the script is told.
    FindThroughTheMenu("zebra");
    // A count of exactly one also shows that the successful searches and the cancelled prompt
    // before it told the player nothing.
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "Text not found.");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Search Results");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].HelpId, 620);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 1);
}

TEST_F(AutoBetMenus, FindNextAndSelectAllInABoxActOnItsText) {
    Store().Lines = Comments({"two", "one", "two"});
    Open();
    Focus(window->picLoggedBets);
    FindThroughTheMenu("two");
    ASSERT_EQ(window->picLoggedBets->TopLine(), 1);

    Focus(window->txtLabel);
    window->txtLabel->setText("'Two or TWO");
    // In a box the search does not move on from the last hit: both presses select the "Two" at
    // position 1, just past the apostrophe, and not the "TWO" at position 8. Case is ignored, as
    // in the script.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(window->txtLabel, Qt::Key_F3);
        EXPECT_EQ(window->txtLabel->selectedText(), "Two");
        EXPECT_EQ(window->txtLabel->selectionStart(), 1);
    }
    window->txtLabel->deselect();
    // Triggered directly and not through Run, which would fail here because the open menu does not
    // offer Select All for a box. The script's own lines must stay unselected.
    window->mnuSelectAll->trigger();
    EXPECT_EQ(window->txtLabel->selectedText(), "'Two or TWO");
    EXPECT_TRUE(Selected().empty());

    // With a button focused, Find Next does nothing at all.
    Focus(window->cmdLogLabel);
    window->mnuFindNext->trigger();
    EXPECT_EQ(window->picLoggedBets->TopLine(), 1);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

TEST_F(AutoBetMenus, ABoxKeepsTheHitOfFindAndItsSelectionThroughTheMenu) {
    Open();
    Focus(window->txtLabel);
    window->txtLabel->setText("'€€ chips here");
    // The prompt of Ctrl+F gives the window back to the box, which shows the hit, though it lies
    // past characters of several bytes.
    AnswerFind("CHIPS");
    // The key is used because the open Edit menu does not offer Find for a box. The title checked
    // below proves that the prompt really opened and took the answer.
    QTest::keyClick(window->txtLabel, Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(findTitle, "Find");
    // Positions must be counted in characters. "chips" starts at character 4, but at byte 8 in
    // UTF-8, where a euro sign takes three bytes; using the byte offset would select "s her".
    EXPECT_EQ(window->txtLabel->selectedText(), "chips");
    QTest::keyClick(window->txtLabel, Qt::Key_F3);
    EXPECT_EQ(window->txtLabel->selectedText(), "chips");

    window->txtLabel->setSelection(1, 2);
    // popup returns at once, unlike exec, so the test can close the menu itself and then look at
    // the selection.
    window->mnuEdit->popup(window->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    window->mnuEdit->close();
    QApplication::processEvents();
    EXPECT_EQ(window->txtLabel->selectedText(), "€€");
    // Alt takes the keys to the menu bar, where the Edit menu still offers what the box can do;
    // Escape gives the keys back, the selection unchanged.
    QTest::keyClick(window->txtLabel, Qt::Key_Alt);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), window->menuBar);
    // The menu bar has the focus now, so the menu has to go by the control that had it before.
    // Judging by the menu bar itself, it would offer no Copy.
    EXPECT_TRUE(EnabledEditItems().contains("&Copy"));
    QTest::keyClick(window->menuBar, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), window->txtLabel);
    // A QLineEdit drops its selection when the focus leaves it for anything but a popup or another
    // window, so the selection has to be kept or put back across the trip to the menu bar.
    EXPECT_EQ(window->txtLabel->selectedText(), "€€");
}

TEST_F(AutoBetMenus, TheEditMenuOpenedFromTheKeysActsOnTheView) {
    Store().Lines = Comments({"one", "two"});
    Open();
    Focus(window->picLoggedBets);
    // Space selects a line from the keyboard; without a selection, Cut, Copy, Delete and Copy To
    // would be missing from the list expected below.
    QTest::keyClick(window->picLoggedBets, Qt::Key_Space);
    QTest::keyClick(window->picLoggedBets, Qt::Key_Alt);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), window->menuBar);
    EXPECT_EQ(EnabledEditItems(),
              QStringList({"C&ut", "&Copy", "&Delete", "&Select All", "C&opy To", "P&aste From ...",
                           "&Find ...", "Find &Next", "Find Pre&vious"}));
    // The focus is still on the menu bar here, yet the command must reach the script view that had
    // it before.
    window->mnuSelectAll->trigger();
    EXPECT_EQ(Selected(), Lines({1, 2}));
}

TEST_F(AutoBetMenus, TheOptionsAreTheGameFilesSettings) {
    // One message option starts on and the other off, and likewise for steps and line numbers, so
    // a menu that ignored the settings would show wrong marks. The bits 1, 2 and 4 belong to none
    // of these items and are checked again at the end.
    t.State.Settings.NoticeFlags = 1 | 2 | 4 | NoticeAutoBetNormalPlay;
    t.State.Script.ShowStepsOn = false;
    t.State.Script.ShowLineNumbersOn = true;
    Open();
    EXPECT_TRUE(window->mnuShowLoggedMessagesNormal->isChecked());
    EXPECT_FALSE(window->mnuShowLoggedMessagesHyper->isChecked());
    EXPECT_FALSE(window->mnuShowSteps->isChecked());
    EXPECT_TRUE(window->mnuShowLineNumbers->isChecked());
    struct Case {
        QAction* Item;
        const char* Caption;
        // A function rather than a stored value, so that the setting is read afresh after every
        // trigger.
        std::function<bool()> Setting;
    };
    const std::vector<Case> cases = {
        {window->mnuShowSteps, "Show &Steps During Play", [&] { return t.State.Script.ShowStepsOn; }},
        {window->mnuShowLoggedMessagesNormal, "Show Logged &Messages During Normal Play",
         [&] { return (t.State.Settings.NoticeFlags & NoticeAutoBetNormalPlay) != 0; }},
        {window->mnuShowLoggedMessagesHyper, "Show Logged Messages During &Hyper-Drive",
         [&] { return (t.State.Settings.NoticeFlags & NoticeAutoBetHyperDrive) != 0; }},
        {window->mnuShowLineNumbers, "Show &Line Numbers", [&] { return t.State.Script.ShowLineNumbersOn; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Item->text(), c.Caption);
        // Two turns switch the option over and back, so both directions are checked and the
        // setting ends as it began. GameModified is cleared each time, because either change must
        // mark the game as modified.
        for (int turn = 0; turn < 2; ++turn) {
            t.State.Roll.GameModified = false;
            c.Item->trigger();
            EXPECT_EQ(c.Setting(), c.Item->isChecked()) << c.Caption;
            EXPECT_TRUE(t.State.Roll.GameModified) << c.Caption;
        }
    }
    EXPECT_EQ(t.State.Settings.NoticeFlags & 7, 7);  // the other notices are left alone
}

TEST_F(AutoBetMenus, TheStatisticsMenuShowsEachWindowModallyOverTheEditor) {
    Open();
    QStringList captions;
    for (QAction* item : window->mnuStatistics->actions())
        captions << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(captions,
              (QStringList{"&Games Log ...", "&Events Log ...", "-", "&Summary ...", "&Bankroll ...", "-",
                           "Roll &Totals ...", "Roll &Frequencies", "-", "Bet R&esults ...",
                           "Bet T&rends ...", "-", "&Chip Stacks ...", "F&lags ..."}));
    for (QAction* item : window->mnuStatistics->actions())
        EXPECT_TRUE(item->isSeparator() || item->isEnabled()) << item->text().toStdString();

    // The Bankroll window, open beside the table, is closed and comes back modal, without Hyper-Drive.
    t.Table.Windows().Show(SavedWindow::Bankroll);
    QApplication::processEvents();
    // A QPointer turns null when its widget is destroyed, which lets the test tell that the old
    // window is really gone and not merely hidden.
    QPointer<QWidget> besideTable = t.Table.Windows().Find(SavedWindow::Bankroll);
    // Both flags start with the opposite of what is expected, so the test fails if the modal
    // window never opens and the handler never runs.
    bool modal = false;
    bool hyperDrive = true;
    testing::WhenModalOpens<frmBankroll>([&](frmBankroll& shown) {
        modal = shown.isModal();
        hyperDrive = shown.cmdHyperDriveActive->isEnabled();
        shown.close();
    });
    // The trigger returns only once the modal window is closed, which the handler above does;
    // without that close the test would hang here.
    window->mnuStatistics->findChild<QAction*>("mnuBankroll")->trigger();
    EXPECT_TRUE(besideTable.isNull());
    EXPECT_TRUE(modal);
    EXPECT_FALSE(hyperDrive);
    EXPECT_TRUE(window->isVisible());
}

// A window shown modally from the editor's Statistics menu belongs to the editor, so that the window
// manager keeps it above the window it blocks.
TEST_F(AutoBetMenus, AStatisticsWindowShownOverTheEditorBelongsToIt) {
    Open();
    for (const char* name : {"mnuFlags", "mnuChipStacks", "mnuSummary"}) {
        SCOPED_TRACE(name);
        QWindow* owner = nullptr;
        // The owner has to be read while the window is still open, before close. Asking for a
        // plain QWidget lets one handler serve the three different window classes.
        testing::WhenModalOpens<QWidget>([&owner](QWidget& shown) {
            owner = shown.windowHandle()->transientParent();
            shown.close();
        });
        window->mnuStatistics->findChild<QAction*>(name)->trigger();
        EXPECT_EQ(owner, window->windowHandle());
    }
}

// New and Open offer to save a script whose lines were all deleted since it was saved, and the script
// opened has the keys.
TEST_F(AutoBetMenus, NewAndOpenOfferToSaveAnEmptiedScriptAndTheOpenedScriptHasTheKeys) {
    const std::vector<uint8_t> bytes = AutoBetFileBytes(Comments({"one"}), false);
    std::ofstream(folder.Path() / "one.bet", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Open();
    Store().AutoBetFileName = (folder.Path() / "kept.bet").string();
    // The unsaved state is set by hand on a script with no lines, so an offer to save must come
    // from this flag and not from the number of lines.
    Store().AutoBetsUnsaved = true;
    ASSERT_EQ(Store().ScriptLineCount(), 0);

    // Replies are queued before the command that asks. Cancel stops New altogether: the file name
    // stays, and so does the unsaved state, which is why Open asks again below.
    t.Recorder.Replies.push_back({.Button = 3});  // Cancel
    window->mnuNew->trigger();
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Save Auto-Bets?");
    EXPECT_EQ(Store().AutoBetFileName, (folder.Path() / "kept.bet").string());

    chosen = (folder.Path() / "one.bet").string();
    // The focus is put on another control first, so that finding it on the script view at the end
    // is the work of Open. Answering No lets the opening go ahead without saving.
    Focus(window->txtLabel);
    t.Recorder.Replies.push_back({.Button = 2});  // No
    window->mnuOpen->trigger();
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Save Auto-Bets?");
    EXPECT_EQ(Store().ScriptLineCount(), 1);
    EXPECT_TRUE(window->picLoggedBets->hasFocus());
}

TEST_F(AutoBetMenus, CopyToAndPasteFromGoThroughThePicker) {
    Store().Lines = Comments({"one", "two", "three"});
    Store().Lines[0].Selected = Store().Lines[2].Selected = true;
    Store().AutoBetFileName = (folder.Path() / "mine.bet").string();
    Open();
    Focus(window->picLoggedBets);

    chosen = (folder.Path() / "lines.txt").string();
    Run(window->mnuCopyToTextFile);
    std::ifstream text(folder.Path() / "lines.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(text), {}), "'one\r\n'three\r\n");

    chosen = (folder.Path() / "part.bet").string();
    Run(window->mnuCopyToAutoBetFile);
    // Copying to an Auto-Bet file is not a Save As, so the script keeps its own file name.
    EXPECT_EQ(Store().AutoBetFileName, (folder.Path() / "mine.bet").string());

    Store().InsertionLine = 2;
    chosen = (folder.Path() / "part.bet").string();
    Run(window->mnuPasteFrom);
    EXPECT_EQ(t.Recorder.FilePickers, (Texts{"Copy To Text File|*.txt", "Copy To Auto-Bet File|*.log;*.bet",
                                             "Paste From Auto-Bet File|*.bet"}));
    EXPECT_EQ(Displayed(), (Texts{"'one", "'one", "'three", "'two", "'three"}));
    EXPECT_EQ(Selected(), (Lines{2, 3}));
    EXPECT_EQ(window->lblNumAutoBetLines->text(), "5");
    EXPECT_EQ(window->lblNumLinesSelected->text(), "2");
    EXPECT_TRUE(Store().AutoBetsUnsaved);
}

TEST_F(AutoBetMenus, HelpOpensTheEditorsPage) {
    Open();
    window->mnuHelp->trigger();
    EXPECT_EQ(t.Recorder.HelpTopics, std::vector<int32_t>{220});
}

}  // namespace
}  // namespace rv
