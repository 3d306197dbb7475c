/*
 * Checks how held script lines go into a script and how clipboard text becomes the contents of a
 * numeric box. The line tests fill the line clipboard, by CopyLines or by setting its Lines, run
 * PasteLines on a four-line script and read the result from the store and the view. The place
 * comes from the store's InsertionLine, so a test that depends on position sets it first. The
 * numeric tests need no script: they hand a string and a rule set to NumericPasteText and compare
 * the optional text it returns.
 */
#include "autobet/editor/paste.h"

#include <gtest/gtest.h>

#include "autobet/editor/editor_test_support.h"

namespace rv {
namespace {

using testing::DisplayTexts;
using testing::FocusedView;
using testing::NumberedScript;
using testing::SelectedLines;
using testing::StringClipboard;
using Texts = std::vector<std::string>;

// System is here only because CopyLines writes to it as well; PasteLines reads the line clipboard
// alone.
struct PasteFixture {
    ScriptStore Store = NumberedScript(4);
    ScriptViewState View = FocusedView();
    LineClipboard Clipboard;
    StringClipboard System;
};

TEST(PasteLines, InsertsAtTheMarkAndSelectsExactlyThePastedLines) {
    PasteFixture f;
    f.Store.Line(1).Selected = true;
    f.Store.Line(3).Selected = true;
    CopyLines(f.Store, f.Clipboard, f.System);
    f.Store.Line(4).Selected = true;
    f.Store.InsertionLine = 2;
    f.View.TopLine = 2;
    PasteLines(f.Store, f.View, f.Clipboard);
    EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 1", "line 1", "line 3", "line 2", "line 3", "line 4"}));
    EXPECT_EQ(SelectedLines(f.Store), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(f.View.SelectedCountTag, "2");
    EXPECT_EQ(f.View.SelectedCountCaption, "2");
    // The mark stays before the first pasted line and the view does not scroll.
    EXPECT_EQ(f.Store.InsertionLine, 2);
    EXPECT_EQ(f.View.TopLine, 2);
    EXPECT_TRUE(f.Store.AutoBetsChanged);
    EXPECT_TRUE(f.Store.AutoBetsUnsaved);

    // Pasting again without moving the mark puts the second copy above the first.
    f.Clipboard.Lines[0].DisplayText = "again";
    PasteLines(f.Store, f.View, f.Clipboard);
    EXPECT_EQ(DisplayTexts(f.Store),
              (Texts{"line 1", "again", "line 3", "line 1", "line 3", "line 2", "line 3", "line 4"}));
    // The clipboard is unchanged by Paste.
    EXPECT_EQ(f.Clipboard.ClipboardLineCount(), 2);
}

TEST(PasteLines, WithTheMarkAfterTheLastLineAppends) {
    PasteFixture f;
    f.Store.Line(2).Selected = true;
    CopyLines(f.Store, f.Clipboard, f.System);
    // With four lines, 5 is the row after the last one, and the pasted line takes that number.
    f.Store.InsertionLine = 5;
    PasteLines(f.Store, f.View, f.Clipboard);
    EXPECT_EQ(DisplayTexts(f.Store), (Texts{"line 1", "line 2", "line 3", "line 4", "line 2"}));
    EXPECT_EQ(SelectedLines(f.Store), std::vector<int32_t>{5});
}

TEST(PasteLines, AnEmptyClipboardOnlyClearsTheSelection) {
    PasteFixture f;
    f.Store.Line(2).Selected = true;
    // Nothing was copied, so the count stays 4, yet both change flags are set.
    PasteLines(f.Store, f.View, f.Clipboard);
    EXPECT_EQ(f.Store.ScriptLineCount(), 4);
    EXPECT_EQ(SelectedLines(f.Store), std::vector<int32_t>{});
    EXPECT_EQ(f.View.SelectedCountCaption, "0");
    EXPECT_TRUE(f.Store.AutoBetsChanged);
    EXPECT_TRUE(f.Store.AutoBetsUnsaved);
}

TEST(PasteLines, RegistersLabelsAndFlagsOnce) {
    PasteFixture f;
    f.Store.Labels = {"Start"};
    f.Store.CurrentLabel = "Start";
    f.Store.FlagTable = {{.Name = "Won"}};
    ScriptLine label;
    label.Kind = LineKind::Label;
    // Differs from the registered "Start" only in case, as "won" below does from "Won". Neither is
    // registered again, and the first spelling stays.
    label.Name = "START";
    ScriptLine newLabel = label;
    newLabel.Name = "Press";
    ScriptLine flagCondition;
    flagCondition.Kind = LineKind::Condition;
    flagCondition.Subject = ConditionFlag;
    flagCondition.Name = "won";
    ScriptLine setFlag;
    setFlag.Kind = LineKind::Action;
    setFlag.Verb = ActionSetFlag;
    setFlag.Name = "Lost";
    // One known and one new name of each sort: labels from label lines, flags from a condition and
    // from a set-flag action.
    f.Clipboard.Lines = {label, newLabel, flagCondition, setFlag};
    PasteLines(f.Store, f.View, f.Clipboard);
    EXPECT_EQ(f.Store.Labels, (Texts{"Start", "Press"}));
    // A new label becomes the current one; the script now holds "Start" twice.
    EXPECT_EQ(f.Store.CurrentLabel, "Press");
    ASSERT_EQ(f.Store.FlagTable.size(), 2u);
    EXPECT_EQ(f.Store.FlagTable[1].Name, "Lost");
}

TEST(NumericPaste, ThePastedNumberObeysTheBoxOwnRules) {
    struct Case {
        const char* Clipboard;
        NumericBoxRules Rules;
        std::optional<std::string> Text;
    };
    // The argument bounds the digits: "123" is refused with 2 and accepted with 3.
    const NumericBoxRules stack = StackNumberRules(2);
    const NumericBoxRules rollCount = StackNumberRules(3);
    const NumericBoxRules amount = AmountRules(true);
    const NumericBoxRules roundingUnit = AmountRules(false);
    // Text after the number is dropped and the value is rewritten in plain form, so "2.50 dollars"
    // gives "2.5" and "4.00" passes as the whole number "4". Text that does not start with a
    // number gives "0", which replaces the box's text, whereas nullopt leaves it.
    const Case cases[] = {
        {"-7", stack, "7"},
        {"  12 chips", stack, "12"},
        {"007", stack, "7"},
        {"", stack, "0"},
        {"all", rollCount, "0"},
        // A number the box could not hold when typed is refused: the box keeps its text.
        {"3.5", stack, std::nullopt},
        {"123", stack, std::nullopt},
        {"123", rollCount, "123"},
        {"4.00", stack, "4"},
        {"-12.5", amount, "-12.5"},
        {"-12.5", roundingUnit, "12.5"},
        {"2.50 dollars", amount, "2.5"},
        {".25", amount, "0.25"},
        {"-0", amount, "0"},
        {"1.23456", amount, std::nullopt},
        {"12345678901234", amount, "12345678901234"},
        {"123456789012345", amount, std::nullopt},
        {"Bet $10", amount, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumericPasteText(c.Clipboard, c.Rules), c.Text) << c.Clipboard;
}

TEST(NumericPaste, TheSixNumericBoxesByName) {
    EXPECT_EQ(NumericBoxNamed("txtActionToStackNum"), NumericBox::ActionToStackNum);
    EXPECT_EQ(NumericBoxNamed("txtConditionAmount"), NumericBox::ConditionAmount);
    // A box that takes free text has no numeric rules, so its name gives no value instead of a
    // default box.
    EXPECT_EQ(NumericBoxNamed("txtActionName"), std::nullopt);
    EXPECT_EQ(NumericBoxNamed("txtLabel"), std::nullopt);
}

}  // namespace
}  // namespace rv
