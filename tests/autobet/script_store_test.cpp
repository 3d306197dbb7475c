/*
 * Checks how the script store changes as lines, labels and flags are added and when the script is
 * cleared. Line numbers are 1-based throughout, while the Lines vector underneath counts from 0.
 * Adding a line can also register a label or flag, so those tests look at the store's lists after
 * AddLine as well as after direct calls. Some editor fields change only once AutoBetWindowLoaded
 * is set, which is why the flag and clear tests cover both states.
 */
#include "vocab/script_store.h"

#include <gtest/gtest.h>

#include "autobet/autobet_test_support.h"

namespace rv {
namespace {

using testing::MakeLine;

ScriptStore ThreeLineScript() {
    ScriptStore store;
    store.Lines = {MakeLine(LineKind::Comment, "'one"), MakeLine(LineKind::Comment, "'two"),
                   MakeLine(LineKind::Comment, "'three")};
    // Every line starts out selected, so a test can tell whether AddLine removes the old
    // selection.
    for (ScriptLine& line : store.Lines) {
        line.Selected = true;
        line.Band = 4;
    }
    return store;
}

TEST(ScriptStore, AddLineInsertsBeforeTheLineAndSelectsOnlyTheNewLine) {
    ScriptStore store = ThreeLineScript();
    ScriptLine pending = MakeLine(LineKind::Action, "    Bet", "", 10, 36, 1004);
    pending.Selected = true;
    // The band given here must not survive: the stored line is expected in band 0.
    pending.Band = 1;
    EXPECT_EQ(AddLine(store, pending, 1), 1);
    ASSERT_EQ(store.ScriptLineCount(), 4);
    EXPECT_EQ(store.Line(1).DisplayText, "    Bet");
    EXPECT_EQ(store.Line(1).Band, 0);
    EXPECT_EQ(store.Line(2).DisplayText, "'one");
    EXPECT_EQ(store.Line(4).DisplayText, "'three");
    for (int32_t i = 1; i <= 4; ++i)
        EXPECT_EQ(store.Line(i).Selected, i == 1);
    EXPECT_EQ(store.InsertionLine, 1);
    EXPECT_TRUE(store.AutoBetsChanged);
    EXPECT_TRUE(store.AutoBetsUnsaved);
}

TEST(ScriptStore, AddLineBeyondTheEndAppends) {
    // With three lines, 4 is the first number past the end. It and anything larger give position
    // 4, and no empty lines fill the gap.
    for (int32_t number : {4, 5, 1000}) {
        ScriptStore store = ThreeLineScript();
        EXPECT_EQ(AddLine(store, MakeLine(LineKind::Comment, "'new"), number), 4);
        EXPECT_EQ(store.Line(4).DisplayText, "'new");
        EXPECT_EQ(store.InsertionLine, 4);
    }
}

TEST(ScriptStore, LabelLinesRegisterEachLabelOnce) {
    ScriptStore store;
    AddLine(store, MakeLine(LineKind::Label, "Loop", "Loop"), 1);
    EXPECT_EQ(store.Labels, std::vector<std::string>{"Loop"});
    EXPECT_EQ(store.CurrentLabel, "Loop");
    AddLine(store, MakeLine(LineKind::Label, "Next", "Next"), 2);
    // A label differing only in case is a duplicate: the list keeps the first spelling, and the
    // current label stays "Next" instead of moving to the repeated one.
    AddLine(store, MakeLine(LineKind::Label, "loop", "loop"), 3);
    EXPECT_EQ(store.Labels, (std::vector<std::string>{"Loop", "Next"}));
    EXPECT_EQ(store.CurrentLabel, "Next");

    // Blanks around a name are dropped before comparing and storing, so " next " matches "Next"
    // and "Done   " is stored as "Done".
    AddAutoBetLabel(store, " next ");
    AddAutoBetLabel(store, "Done   ");
    EXPECT_EQ(store.Labels, (std::vector<std::string>{"Loop", "Next", "Done"}));
    EXPECT_EQ(store.CurrentLabel, "Done");
}

TEST(ScriptStore, FlagConditionsAndSetFlagActionsRegisterTheirFlags) {
    ScriptStore store;
    AddLine(store, MakeLine(LineKind::Condition, "Flag", "Win", 3, ConditionFlag), 1);
    AddLine(store, MakeLine(LineKind::Action, "Set flag", "Lost", ActionSetFlag), 2);
    // This line shares the kind and first number of the flag condition above and differs in the
    // second number, so the kind alone is not enough to register a flag.
    AddLine(store, MakeLine(LineKind::Condition, "not a flag", "Other", 3, 1501), 3);
    AddLine(store, MakeLine(LineKind::Action, "not set flag", "Else", 78), 4);
    ASSERT_EQ(store.FlagTable.size(), 2u);
    // Compares the whole entry, so the other members must still have their defaults.
    EXPECT_EQ(store.FlagTable[0], (AutoBetFlag{.Name = "Win"}));
    EXPECT_EQ(store.FlagTable[1].Name, "Lost");
}

TEST(ScriptStore, AFlagIsRegisteredOnceIgnoringCaseAndBlanks) {
    ScriptStore store;
    AddAutoBetFlag(store, "Win   ");
    ASSERT_EQ(store.FlagTable.size(), 1u);
    EXPECT_EQ(store.FlagTable[0], (AutoBetFlag{.Name = "Win", .Value = false, .PreviousValue = false}));
    AddAutoBetFlag(store, " win ");
    EXPECT_EQ(store.FlagTable.size(), 1u);
    // Only an Auto-Bet window that has been shown offers the new flag in its flag boxes.
    EXPECT_EQ(store.CurrentFlag, "");
    store.AutoBetWindowLoaded = true;
    AddAutoBetFlag(store, "Lost ");
    EXPECT_EQ(store.CurrentFlag, "Lost");
}

TEST(ScriptStore, ClearEmptiesTheScriptAndItsFiles) {
    ScriptStore store = ThreeLineScript();
    store.FlagTable = {{.Name = "Win"}};
    store.Labels = {"Loop"};
    store.CurrentLabel = "Loop";
    store.AutoBetFileName = "a.bet";
    store.AutoBetOutputFileName = "out.txt";
    store.AutoBetsUnsaved = true;
    store.InsertionLine = 3;

    // A copy is cleared first, so that the same filled store can be cleared again with the window
    // loaded.
    ScriptStore neverShown = store;
    ClearAutoBetScript(neverShown);
    EXPECT_EQ(neverShown.ScriptLineCount(), 0);
    EXPECT_TRUE(neverShown.FlagTable.empty());
    EXPECT_EQ(neverShown.AutoBetFileName, "");
    EXPECT_EQ(neverShown.AutoBetOutputFileName, "");
    EXPECT_FALSE(neverShown.AutoBetsUnsaved);
    // The editor's pieces are left alone until the window has been shown.
    EXPECT_EQ(neverShown.Labels, std::vector<std::string>{"Loop"});
    EXPECT_EQ(neverShown.InsertionLine, 3);

    store.AutoBetWindowLoaded = true;
    ClearAutoBetScript(store);
    EXPECT_TRUE(store.Labels.empty());
    EXPECT_EQ(store.CurrentLabel, "");
    // An empty script still has an insertion line, and it is 1, the position the first added line
    // will take.
    EXPECT_EQ(store.InsertionLine, 1);
}

TEST(ScriptStore, LineKindsAreTheStoredNumbers) {
    // The range reaches past both ends and through the gaps, such as 9, 10 and 14 to 19, so
    // numbers without a kind must give an empty optional. The 15 known ones must convert back to
    // themselves.
    for (int32_t number = -1; number <= 100; ++number) {
        const std::optional<LineKind> kind = LineKindFromNumber(number);
        const bool known = (number >= 1 && number <= 8) || (number >= 11 && number <= 13) || number == 20 ||
                           number == 30 || number == 90 || number == 99;
        EXPECT_EQ(kind.has_value(), known) << number;
        if (kind) {
            EXPECT_EQ(NumberOf(*kind), number);
        }
    }
}

}  // namespace
}  // namespace rv
