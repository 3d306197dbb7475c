/*
 * Checks how chip stacks are shown, deleted in bulk, chosen for display on the table and printed.
 * Tests that need a game work on a fresh TestGame, whose recorder supplies the answers and keeps
 * the boxes, table calls and printed texts. Amounts are stored by bet number, which is 100 plus
 * the stack number.
 */
#include "autobet/chip_stacks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/game.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::TestGame;

// Zero gives an empty text unless ShowZero asks for it, and amounts carry no thousands separator.
// The colour follows the sign: 12 below zero, 9 above, 0 for zero itself.
TEST(ChipStacks, ValuesShowInThePlainFormColouredBySign) {
    struct Case {
        Money Value;
        bool ShowZero;
        const char* Text;
        int Color;
    };
    for (const Case& c :
         {Case{Money(), false, "", 0}, Case{Money(), true, "0", 0}, Case{-20_m, false, "-20", 12},
          Case{1234.5_m, false, "1234.5", 9}, Case{0.25_m, false, "0.25", 9}}) {
        EXPECT_EQ(ChipStackValueText(c.Value, c.ShowZero), c.Text);
        EXPECT_EQ(ChipStackValueColor(c.Value), c.Color) << c.Text;
    }
}

TEST(ChipStacks, BulkDeletesClearWhatTheyNameUnlessAnsweredNo) {
    struct Case {
        ChipStackClearing Clearing;
        int Answer;
        bool ValuesCleared;
        bool NamesCleared;
        const char* Title;
    };
    constexpr int Yes = 1;
    constexpr int No = 2;
    for (const Case& c : {Case{ChipStackClearing::All, No, false, false, "Delete All"},
                          Case{ChipStackClearing::All, Yes, true, true, "Delete All"},
                          Case{ChipStackClearing::Values, Yes, true, false, "Delete All Values"},
                          Case{ChipStackClearing::Names, Yes, false, true, "Delete All Names"}}) {
        TestGame t;
        // Bet 150 is stack 50; the name belongs to stack 99, the last one. Both a value and a name
        // are set so that each kind of deletion shows what it leaves alone.
        t.Game.State.Bets.BetAmount.Set(150, 12_m);
        t.Game.State.Script.ChipStackName[99] = "Reserve";
        t.Recorder.Answer(c.Answer);
        AskToClearChipStacks(t.Game, c.Clearing);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, c.Title);
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 9222);
        EXPECT_EQ(t.Game.State.Bets.BetAmount[150].IsZero(), c.ValuesCleared) << c.Title;
        EXPECT_EQ(t.Game.State.Script.ChipStackName[99].empty(), c.NamesCleared) << c.Title;
    }
}

TEST(ChipStacks, VisibleStacksRefuseRepeatsAndMoveTheChips) {
    TestGame t;
    GameState& state = t.Game.State;
    // Chip 1 lies on bet 101, a visible slot, and the other two on bets outside the four slots, so
    // only the first may vanish when the slots change.
    state.Table.Chips.ChipDrop[1] = {101, 1, 16, 217};
    state.Table.Chips.ChipDrop[2] = {33, 1, 300, 100};
    state.Table.Chips.ChipDrop[3] = {150, 1, 16, 0};
    state.Table.Chips.ChipDropCount = 3;

    // The pairs are tried in order; the later box of the first equal pair is the one to correct.
    EXPECT_EQ(SetVisibleChipStacks(t.Game, {0, 5, 5, 7, 5}), 2);
    // Boxes 2 and 4 are the equal pair here, so the result is 4; in the call above boxes 1 and 2
    // match first, giving 2. Entry 0 stands for no box.
    EXPECT_EQ(SetVisibleChipStacks(t.Game, {0, 1, 2, 3, 2}), 4);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "Each Chip-Stack entry should be a different number.");
    // A refused choice leaves the slots as they were.
    EXPECT_EQ(state.Table.VisibleChipStack, (std::array<int32_t, 5>{0, 101, 102, 103, 104}));

    state.Bets.BetAmount.Set(111, 5_m);
    // A result of 0 means accepted. Stack 10 goes into slot 1 and is kept there as bet 110, while
    // the slot's name is held at 101.
    EXPECT_EQ(SetVisibleChipStacks(t.Game, {0, 10, 11, 12, 13}), 0);
    EXPECT_EQ(state.Table.VisibleChipStack, (std::array<int32_t, 5>{0, 110, 111, 112, 113}));
    EXPECT_EQ(state.Bets.BetName[101], "Chip-Stack # 10");
    EXPECT_EQ(state.Bets.BetName[104], "Chip-Stack # 13");
    EXPECT_EQ(state.Table.Spots.SpotY[111], 166);
    EXPECT_EQ(state.Table.Chips.ChipDrop[1].Bet, 0);  // a chip of the old slot 1 no longer shows
    EXPECT_EQ(state.Table.Chips.ChipDrop[2].Bet, 33);
    EXPECT_EQ(state.Table.Chips.ChipDrop[3].Bet, 150);
    EXPECT_NE(std::find(t.Recorder.TableCalls.begin(), t.Recorder.TableCalls.end(), "DrawBetChips 111"),
              t.Recorder.TableCalls.end());
}

TEST(ChipStacks, PrintoutListsEveryStackAndAFailureIsTold) {
    TestGame t;
    GameState& state = t.Game.State;
    // Bet 107 is stack 7, so this value and the name below share a row of the printout.
    state.Bets.BetAmount.Set(107, -20_m);
    state.Script.ChipStackName[7] = "Losses";
    state.Settings.PrintPositiveColor = 2;
    state.Settings.PrintNegativeColor = 4;
    t.Recorder.Answer(1);  // ready to print
    PrintChipStacks(t.Game);
    ASSERT_EQ(t.Recorder.Documents.size(), 1u);
    const auto& printed = t.Recorder.Printed;
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(printed[0].Text.starts_with("Chip-Stack values and names for untitled game at 0 rolls.  "))
        << printed[0].Text;
    const auto find = [&](const std::string& text) {
        return std::find_if(printed.begin(), printed.end(), [&](const auto& p) { return p.Text == text; });
    };
    for (int stack : {0, 42, 99})
        EXPECT_NE(find(" " + std::to_string(stack) + " "), printed.end()) << stack;
    EXPECT_EQ(find(" 3 ")->Color, 2);  // stacks 1 to 4 in the positive colour
    // The negative colour is for the amount; the stack number 7 itself keeps colour 0.
    EXPECT_EQ(find(" 7 ")->Color, 0);
    EXPECT_EQ(find("-20 ")->Color, 4);
    EXPECT_EQ(find("Losses")->Y, find("-20 ")->Y);
    EXPECT_EQ(t.Recorder.DocumentsEnded, 1);

    // A printout that cannot begin says so.
    t.Recorder.PrinterFails = true;
    t.Recorder.Answer(1);
    PrintChipStacks(t.Game);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "An error has occurred which prevents printing.");
}

}  // namespace
}  // namespace rv
