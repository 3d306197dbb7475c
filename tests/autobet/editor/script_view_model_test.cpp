/*
 * Tests for what the script view shows and what the editor's boxes accept. ComputeLineBands gives
 * each line of a store a band from its place among the statements; LayOutScriptRow then turns a
 * line into colours and text runs, so the tests compute the bands before laying out rows. The
 * insertion mark tests map a line number to a drawn row. The filter tests cover text rewritten as
 * a number and single keys that are passed on or swallowed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "autobet/editor/field_filters.h"
#include "autobet/editor/line_bands.h"
#include "autobet/editor/script_rows.h"

namespace rv::editor {
namespace {

// The text comes before the verb and name because many cases need just a kind and a text; the
// other fields keep their defaults.
ScriptLine Line(LineKind kind, std::string text, int32_t verb = 0, std::string name = {}) {
    ScriptLine line;
    line.Kind = kind;
    line.Verb = verb;
    line.Name = std::move(name);
    line.DisplayText = std::move(text);
    return line;
}

// The lines differ in nothing but their kind, so the expected bands follow from the order of kinds
// alone.
std::vector<int32_t> Bands(std::vector<LineKind> kinds) {
    ScriptStore store;
    for (LineKind kind : kinds)
        store.Lines.push_back(Line(kind, ""));
    ComputeLineBands(store);
    std::vector<int32_t> bands;
    for (const ScriptLine& line : store.Lines)
        bands.push_back(line.Band);
    return bands;
}

using enum LineKind;

TEST(LineBands, StatementsAlternateAndLabelsDoNotBreakThem) {
    // Three complete statements in a row take bands 0, 1 and 0 again: each new When or While after
    // an action switches the band.
    EXPECT_EQ(
        Bands({When, Condition, Then, Action, When, Condition, Then, Action, While, Condition, Then, Action}),
        (std::vector{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
    // A label has the fixed band 3 and a comment 4. The Then after the label and the Action after
    // the comment still get 0, so neither line ends the statement around it.
    EXPECT_EQ(Bands({When, Condition, Label, Then, Comment, Action}), (std::vector{0, 0, 3, 0, 4, 0}));
    // Do this always opens a new block.
    EXPECT_EQ(Bands({When, Condition, Then, Action, DoThis, Action}), (std::vector{0, 0, 0, 0, 1, 1}));
    // Actions that follow no start action each take a band of their own.
    EXPECT_EQ(Bands({Action, Action, Action}), (std::vector{0, 1, 0}));
    // And/or lines continue a built condition; else continues a built then.
    EXPECT_EQ(Bands({When, Condition, OrWhen, Condition, Then, Action, Else, Action}),
              (std::vector{0, 0, 0, 0, 0, 0, 0, 0}));
    // An else right after a then without actions starts a new block.
    EXPECT_EQ(Bands({When, Condition, Then, Else, Action}), (std::vector{0, 0, 0, 1, 1}));
}

TEST(ScriptRows, ColoursFollowTheBandAndTheSelection) {
    ScriptStore store;
    store.Lines = {Line(When, " When . . ."), Line(Label, "Start", 0, "Start"), Line(Comment, "'note"),
                   Line(When, " When . . .")};
    ComputeLineBands(store);
    struct Case {
        int32_t Number;
        int32_t Background;
        int32_t Text;
    };
    // Line numbers start at 1. The two When lines get bands 0 and 1, hence white and light cyan;
    // the label is light green, and the comment differs by its text colour instead of its
    // background.
    for (const Case& c : {Case{1, White, Black}, Case{2, LightGreen, Black}, Case{3, White, DarkGreen},
                          Case{4, LightCyan, Black}}) {
        const ScriptRow row = LayOutScriptRow(store, c.Number);
        EXPECT_EQ(row.Background, c.Background) << c.Number;
        EXPECT_EQ(row.TextColor, c.Text) << c.Number;
    }
    // Selecting needs no new band computation: the selection overrides the label's light green,
    // and the run's colour turns white along with the row's.
    store.Line(2).Selected = true;
    const ScriptRow selected = LayOutScriptRow(store, 2);
    EXPECT_EQ(selected.Background, DarkBlue);
    EXPECT_EQ(selected.TextColor, White);
    EXPECT_EQ(selected.Runs, (std::vector<RowRun>{{"", false, "Start", White}}));
}

TEST(ScriptRows, ContinuedMessagesShowOnlyWhatTheyAdd) {
    ScriptStore store;
    store.Lines = {
        Line(Action, "          Show message:  \"Hello\"", 79, "Hello"),
        Line(Action, "          Show message:  \"again\"", 79, "again   "),
        Line(Action, "          Show message: Value of dice total", 84),
        Line(Action, "          Get input and bet it on Pass Line", 83),
        Line(Action, "          Yes/No question:  \"Go?\"", 82, "Go?"),
        Line(Action, "          Yes/No question:  \"Sure?\"", 82, "Sure?"),
        Line(Action, "          Show message:  \"after\"", 79, "after"),
    };
    ComputeLineBands(store);
    // Each call lays the row out afresh from the store, and the result depends on the line before
    // it as well as on the line itself.
    const auto runs = [&](int32_t number) { return LayOutScriptRow(store, number).Runs; };
    EXPECT_EQ(runs(1), (std::vector<RowRun>{{"", false, "          Show message:  \"Hello\"", Black}}));
    EXPECT_EQ(runs(2), (std::vector<RowRun>{{"         Show message:  ", false, "\"again\"", Black}}));
    EXPECT_EQ(runs(3),
              (std::vector<RowRun>{{"         Show message:  ", false, "Value of dice total", Black}}));
    // This text does not contain the "Show message:" lead, so nothing of its wording is cut: all
    // of it follows the lead, with one blank in front.
    EXPECT_EQ(runs(4), (std::vector<RowRun>{
                           {"         Show message: ", false, " Get input and bet it on Pass Line", Black}}));
    // A question after a message starts anew with its full text, whereas the second question, verb
    // 82 after 82, shows just what it adds.
    EXPECT_EQ(runs(5).size(), 1u);
    EXPECT_EQ(runs(5)[0].After, "");
    EXPECT_EQ(runs(6), (std::vector<RowRun>{{"         Yes/No question:  ", false, "\"Sure?\"", Black}}));
    // A message after any other line shows its full text.
    EXPECT_EQ(runs(7)[0].After, "");
}

TEST(ScriptRows, RunsOfHighestLinesShowTheirItemsInRed) {
    ScriptStore store;
    ScriptLine first =
        Line(Action, "          Bet the highest of: dice total on Pass Line", 13, "dice total");
    first.Target = 43;
    ScriptLine second = Line(Action, "          Bet the highest of: bankroll on Pass Line", 13, "bankroll");
    second.Target = 43;
    // A copy that differs in nothing but its target, 44 instead of 43, so the third row shows that
    // a change of target alone starts a new run.
    ScriptLine other = second;
    other.Target = 44;
    store.Lines = {first, second, other};
    ComputeLineBands(store);
    const std::string lead = "          Bet the highest of: ";
    // The first line of a run is drawn whole in black, then its item again in red behind the lead.
    // The second line has the same verb and target, so its item alone is drawn; the third has two
    // runs again.
    EXPECT_EQ(LayOutScriptRow(store, 1).Runs, (std::vector<RowRun>{{"", false, first.DisplayText, Black},
                                                                   {lead, false, "dice total", LightRed}}));
    EXPECT_EQ(LayOutScriptRow(store, 2).Runs, (std::vector<RowRun>{{lead, false, "bankroll", LightRed}}));
    EXPECT_EQ(LayOutScriptRow(store, 3).Runs.size(), 2u);
}

TEST(ScriptRows, TheMarkIsDrawnOnlyOnADrawnRow) {
    EXPECT_EQ(DrawnRowCount(280), 18);
    EXPECT_EQ(InsertionMarkRow(1, 1, 280), 0);
    EXPECT_EQ(InsertionMarkRow(18, 1, 280), 17);
    EXPECT_EQ(InsertionMarkRow(19, 1, 280), std::nullopt);
    EXPECT_EQ(InsertionMarkRow(1, 2, 280), std::nullopt);
}

TEST(FieldFilters, BoxesAreRewrittenAsTheirLeadingNumber) {
    // The number at the start of the text counts and the rest is dropped, so "12abc" gives 12.
    // Text without a leading number gives 0, and a minus in front of zero is lost.
    const std::pair<std::string, std::string> cases[] = {
        {"007", "7"},   {"1.50", "1.5"}, {"", "0"},   {"12abc", "12"}, {"each", "0"},
        {"-25", "-25"}, {" 3", "3"},     {"-0", "0"}, {".50", "0.5"},
    };
    for (const auto& [text, rewritten] : cases)
        EXPECT_EQ(RewrittenNumber(text), rewritten) << text;
    EXPECT_EQ(RewrittenAbsoluteNumber("-25"), "25");
    // A stack number keeps at most two digits, so "123" becomes "12".
    EXPECT_EQ(ChipStackNumberText("123"), "12");
    EXPECT_EQ(ChipStackNumberText("all"), "0");
    EXPECT_EQ(ChipStackNumberText("7x"), "7");
    EXPECT_EQ(RollCountChanged("0"), "all");
    EXPECT_EQ(RollCountChanged("5"), "5");
    EXPECT_EQ(NumberBoxLeft(""), "0");
}

TEST(FieldFilters, KeysTheBoxesTake) {
    // Amount boxes: four decimals, a minus only where allowed.
    EXPECT_EQ(FilterAmountKey({"1.2345", 6, 0, 80}, '6', true), 0);
    EXPECT_EQ(FilterAmountKey({"", 0, 0, 80}, '-', false), 0);
    EXPECT_EQ(FilterAmountKey({"", 0, 0, 80}, '-', true), '-');
    // Number boxes: digits within their length, unless text is selected.
    EXPECT_EQ(FilterNumberBoxKey({"12", 2, 0, 2}, '3'), 0);
    // Both characters are selected, so the 3 replaces them and the full box does not refuse it.
    EXPECT_EQ(FilterNumberBoxKey({"12", 0, 2, 2}, '3'), '3');
    EXPECT_EQ(FilterNumberBoxKey({"1", 1, 0, 2}, 'a'), 0);
    EXPECT_EQ(FilterNumberBoxKey({"12", 2, 0, 2}, BackspaceKey), BackspaceKey);
    // Width limits measured by the caller's font: here every character is 10 pixels.
    const TextWidth tenEach = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };
    // Adding d makes four characters, 40 pixels against a limit of 39. In the next check the
    // selected text is replaced, which leaves one character of 10 pixels.
    EXPECT_EQ(FilterWidthKey({"abc", 3, 0, 80}, 'd', 39, tenEach), 0);
    EXPECT_EQ(FilterWidthKey({"abc", 0, 3, 80}, 'd', 39, tenEach), 'd');
    // The width limit is far off here, so it is the 80-character maximum that refuses the key.
    EXPECT_EQ(FilterWidthKey({std::string(80, 'a'), 80, 0, 80}, 'b', 10000, tenEach), 0);
    // The label box: no leading blank; a name to 397 pixels, a comment to the view less 26.
    BoxKey label{"", 0, 0, 80};
    EXPECT_EQ(FilterLabelKey(label, ' ', 473, tenEach), 0);
    // 39 characters plus one make 400 pixels, over the 397 a name may take. The comment below is
    // just as wide but passes, since its limit is 473 less 26, or 447.
    BoxKey name{std::string(39, 'a'), 39, 0, 80};
    EXPECT_EQ(FilterLabelKey(name, 'b', 473, tenEach), 0);
    BoxKey comment{"'" + std::string(38, 'a'), 39, 0, 80};
    EXPECT_EQ(FilterLabelKey(comment, 'b', 473, tenEach), 'b');
    // The filter changes the box it is given: the leading blanks are stripped from Text even
    // though the key itself is passed on, so callers must write the text back.
    BoxKey padded{"  ab", 4, 0, 80};
    EXPECT_EQ(FilterLabelKey(padded, 'c', 473, tenEach), 'c');
    EXPECT_EQ(padded.Text, "ab");
}

}  // namespace
}  // namespace rv::editor
