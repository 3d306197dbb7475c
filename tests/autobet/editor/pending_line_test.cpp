/*
 * Checks the path of a script line from the editor's panels into the script. A Build function
 * reads a panel's pieces and returns a LogOutcome: either a line with the names of the pieces to
 * mark, or a refusal with a message and the box to focus. PressLogButton puts that outcome into a
 * PendingLineState, and a click or key in the script view then inserts the pending line.
 * DiscardPendingLine afterwards hands back the names still marked. The last test follows the whole
 * path and goes on through cut, paste and a saved file.
 */
#include "autobet/editor/pending_line.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include "autobet/auto_bet_file.h"
#include "autobet/autobet_test_support.h"
#include "autobet/editor/editor_test_support.h"
#include "autobet/editor/paste.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::FocusedView;
using testing::NumberedScript;
using testing::SelectedLines;
using testing::TestGame;
using Names = std::vector<std::string>;

// The text is what the line displays, while the tag carries the value behind it: a code in
// decimal, such as "1004" for Subject 1004, or for a label its bare name.
PanelPiece Shown(std::string text, std::string tag = {}) {
    return {.Visible = true, .Text = std::move(text), .Tag = std::move(tag)};
}

// "Pass Line" "has won" [each] "time".
ConditionPanelPieces PassLineHasWon(std::string count) {
    ConditionPanelPieces panel;
    panel.lblCondition = Shown("Pass Line", "1004");
    // The same code as in the tag above; the two have to agree for the panel to describe one
    // condition.
    panel.CurrentConditionCode = 1004;
    panel.lblWhat = Shown("has won", "1");
    panel.txtConditionAmount = Shown(std::move(count));
    panel.lblDescribeTxtNumTimes = Shown("time");
    return panel;
}

// "Bet $" [amount] "on" "Place 6".
ActionPanelPieces BetOnPlace6(std::string amount) {
    ActionPanelPieces panel;
    panel.lblAction = Shown("Bet $", "10");
    panel.CurrentActionCode = 10;
    panel.txtActionAmount = Shown(std::move(amount));
    panel.lblOn = Shown("on");
    panel.lblTo = Shown("Place 6", "1006");
    return panel;
}

TEST(LogStartLines, AreIndentedByHowTheyJoin) {
    struct Case {
        int32_t Kind;
        const char* Caption;
        int Blanks;
    };
    const Case cases[] = {
        {1, "When . . .", 1},       {2, "While . . .", 1},     {3, "and when . . .", 10},
        {4, "and while . . .", 10}, {5, "or when . . .", 5},   {6, "or while . . .", 5},
        {7, "xor when . . .", 5},   {8, "xor while . . .", 5}, {11, "then . . .", 1},
        {12, "else . . .", 5},      {13, "Do this . . .", 1},
    };
    for (const Case& c : cases) {
        const PanelPiece label = Shown(c.Caption, std::to_string(c.Kind));
        // Kinds below 10 start a condition and 11 to 13 start an action, so the number picks both
        // the builder and, further down, the piece expected to be marked.
        const LogOutcome outcome = c.Kind < 10 ? BuildStartConditionLine(label) : BuildStartActionLine(label);
        ASSERT_TRUE(outcome.Line) << c.Caption;
        EXPECT_EQ(outcome.Line->DisplayText, std::string(c.Blanks, ' ') + c.Caption);
        EXPECT_EQ(NumberOf(outcome.Line->Kind), c.Kind);
        ScriptLine expected = *outcome.Line;
        // Rebuilding the line from these two fields alone makes a stray value in another compared
        // field fail the test.
        expected = ScriptLine{.Kind = expected.Kind, .DisplayText = expected.DisplayText};
        EXPECT_EQ(*outcome.Line, expected) << "every other field is 0";
        EXPECT_EQ(outcome.MarkedPieces, Names{c.Kind < 10 ? "lblStartCondition" : "lblStartAction"});
    }
}

TEST(LogCondition, ReadsTheShownPiecesIntoFields) {
    TestGame t;
    const LogOutcome each = BuildConditionLine(t.Game.Session.Errors, PassLineHasWon("each"));
    ASSERT_TRUE(each.Line);
    EXPECT_EQ(each.Line->DisplayText, "          Pass Line has won each time");
    EXPECT_EQ(each.Line->Kind, LineKind::Condition);
    EXPECT_EQ(each.Line->Subject, 1004);
    EXPECT_EQ(each.Line->Verb, 1);
    // "each" is not a number, so the word survives only in the display text and the field is 0.
    EXPECT_EQ(each.Line->Amount, 0_m);
    // Only four pieces are shown, so the marked names cover hidden pieces of the panel too.
    EXPECT_EQ(each.MarkedPieces.size(), 11u);

    // The condition shows the amount as typed; the field holds its value.
    const LogOutcome typed = BuildConditionLine(t.Game.Session.Errors, PassLineHasWon("2.50"));
    EXPECT_EQ(typed.Line->DisplayText, "          Pass Line has won 2.50 time");
    EXPECT_EQ(typed.Line->Amount, 2.5_m);

    // Chip-stack numbers are read as whole numbers, compare items by their codes.
    ConditionPanelPieces stack;
    stack.lblCondition = Shown("Chip-Stack #", "1300");
    stack.txtConditionStackNum = Shown("12");
    stack.lblWhat = Shown("is more than", "20");
    stack.lblCompare = Shown("Chip-Stack #", "1300");
    stack.txtCompareStackNum = Shown("7x");
    // "7x" is displayed as typed, but only its leading digits reach TargetNumber, giving 7.
    const LogOutcome compared = BuildConditionLine(t.Game.Session.Errors, stack);
    EXPECT_EQ(compared.Line->DisplayText, "          Chip-Stack # 12 is more than Chip-Stack # 7x");
    EXPECT_EQ(compared.Line->SubjectNumber, 12);
    EXPECT_EQ(compared.Line->Target, 1300);
    EXPECT_EQ(compared.Line->TargetNumber, 7);
}

TEST(LogCondition, FlagConditions) {
    TestGame t;
    ConditionPanelPieces flag;
    flag.lblCondition = Shown("Flag", "1500");
    flag.CurrentConditionCode = 1500;
    flag.txtConditionFlag = Shown("Won ");
    flag.lblConditionTF = Shown("is True");
    const LogOutcome isTrue = BuildConditionLine(t.Game.Session.Errors, flag);
    EXPECT_EQ(isTrue.Line->DisplayText, "          Flag \"Won \" is True");
    // The trailing blank belongs to the name: it is kept here and between the quotes of the
    // display text. Blanks matter only when the box holds nothing else, which is refused below.
    EXPECT_EQ(isTrue.Line->Name, "Won ");
    // Truth is stored in Amount as -1 for True and 0 for False. Code that reads these lines must
    // not expect 1.
    EXPECT_EQ(isTrue.Line->Amount, -1_m);

    ConditionPanelPieces all;
    all.lblCondition = Shown("All flags", "1501");
    all.CurrentConditionCode = 1501;
    all.lblConditionTF = Shown("are False");
    // Code 1501 covers all flags, so the missing flag name is no reason to refuse the line. The
    // truth value is read from "are True" or "are False" just as from "is True".
    EXPECT_EQ(BuildConditionLine(t.Game.Session.Errors, all).Line->Amount, 0_m);
    all.lblConditionTF.Text = "are True";
    EXPECT_EQ(BuildConditionLine(t.Game.Session.Errors, all).Line->Amount, -1_m);

    flag.txtConditionFlag.Text = "   ";
    // Three blanks count as no name. The outcome then has a refusal and no line, so a caller must
    // test Line before using it.
    const LogOutcome blank = BuildConditionLine(t.Game.Session.Errors, flag);
    EXPECT_FALSE(blank.Line);
    ASSERT_TRUE(blank.Refusal);
    EXPECT_EQ(blank.Refusal->Message.Text, "You need to enter a Flag name.");
    EXPECT_EQ(blank.Refusal->Message.Title, "Log Condition");
    EXPECT_EQ(blank.Refusal->Message.HelpId, 558);
    EXPECT_EQ(blank.Refusal->Message.Flags, 1);
    EXPECT_EQ(blank.Refusal->FocusTo, "txtConditionFlag");
}

TEST(LogAction, BetsShowTheAmountInPlainForm) {
    TestGame t;
    const LogOutcome bet = BuildActionLine(t.Game.Session.Errors, BetOnPlace6("10"));
    ASSERT_TRUE(bet.Line);
    EXPECT_EQ(bet.Line->DisplayText, "          Bet $ 10 on Place 6");
    EXPECT_EQ(bet.Line->Kind, LineKind::Action);
    EXPECT_EQ(bet.Line->Verb, 10);
    EXPECT_EQ(bet.Line->Amount, 10_m);
    EXPECT_EQ(bet.Line->Target, 1006);
    EXPECT_EQ(bet.MarkedPieces.size(), 12u);

    const LogOutcome typed = BuildActionLine(t.Game.Session.Errors, BetOnPlace6("2.50"));
    // An action rewrites the amount, so "2.50" is shown as 2.5. A condition would show it as
    // typed.
    EXPECT_EQ(typed.Line->DisplayText, "          Bet $ 2.5 on Place 6");
    EXPECT_EQ(typed.Line->Amount, 2.5_m);
}

TEST(LogAction, NamesLabelsAndFlags) {
    TestGame t;
    ActionPanelPieces message;
    message.lblAction = Shown("Show message:", "70");
    message.txtActionName = Shown("Press it;");
    const LogOutcome shown = BuildActionLine(t.Game.Session.Errors, message);
    // A semicolon at the end of the message is displayed after the closing quote, while Name keeps
    // it where it was typed.
    EXPECT_EQ(shown.Line->DisplayText, "          Show message: \"Press it\";");
    EXPECT_EQ(shown.Line->Name, "Press it;");

    ActionPanelPieces goTo;
    goTo.lblAction = Shown("Go to", "117");
    goTo.lblLabel = Shown("\"Start\"", "Start");
    // LabelListEmpty has not been cleared yet, and it decides the refusal even though the label
    // piece already shows "Start".
    const LogOutcome noLabels = BuildActionLine(t.Game.Session.Errors, goTo);
    ASSERT_TRUE(noLabels.Refusal);
    EXPECT_EQ(noLabels.Refusal->Message.Text, "You need to enter a label to go to.");
    EXPECT_EQ(noLabels.Refusal->Message.Title, "Log Action");
    EXPECT_EQ(noLabels.Refusal->Message.HelpId, 554);
    EXPECT_EQ(noLabels.Refusal->FocusTo, "txtLabel");
    goTo.LabelListEmpty = false;
    const LogOutcome toStart = BuildActionLine(t.Game.Session.Errors, goTo);
    // The quotes come from the piece's own text; Name takes the tag, which has none.
    EXPECT_EQ(toStart.Line->DisplayText, "          Go to \"Start\"");
    EXPECT_EQ(toStart.Line->Name, "Start");

    ActionPanelPieces setFlag;
    setFlag.lblAction = Shown("Set flag", "77");
    setFlag.txtActionFlag = Shown("Won ");
    setFlag.lblActionTF = Shown("to False");
    const LogOutcome toFalse = BuildActionLine(t.Game.Session.Errors, setFlag);
    EXPECT_EQ(toFalse.Line->DisplayText, "          Set flag \"Won \" to False");
    EXPECT_EQ(toFalse.Line->Name, "Won ");
    EXPECT_EQ(toFalse.Line->Amount, 0_m);
    setFlag.lblActionTF.Text = "to True";
    EXPECT_EQ(BuildActionLine(t.Game.Session.Errors, setFlag).Line->Amount, -1_m);
    // A single blank is refused like an empty name, as in a flag condition, but under the title of
    // the action panel.
    setFlag.txtActionFlag.Text = " ";
    const LogOutcome blank = BuildActionLine(t.Game.Session.Errors, setFlag);
    ASSERT_TRUE(blank.Refusal);
    EXPECT_EQ(blank.Refusal->Message.Text, "You need to enter a Flag name.");
    EXPECT_EQ(blank.Refusal->Message.Title, "Log Action");
    EXPECT_EQ(blank.Refusal->FocusTo, "txtActionFlag");
}

TEST(LogAction, HighestLowestAndAverageFormsKeepTheOfItemInName) {
    TestGame t;
    ActionPanelPieces highest;
    highest.lblAction = Shown("Bet the highest of:", "13");
    highest.lblOf = Shown("Chip-Stack #", "1300");
    highest.txtActionOfStackNum = Shown("4");
    highest.lblTo = Shown("Place 8", "1008");
    const LogOutcome line = BuildActionLine(t.Game.Session.Errors, highest);
    // The "of" item's caption and its stack number are joined into Name, while the code and the
    // number also go into Subject and SubjectNumber.
    EXPECT_EQ(line.Line->Name, "Chip-Stack # 4");
    EXPECT_EQ(line.Line->Subject, 1300);
    EXPECT_EQ(line.Line->SubjectNumber, 4);
    // A hidden box no longer counts, although its text is still "4", so Name loses the number.
    highest.txtActionOfStackNum.Visible = false;
    EXPECT_EQ(BuildActionLine(t.Game.Session.Errors, highest).Line->Name, "Chip-Stack #");

    // The copy still shows the same "of" item, so the empty Name below comes from action 11 itself
    // and not from a missing piece.
    ActionPanelPieces percent = highest;
    percent.lblAction = Shown("Bet % of", "11");
    percent.txtActionAmount = Shown("50");
    EXPECT_EQ(BuildActionLine(t.Game.Session.Errors, percent).Line->Name, "");
}

TEST(LogAction, RoundShowsTargetRoundingAndUnit) {
    TestGame t;
    ActionPanelPieces round;
    round.lblAction = Shown("Round", "109");
    round.CurrentActionCode = 109;
    round.lblTo = Shown("Chip-Stack #", "1300");
    round.txtActionToStackNum = Shown("3");
    round.lblOf = Shown("up to the nearest", "2");
    round.txtActionAmount = Shown("5.00");
    const LogOutcome line = BuildActionLine(t.Game.Session.Errors, round);
    EXPECT_EQ(line.Line->DisplayText, "          Round Chip-Stack # 3 up to the nearest 5");
    // For rounding, Subject holds the direction from the tag of lblOf, here 2 for "up to the
    // nearest". In the highest-of form the same piece supplies an item code.
    EXPECT_EQ(line.Line->Subject, 2);
    EXPECT_EQ(line.Line->TargetNumber, 3);
    EXPECT_EQ(line.Line->Amount, 5_m);
}

// The width function is passed in, so where a label is cut does not depend on a real font. Twenty
// characters measure 140 pixels here.
LabelBoxPieces LabelBox(std::string text) {
    // Seven pixels a character: a box of 240 pixels takes labels of up to 20 characters.
    return {.Text = std::move(text), .BoxWidth = 240, .TextWidth = [](std::string_view s) {
                return 7.0 * static_cast<double>(s.size());
            }};
}

TEST(LogLabel, LabelsAndComments) {
    ScriptStore store = NumberedScript(2);
    // Only the line is added, not an entry in store.Labels, so the refusal below shows that the
    // names of the script's lines themselves are compared.
    store.Lines.push_back(ScriptLine{.Kind = LineKind::Label, .Name = " Press Again "});

    const LogOutcome label = BuildLabelLine(store, LabelBox("  Start  "));
    // The trimmed text is returned for the box as well, so the box and the logged name agree. The
    // display text gets one leading blank of its own.
    EXPECT_EQ(label.LabelBoxText, "Start");
    EXPECT_EQ(*label.Line, (ScriptLine{.Kind = LineKind::Label, .Name = "Start", .DisplayText = " Start"}));
    EXPECT_EQ(label.MarkedPieces, Names{"txtLabel"});

    // A name in use ignoring case and the stored label's blanks is refused...
    const LogOutcome taken = BuildLabelLine(store, LabelBox("press AGAIN"));
    ASSERT_TRUE(taken.Refusal);
    EXPECT_EQ(taken.Refusal->Message.Text, "That label name is already in use.");
    EXPECT_EQ(taken.Refusal->Message.Title, "Log Label");
    EXPECT_EQ(taken.Refusal->Message.HelpId, 554);
    EXPECT_EQ(taken.Refusal->FocusTo, "txtLabel");
    // ...but after an apostrophe it is a comment, which keeps the apostrophe.
    const LogOutcome comment = BuildLabelLine(store, LabelBox("'Press Again"));
    EXPECT_EQ(comment.Line->Kind, LineKind::Comment);
    EXPECT_EQ(comment.Line->Name, "'Press Again");
    EXPECT_EQ(comment.Line->DisplayText, " 'Press Again");

    // Trimming leaves nothing, so the label is refused and the text for the box is empty too.
    const LogOutcome blank = BuildLabelLine(store, LabelBox("    "));
    ASSERT_TRUE(blank.Refusal);
    EXPECT_EQ(blank.Refusal->Message.Text, "You must enter a label name.");
    EXPECT_EQ(blank.LabelBoxText, "");
}

TEST(LogLabel, ALongLabelIsCutBeforeTheDuplicateCheck) {
    ScriptStore store;
    const LogOutcome first = BuildLabelLine(store, LabelBox("Press the place bets after a win"));
    EXPECT_EQ(first.Line->Name, "Press the place bets");
    EXPECT_EQ(first.LabelBoxText, "Press the place bets");
    // Building a line does not put it into the script. It has to be added here before its name
    // counts as taken.
    store.Lines.push_back(*first.Line);
    // Differing only in what is cut, the second label would be the same name in the script.
    const LogOutcome second = BuildLabelLine(store, LabelBox("Press the place bets after a loss"));
    ASSERT_TRUE(second.Refusal);
    EXPECT_EQ(second.Refusal->Message.Text, "That label name is already in use.");
    // A comment is never cut.
    const LogOutcome comment = BuildLabelLine(store, LabelBox("'Press the place bets after a loss"));
    EXPECT_EQ(comment.Line->Name, "'Press the place bets after a loss");
}

TEST(PendingLine, ANewPressGivesUpTheOldLine) {
    TestGame t;
    PendingLineState pending;
    // No earlier line was pending, so there are no pieces to restore.
    LogPressResult first =
        PressLogButton(t.Game, pending, BuildConditionLine(t.Game.Session.Errors, PassLineHasWon("each")));
    EXPECT_TRUE(first.Pending);
    EXPECT_TRUE(first.Restored.empty());
    // "&Action" while a condition is pending: the condition's pieces are restored and only the
    // action's are red.
    LogPressResult second =
        PressLogButton(t.Game, pending, BuildActionLine(t.Game.Session.Errors, BetOnPlace6("10")));
    EXPECT_TRUE(second.Pending);
    // These are the eleven names marked by the first press. PressLogButton must hand them back
    // before it replaces them with the action's twelve, or the caller could not reset their
    // colour.
    EXPECT_EQ(second.Restored.size(), 11u);
    EXPECT_EQ(second.Restored.front(), "lblCondition");
    EXPECT_EQ(pending.MarkedPieces.size(), 12u);
    EXPECT_EQ(pending.Line->Verb, 10);

    // A refused press leaves no line pending; the message is shown and the box named takes the focus.
    ActionPanelPieces goTo;
    goTo.lblAction = Shown("Go to", "117");
    goTo.lblLabel = Shown("*** No labels in use ***");
    // LabelListEmpty keeps its default, so this outcome is a refusal. The action's twelve pieces
    // are still restored, and none are marked in their place.
    LogPressResult refused = PressLogButton(t.Game, pending, BuildActionLine(t.Game.Session.Errors, goTo));
    EXPECT_FALSE(refused.Pending);
    EXPECT_EQ(refused.Restored.size(), 12u);
    EXPECT_EQ(refused.FocusTo, "txtLabel");
    EXPECT_FALSE(pending.Line);
    EXPECT_TRUE(pending.MarkedPieces.empty());
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, "You need to enter a label to go to.");
}

// The script's file holds at most 32,767 lines: a full script makes no line pending.
TEST(PendingLine, AFullScriptTakesNoMoreLines) {
    TestGame t;
    ScriptStore& store = t.Game.State.Script.Store;
    store.Lines.resize(MaxScriptLines - 1);
    // One line below the limit, a single line still fits and two do not. The second argument is
    // the number of lines about to be added.
    EXPECT_FALSE(ScriptFullNotice(store, 1));
    EXPECT_TRUE(ScriptFullNotice(store, 2));
    PendingLineState pending;
    EXPECT_TRUE(PressLogButton(t.Game, pending, BuildStartActionLine(Shown("then . . .", "11"))).Pending);
    // The script is filled while the line from the press above is still pending. The next press
    // must therefore both refuse the new line and drop the old one.
    store.Lines.resize(MaxScriptLines);
    const LogPressResult full =
        PressLogButton(t.Game, pending, BuildStartActionLine(Shown("then . . .", "11")));
    EXPECT_FALSE(full.Pending);
    EXPECT_TRUE(full.Refused);
    EXPECT_FALSE(pending.Line);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text,
              "The script would then have more than 32,767 lines, the most a script can hold.");
}

TEST(PendingLine, ReleasingTheButtonOverTheViewInsertsAtThatRow) {
    const PixelRect button{.Left = 20, .Top = 400, .Width = 90, .Height = 25};
    const PixelRect view{.Left = 30, .Top = 40, .Width = 300, .Height = 280};
    // Release positions are relative to the button's corner. Y 25 equals the button's height and
    // still counts as over it, so the lower edge is included.
    EXPECT_EQ(ReleaseLogButton(45, 25, button, view).Place, LogButtonRelease::Where::OverButton);
    // X 100 is past the width of 90, and the point, at 120, 380 in the rectangles' coordinates,
    // lies below the view, which ends at 320.
    EXPECT_EQ(ReleaseLogButton(100, -20, button, view).Place, LogButtonRelease::Where::Elsewhere);
    // Adding the button's corner gives 80, 100; taking away the view's corner at 30, 40 leaves 50,
    // 60 inside the view.
    const LogButtonRelease overView = ReleaseLogButton(60, -300, button, view);
    ASSERT_EQ(overView.Place, LogButtonRelease::Where::OverView);
    EXPECT_EQ(overView.ViewX, 50);
    EXPECT_EQ(overView.ViewY, 60);

    // The view is clicked there with no button: the pending line goes in at row 3.
    TestGame t;
    ScriptStore store = NumberedScript(8);
    ScriptViewState state = FocusedView();
    PendingLineState pending;
    PressLogButton(t.Game, pending, BuildStartActionLine(Shown("then . . .", "11")));
    EXPECT_EQ(HandleScriptViewClick(store, state, pending.Line, NoButton, 0, overView.ViewY),
              ViewClickOutcome::LineInserted);
    EXPECT_EQ(store.Line(4).DisplayText, " then . . .");
    EXPECT_EQ(SelectedLines(store), std::vector<int32_t>{4});
    EXPECT_FALSE(pending.Line);
    // The insertion took the line out of the pending state but left its piece marked. Discarding
    // returns the name so that its colour can be restored.
    EXPECT_EQ(DiscardPendingLine(pending), Names{"lblStartAction"});
}

TEST(PendingLine, AStrategyIsBuiltFromTheKeyboardAndKeepsItsFieldsThroughCutPasteAndAFile) {
    TestGame t;
    ScriptStore& store = t.Game.State.Script.Store;
    ScriptViewState view = FocusedView();
    PendingLineState pending;
    // Each Log button's access key makes its line pending; Space places it at the mark, and Down
    // moves the mark past it for the next one.
    const LogOutcome built[] = {
        BuildStartConditionLine(Shown("When . . .", "1")),
        BuildConditionLine(t.Game.Session.Errors, PassLineHasWon("each")),
        BuildStartActionLine(Shown("then . . .", "11")),
        BuildActionLine(t.Game.Session.Errors, BetOnPlace6("10")),
    };
    for (const LogOutcome& outcome : built) {
        ASSERT_TRUE(PressLogButton(t.Game, pending, outcome).Pending);
        EXPECT_EQ(HandleScriptViewKey(store, view, pending.Line, ViewKey::Space, 0),
                  ViewClickOutcome::LineInserted);
        // Clears the marks left by the line just inserted, so the next press starts with nothing
        // to restore.
        DiscardPendingLine(pending);
        // An insertion leaves the mark in front of the new line. Without this step each later line
        // would go in above the one before it.
        HandleScriptViewKey(store, view, pending.Line, ViewKey::Down, 0);
    }
    EXPECT_EQ(testing::DisplayTexts(store), (Names{" When . . .", "          Pass Line has won each time",
                                                   " then . . .", "          Bet $ 10 on Place 6"}));
    EXPECT_TRUE(store.AutoBetsUnsaved);
    // The selection marks are copied too. The bet was inserted last and is the selected line, as
    // it is again after the paste, so whole lines can be compared.
    const std::vector<ScriptLine> logged = store.Lines;

    // The bet is cut and pasted back at the mark, which stands after the last line.
    testing::StringClipboard system;
    LineClipboard clipboard;
    // Three row heights down is the top of the fourth row, which holds the bet. The click selects
    // it for the cut.
    HandleScriptViewClick(store, view, pending.Line, LeftButton, 0, 3 * ScriptRowHeight);
    CutLines(store, view, clipboard, system);
    EXPECT_EQ(store.ScriptLineCount(), 3);
    EXPECT_EQ(system.Contents, "          Bet $ 10 on Place 6\r\n");
    // Three lines remain, so 4 is the row after the last one and the paste puts the bet back where
    // it was.
    EXPECT_EQ(store.InsertionLine, 4);
    PasteLines(store, view, clipboard);
    EXPECT_EQ(store.Lines, logged);

    // Saved and read back, every field of every line is kept.
    testing::TemporaryFolder folder;
    SaveAutoBetFile(FileWriteGuard(), store, folder.File("strategy.bet"), AutoBetFileMode::Replace);
    AutoBetFileContents read = ParseAutoBetFile(testing::ReadBytes(folder.File("strategy.bet")));
    // Stops the test if the count is wrong, because the loop uses the same index for logged.
    ASSERT_EQ(read.Lines.size(), 4u);
    for (size_t i = 0; i < read.Lines.size(); ++i) {
        ScriptLine expected = logged[i];
        // Lines read from a file come back unselected, so the mark on the pasted bet must be
        // cleared before comparing.
        expected.Selected = false;
        EXPECT_EQ(read.Lines[i], expected) << i;
    }
}

}  // namespace
}  // namespace rv
