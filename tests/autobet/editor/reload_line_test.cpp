/*
 * Round-trip tests for loading a script line back into the editor's panels. A panel is composed by
 * picks and typed text, turned into pieces, and built into a line; ReloadLine then sets that line
 * into other panels, which are built into a second line and compared with the first. Lines built
 * by hand cover start rows, labels, comments, flag wording and unknown codes. The last test sends
 * whole scripts through the same loop, the sample script first and then two files from the corpus,
 * comparing codes and text instead of whole lines. In these tests a panel is loaded before a pick
 * is made or a line is reloaded into it.
 */
#include "autobet/editor/reload_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "autobet/auto_bet_file.h"
#include "autobet/autobet_test_support.h"
#include "autobet/editor/editor_test_support.h"
#include "autobet/editor/pending_line.h"
#include "autobet/script_structure.h"
#include "game/game.h"
#include "vocab/bets_state.h"

namespace rv::editor {
namespace {

using testing::Names;
using testing::Row;

// Finds a row by its exact text, for entries picked by wording instead of by code. Separators are
// skipped even when their text matches. A miss records a failure without stopping the test and
// returns -1, so the caller still goes on with that index.
int32_t RowOf(const ListRows& rows, const std::string& text) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Text == text && !rows[i].Separator)
            return static_cast<int32_t>(i);
    }
    ADD_FAILURE() << "no row reads " << text;
    return -1;
}

// The tag is left empty for pieces that carry text alone; labels that stand for a picked code pass
// it as a string.
PanelPiece Piece(bool visible, std::string text, std::string tag = {}) {
    return {.Visible = visible, .Text = std::move(text), .Tag = std::move(tag)};
}

// The panels' pieces as the Log buttons read them from the window's controls.
ConditionPanelPieces PiecesOf(const ConditionPanel& p) {
    using enum ConditionPiece;
    // The condition label counts as visible in every state, while the other pieces follow IsShown.
    // A hidden piece still hands over whatever text it holds, so Visible is what tells the builder
    // that leftover text is not on screen.
    return {
        .lblCondition = Piece(true, p.Condition.Caption, p.Condition.Tag),
        .lblWhat = Piece(p.IsShown(What), p.What.Caption, p.What.Tag),
        .txtConditionFlag = Piece(p.IsShown(Flag), p.FlagText),
        .txtConditionName = Piece(p.IsShown(Name), p.NameText),
        .lblConditionTF = Piece(p.IsShown(TrueFalse), p.TrueFalse),
        .txtConditionStackNum = Piece(p.IsShown(StackNumber), p.StackNumberText),
        .txtConditionAmount = Piece(p.IsShown(Amount), p.AmountText),
        .lblDescribeTxtNumTimes = Piece(p.IsShown(DescribeTimes), p.DescribeTimes),
        .lblCompare = Piece(p.IsShown(Compare), p.Compare.Caption, p.Compare.Tag),
        .txtCompareStackNum = Piece(p.IsShown(CompareStackNumber), p.CompareStackNumberText),
        .lblDescribeRolls = Piece(p.IsShown(DescribeRolls), p.DescribeRolls),
        .CurrentConditionCode = p.CurrentConditionCode,
    };
}

ActionPanelPieces PiecesOf(const ActionPanel& p) {
    using enum ActionPiece;
    // Besides the pieces, the builder gets the current action code and whether the label list is
    // empty, neither of which can be read from a piece's text.
    return {
        .lblAction = Piece(true, p.Action.Caption, p.Action.Tag),
        .txtActionFlag = Piece(p.IsShown(Flag), p.FlagText),
        .txtActionName = Piece(p.IsShown(Name), p.NameText),
        .lblLabel = Piece(p.IsShown(Label), p.Label.Caption, p.Label.Tag),
        .txtActionAmount = Piece(p.IsShown(Amount), p.AmountText),
        .lblOperator = Piece(p.IsShown(Operator), p.Operator),
        .lblOf = Piece(p.IsShown(Of), p.Of.Caption, p.Of.Tag),
        .txtActionOfStackNum = Piece(p.IsShown(OfStackNumber), p.OfStackNumberText),
        .lblOn = Piece(p.IsShown(On), p.On),
        .lblTo = Piece(p.IsShown(To), p.To.Caption, p.To.Tag),
        .txtActionToStackNum = Piece(p.IsShown(ToStackNumber), p.ToStackNumberText),
        .lblActionTF = Piece(p.IsShown(TrueFalse), p.TrueFalse),
        .CurrentActionCode = p.CurrentActionCode,
        .LabelListEmpty = p.Labels.empty(),
    };
}

// A line composed in one panel, logged, loaded back into panels that held other picks, and logged
// again from there: the second line is the first, piece for piece.
TEST(ReloadLine, AConditionLoadedBackLogsTheSameLine) {
    // Compose runs on a panel that is already loaded, because the Row lookups search the panel's
    // own lists.
    struct Case {
        const char* Name;
        std::function<void(ConditionPanel&)> Compose;
    };
    const Case cases[] = {
        {"Pass Line has won each time",
         [](ConditionPanel& p) {
             // Row turns a code into the list index that the pick functions take, so a case names
             // code 43 and does not depend on where the entry stands in the list.
             PickConditionItem(p, Row(p.Conditions, 43));
             PickWhatItem(p, Row(p.Verbs, 1));
         }},
        {"Pass Line has won 3 times",
         [](ConditionPanel& p) {
             PickConditionItem(p, Row(p.Conditions, 43));
             PickWhatItem(p, Row(p.Verbs, 1));
             // The same picks as the case before, plus an amount: together the two cover an amount
             // box left as the picks set it and one typed over with 3.
             SetConditionAmountText(p, "3");
         }},
        {"Chip-Stack # 12 is not less than $ 2.5",  // a condition shows its amount as typed
         [](ConditionPanel& p) {
             PickConditionItem(p, Row(p.Conditions, 1600));
             PickWhatItem(p, Row(p.Verbs, 16));
             SetConditionStackNumberText(p, "12");
             SetConditionAmountText(p, "2.5");
         }},
        {"Bankroll ( 25 roll average ) ...",
         [](ConditionPanel& p) {
             PickConditionItem(p, Row(p.Conditions, 1401));
             SetConditionStackNumberText(p, "25");
         }},
        {"Bankroll compared with Chip-Stack # 7",
         [](ConditionPanel& p) {
             PickConditionItem(p, Row(p.Conditions, 1400));
             PickWhatItem(p, Row(p.Verbs, 17));
             // The compare entry is looked up by its text, and only after verb 17 is picked, so
             // the search sees the list as that pick left it.
             PickCompareItem(p, RowOf(p.Compares, "Chip-Stack #"));
             SetCompareStackNumberText(p, "7");
         }},
        {"Flag \"hot\" is False",
         [](ConditionPanel& p) {
             PickConditionItem(p, Row(p.Conditions, 1500));
             p.FlagText = "hot";
             ToggleConditionTrueFalse(p);
         }},
        {"All flags are False",
         [](ConditionPanel& p) {
             PickConditionItem(p, Row(p.Conditions, 1502));
             ToggleConditionTrueFalse(p);
         }},
    };
    for (const Case& c : cases) {
        // Each case gets its own LastError, shared by its two builds, so nothing recorded in one
        // case reaches the next.
        LastError lastError;
        ConditionPanel composed;
        LoadConditionPanel(composed, Names());
        c.Compose(composed);
        const LogOutcome first = BuildConditionLine(lastError, PiecesOf(composed));
        // The line is dereferenced below, so a missing one must stop here. ASSERT leaves the whole
        // test function, which means the cases after a failing one do not run.
        ASSERT_TRUE(first.Line) << c.Name;

        ConditionPanel reloaded;
        LoadConditionPanel(reloaded, Names());
        // Condition 1300 leaves the panel in a state that differs from the composed one. Without
        // it, a reload that forgot to set a piece could still pass because the freshly loaded
        // panel happened to hold the right value.
        PickConditionItem(reloaded, Row(reloaded.Conditions, 1300));  // some other pick first
        ActionPanel action;
        LoadActionPanel(action, Names());
        // ReloadLine takes both panels and reports which one it filled; here the action panel is a
        // bystander.
        const ReloadedLine result = ReloadLine(*first.Line, reloaded, action, Names());
        EXPECT_EQ(result.Panel, ReloadedLine::Into::Condition) << c.Name;
        const LogOutcome second = BuildConditionLine(lastError, PiecesOf(reloaded));
        ASSERT_TRUE(second.Line) << c.Name;
        EXPECT_EQ(*second.Line, *first.Line) << c.Name << ": " << second.Line->DisplayText;
        // Equal lines do not prove equal panels: a piece left visible by the earlier pick might
        // not alter the logged line, so the set of shown pieces is compared as well.
        EXPECT_EQ(reloaded.Shown, composed.Shown) << c.Name;
    }
}

TEST(ReloadLine, AnActionLoadedBackLogsTheSameLine) {
    struct Case {
        const char* Name;
        std::function<void(ActionPanel&)> Compose;
    };
    const Case cases[] = {
        {"Bet $ 10 on Place 6",
         [](ActionPanel& p) {
             // No action is picked here, so this case rests on the action that a freshly loaded
             // panel starts with.
             p.AmountText = "10";
             PickToItem(p, Row(p.Targets, 33));
         }},
        {"Add 2.5 % of bankroll ( 12 roll average ) to Place 6",
         [](ActionPanel& p) {
             PickActionItem(p, Row(p.Actions, 21), Names());
             // Typed with a trailing zero on purpose of the comparison: the two logged lines must
             // agree, while the reloaded box need not hold the very characters typed here.
             p.AmountText = "2.50";
             PickOfItem(p, Row(p.Values, 1401));
             SetOfStackNumberText(p, "12");
             PickToItem(p, Row(p.Targets, 33));
         }},
        {"Round Place 6 with the second rounding choice",
         [](ActionPanel& p) {
             PickActionItem(p, Row(p.Actions, RoundAction), Names());
             // The index is zero-based, so 1 is the second rounding choice. It is given as a plain
             // row because the case is about the position in the list that the round action
             // offers.
             PickOfItem(p, 1);
             p.AmountText = "5";
             PickToItem(p, Row(p.Targets, 33));
         }},
        {"Set flag \"hot \" to False",
         [](ActionPanel& p) {
             PickActionItem(p, Row(p.Actions, 77), Names());
             // The blank at the end of the name checks that loading back and logging again treats
             // it just as the first logging did.
             p.FlagText = "hot ";
             ToggleActionTrueFalse(p);
         }},
        {"Go to \"Other\"",
         [](ActionPanel& p) {
             PickActionItem(p, Row(p.Actions, 117), Names());
             // Row 1 of the labels Start and Other is Other. Taking the second label shows that
             // the reload finds the label by the line's content and does not settle for the first
             // row.
             PickLabel(p, 1);
         }},
        {"Show message: \"hello;\"",
         [](ActionPanel& p) {
             PickActionItem(p, Row(p.Actions, 79), Names());
             // The semicolon is part of the message and has to come through the reload like any
             // other character.
             p.NameText = "hello;";
         }},
        {"Bet the highest of: Chip-Stack # 4 on Place 6",
         [](ActionPanel& p) {
             PickActionItem(p, Row(p.Actions, 13), Names());
             PickOfItem(p, RowOf(p.Values, "Chip-Stack #"));
             p.OfStackNumberText = "4";
             PickToItem(p, Row(p.Targets, 33));
         }},
    };
    for (const Case& c : cases) {
        LastError lastError;
        ActionPanel composed;
        // Labels are set before the panel is loaded, here and for the reloaded panel, which needs
        // the same list for the go-to line to find its label again.
        composed.Labels = {"Start", "Other"};
        LoadActionPanel(composed, Names());
        c.Compose(composed);
        const LogOutcome first = BuildActionLine(lastError, PiecesOf(composed));
        ASSERT_TRUE(first.Line) << c.Name;

        ActionPanel reloaded;
        reloaded.Labels = composed.Labels;
        LoadActionPanel(reloaded, Names());
        // As with the conditions, action 30 puts other values in the panel first, so that the
        // reload has to replace them.
        PickActionItem(reloaded, Row(reloaded.Actions, 30), Names());  // some other pick first
        ConditionPanel condition;
        LoadConditionPanel(condition, Names());
        const ReloadedLine result = ReloadLine(*first.Line, condition, reloaded, Names());
        EXPECT_EQ(result.Panel, ReloadedLine::Into::Action) << c.Name;
        const LogOutcome second = BuildActionLine(lastError, PiecesOf(reloaded));
        ASSERT_TRUE(second.Line) << c.Name;
        EXPECT_EQ(*second.Line, *first.Line) << c.Name << ": " << second.Line->DisplayText;
        EXPECT_EQ(reloaded.Shown, composed.Shown) << c.Name;
    }
}

TEST(ReloadLine, FlagWordingFollowsTheAmountAndTheShownText) {
    struct Case {
        int32_t Condition;
        Money Amount;
        const char* Shown;
        const char* Caption;
    };
    // An amount of -1 reads as True and 0 as False, while the condition decides between "is" and
    // "are": 1500 with -1 gives "is True", and 1502 with 0 gives "are False".
    const Case cases[] = {
        {1500, -1_m, "          Flag \"a\" is True", "is True"},
        {1502, -1_m, "          All flags are True", "are True"},
        {1500, 0_m, "          Flag \"a\" is False", "is False"},
        {1502, 0_m, "          All flags are False", "are False"},
    };
    for (const Case& c : cases) {
        ConditionPanel condition;
        LoadConditionPanel(condition, Names());
        ActionPanel action;
        // The name stays "a" even for the all-flags condition, whose shown text does not mention
        // it.
        ScriptLine line{.Kind = LineKind::Condition, .Name = "a", .Amount = c.Amount, .Subject = c.Condition};
        line.DisplayText = c.Shown;
        ReloadLine(line, condition, action, Names());
        EXPECT_EQ(condition.TrueFalse, c.Caption) << c.Shown;
    }
}

TEST(ReloadLine, StartLinesLabelsAndCommentsAndUnknownCodes) {
    ConditionPanel condition;
    LoadConditionPanel(condition, Names());
    ActionPanel action;
    LoadActionPanel(action, Names());
    // The panels are captured by reference, so each reload acts on what the earlier ones left
    // behind. The last check below depends on this.
    const auto reload = [&](ScriptLine line) { return ReloadLine(line, condition, action, Names()); };

    ReloadedLine start = reload({.Kind = LineKind::OrWhile});
    EXPECT_EQ(start.Panel, ReloadedLine::Into::StartCondition);
    // StartRow is optional and is dereferenced next. It is an index into the start rows, not a
    // code, so the code is read from the row it points at.
    ASSERT_TRUE(start.StartRow);
    EXPECT_EQ(StartConditionRows().at(static_cast<size_t>(*start.StartRow)).Code, 6);
    start = reload({.Kind = LineKind::Else});
    EXPECT_EQ(start.Panel, ReloadedLine::Into::StartAction);
    ASSERT_TRUE(start.StartRow);
    EXPECT_EQ(StartActionRows().at(static_cast<size_t>(*start.StartRow)).Code, 12);

    // A label or comment goes back into the label box as typed; a comment keeps its apostrophe.
    EXPECT_EQ(reload({.Kind = LineKind::Label, .Name = "Start", .DisplayText = " Start"}).LabelText, "Start");
    // The text has a blank at each end; both are dropped, and the apostrophe that marks a comment
    // stays.
    const ReloadedLine comment = reload({.Kind = LineKind::Comment, .DisplayText = " 'press after a win "});
    EXPECT_EQ(comment.Panel, ReloadedLine::Into::LabelBox);
    EXPECT_EQ(comment.LabelText, "'press after a win");

    // A subject no list entry holds picks nothing: the panel keeps its pick, the boxes still follow.
    PickConditionItem(condition, Row(condition.Conditions, 43));
    // Puts a known condition and verb in the panel, so that the check after the unknown subject
    // can tell a kept pick from a changed one.
    PickWhatItem(condition, Row(condition.Verbs, 1));
    // Subject 77777 matches no entry, so the tag stays 43, yet the amount of 4 still reaches its
    // box and the wording turns to "times".
    reload({.Kind = LineKind::Condition, .Verb = 1, .Amount = 4_m, .Subject = 77777});
    EXPECT_EQ(condition.Condition.Tag, "43");
    EXPECT_EQ(condition.AmountText, "4");
    EXPECT_EQ(condition.DescribeTimes, "times");
}

// A logged line as the editor makes it of its codes: loaded back into the editor and logged again.
std::optional<ScriptLine> LoggedAgain(const ScriptLine& line, const std::vector<std::string>& labels) {
    LastError lastError;
    ConditionPanel condition;
    LoadConditionPanel(condition, Names());
    ActionPanel action;
    // Must come before the load, as in the action test, so that go-to lines find their label.
    action.Labels = labels;
    LoadActionPanel(action, Names());
    const ReloadedLine reloaded = ReloadLine(line, condition, action, Names());
    switch (reloaded.Panel) {
        case ReloadedLine::Into::StartCondition:
        case ReloadedLine::Into::StartAction: {
            if (!reloaded.StartRow)
                return std::nullopt;
            const bool start = reloaded.Panel == ReloadedLine::Into::StartCondition;
            const ListRows rows = start ? StartConditionRows() : StartActionRows();
            // Start lines fill no panel, so the piece is rebuilt from the list row: its text as
            // the caption and its code, written as a string, as the tag. An index outside the list
            // makes at() throw instead of reading past the end.
            const ListRow& row = rows.at(static_cast<size_t>(*reloaded.StartRow));
            const PanelPiece piece = Piece(true, row.Text, std::to_string(row.Code));
            return (start ? BuildStartConditionLine(piece) : BuildStartActionLine(piece)).Line;
        }
        case ReloadedLine::Into::Condition:
            return BuildConditionLine(lastError, PiecesOf(condition)).Line;
        case ReloadedLine::Into::Action:
            return BuildActionLine(lastError, PiecesOf(action)).Line;
        case ReloadedLine::Into::LabelBox:
            // The label is built against an empty store, so the line being reloaded is not there
            // to count as an existing label of the same name.
            return BuildLabelLine(ScriptStore{}, {.Text = reloaded.LabelText}).Line;
        case ReloadedLine::Into::Nothing:
            break;
    }
    return std::nullopt;
}

// A line's codes and its shown text, as a file keeps them (no blanks at the end of a text).
std::string CodesAndText(const ScriptLine& line) {
    // For an empty or all-blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so
    // the result is an empty string.
    const auto trimmed = [](std::string text) { return text.substr(0, text.find_last_not_of(' ') + 1); };
    // One string holds all that is compared, so a mismatch prints both versions in full. Band and
    // Selected are left out, since they belong to the view and not to what a line says.
    return std::to_string(static_cast<int>(line.Kind)) + " " + std::to_string(line.Verb) + " " +
           std::to_string(line.Subject) + "/" + std::to_string(line.SubjectNumber) + " " +
           std::to_string(line.Target) + "/" + std::to_string(line.TargetNumber) + " " +
           std::to_string(line.Amount.Units()) + " \"" + trimmed(line.Name) + "\" | " +
           trimmed(line.DisplayText);
}

// Each line of a script is one the editor logs: loaded back and logged again, it has the same codes
// and shows the same text.
void ExpectLinesTheEditorLogs(const std::vector<ScriptLine>& lines) {
    // The labels are gathered in a pass of their own, because a go-to line may name a label that
    // stands further down the script.
    std::vector<std::string> labels;
    for (const ScriptLine& line : lines)
        if (line.Kind == LineKind::Label)
            labels.push_back(line.Name);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::optional<ScriptLine> again = LoggedAgain(lines[i], labels);
        // A line that could not be logged again is compared as a fixed phrase, which fails and
        // says why. EXPECT lets the loop go on, so one run reports every differing line, numbered
        // from 1.
        EXPECT_EQ(CodesAndText(lines[i]), again ? CodesAndText(*again) : "(not logged again)")
            << "line " << i + 1;
    }
}

// The script of every kind of line that the tests share, and the scripts the program's own writers
// made of it for the readers' seed corpus, hold lines the editor logs, each showing the text of its
// codes: the script view, Check Bets and the Steps window then tell of the same lines.
TEST(ReloadLine, EveryLineOfTheSampleScriptsShowsTheTextOfItsCodes) {
    ExpectLinesTheEditorLogs(rv::testing::ScriptWithEveryKindOfLine());
    const std::filesystem::path corpus =
        std::filesystem::path(RV_SOURCE_DIR) / "tests/fuzz/corpus/auto_bet_file";
    for (const char* name : {"every_kind.bet", "selected.bet"}) {
        // Failures inside the helper give just a line number; the trace adds which corpus file it
        // belongs to.
        SCOPED_TRACE(name);
        // Binary mode keeps the bytes as stored, with no newline translation on Windows before the
        // parser sees them.
        std::ifstream file(corpus / name, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
        const AutoBetFileContents contents = ParseAutoBetFile(bytes);
        ASSERT_EQ(contents.Result, AutoBetFileContents::Outcome::Script);
        // The helper passes without a single check when given no lines, so an empty script has to
        // be caught here.
        ASSERT_FALSE(contents.Lines.empty());
        ExpectLinesTheEditorLogs(contents.Lines);
        // Check Bets finds the whole script well formed.
        if (std::string_view(name) == "every_kind.bet") {
            // The structure check works on a store, so the parsed lines are copied into one. It
            // runs for every_kind.bet alone; nothing is claimed here about the structure of
            // selected.bet.
            ScriptStore store;
            store.Lines = contents.Lines;
            EXPECT_FALSE(FindScriptStructureFault(store));
        }
    }
}

}  // namespace
}  // namespace rv::editor
