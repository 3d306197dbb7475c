#include "config/payoff_list_model.h"

#include <gtest/gtest.h>

#include "game/settlement_input_setters.h"
#include "payoffs/field_presets.h"
#include "support/recording_ports.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

using testing::TestGame;
using Key = PayoffEditorModel::Key;

struct PayoffEditorTest : ::testing::Test {
    TestGame t;
    GameState& state = t.Game.State;
    PayoffEditorModel editor{t.Game};
    int stored = 0;
    PayoffEditorTest() {
        editor.Stored = [this] { ++stored; };
    }
    Payoff& Row(int32_t bet) { return state.Payoffs.BetPayoff[static_cast<size_t>(bet)]; }
    Payoff& FieldRow(int32_t combination) {
        return state.Payoffs.FieldPayoff[static_cast<size_t>(combination)];
    }
};

TEST(PayoffList, RowsAndLabels) {
    const auto& list = PayoffListBets();
    const TestGame t;
    const auto& names = t.Game.State.Bets.BetName;
    struct Case {
        int Row;
        int32_t Bet;
        const char* Label;
    };
    for (const Case& c :
         {Case{1, 1, "Lay 4"}, Case{12, 12, "DP/DC 10"}, Case{13, 13, "DP/DC 4 Odds"},
          Case{19, 19, "Pass/Come 4"}, Case{25, 25, "Pass/Come 4 Odds"}, Case{43, 45, "Passline/Come (c.o.)"},
          Case{44, 48, "Don't Pass/Come (c.o.)"}, Case{45, 50, "Big 6"}, Case{57, 65, "Over 7"},
          Case{59, 67, "Hop 1-3"}, Case{75, 83, "Hop 5-5"}}) {
        EXPECT_EQ(list[static_cast<size_t>(c.Row)], c.Bet) << c.Row;
        EXPECT_EQ(PayoffListLabel(c.Bet, names[static_cast<size_t>(c.Bet)]), c.Label) << c.Row;
    }
    EXPECT_STREQ(FieldCombinationLabel(1), "2    (1-1)");
    EXPECT_STREQ(FieldCombinationLabel(21), "12   (6-6)");
}

TEST_F(PayoffEditorTest, ClicksSnapToCellsAndMissTheBorders) {
    struct Case {
        double X, Y;
        bool Hits;
        int Left, Top, Tag;
    };
    for (const Case& c :
         {Case{50, 30, true, ListWinX, 25, 1}, Case{190, 39, true, ListToForX, 25, 1},
          Case{230, 40, true, ListWagerX, 40, 2}, Case{400, 54, true, FieldWinX, 40, 2},
          Case{520, 338, true, FieldWagerX, 325, 21}, Case{186, 30, false}, Case{208, 30, false},
          Case{488, 30, false}, Case{510, 30, false}, Case{300, 30, false}, Case{265, 30, false},
          Case{556, 30, false}, Case{50, 24, false}, Case{50, 339, false}}) {
        PayoffEditorModel fresh(t.Game);
        EXPECT_EQ(fresh.Select(c.X, c.Y), c.Hits) << c.X << "," << c.Y;
        if (!c.Hits)
            continue;
        EXPECT_EQ(fresh.Left(), c.Left) << c.X << "," << c.Y;
        EXPECT_EQ(fresh.Top(), c.Top) << c.X << "," << c.Y;
        EXPECT_EQ(fresh.Tag(), c.Tag) << c.X << "," << c.Y;
    }
}

TEST_F(PayoffEditorTest, KeysMoveThroughTheListAndIntoTheField) {
    state.Settings.PayoffListTopRow = 55;
    editor.Select(ListWinX, 25 + 15 * 15);  // list row 70
    editor.Navigate(Key::PageDown);
    EXPECT_EQ(editor.Tag(), PayoffListBets()[75]);
    EXPECT_EQ(editor.TopRow(), 55);
    editor.Navigate(Key::PageUp);
    EXPECT_EQ(editor.Tag(), PayoffListBets()[55]);
    EXPECT_EQ(editor.TopRow(), 55);
    editor.Navigate(Key::PageUp);
    EXPECT_EQ(editor.Tag(), PayoffListBets()[35]);
    EXPECT_EQ(editor.TopRow(), 35);

    state.Settings.PayoffListTopRow = 1;
    PayoffEditorModel top(t.Game);
    top.Select(ListWinX, 25);
    top.Navigate(Key::Up);
    EXPECT_EQ(top.Tag(), 1);
    EXPECT_EQ(top.TopRow(), 1);

    // Right from the list's Wager cell in visible row 4 lands on the Field's 2-2 row, and back.
    top.Select(ListWagerX, 25 + 15 * 3);
    top.Navigate(Key::Right);
    EXPECT_EQ(top.Left(), FieldWinX);
    EXPECT_EQ(top.Tag(), 4);
    top.Navigate(Key::Left);
    EXPECT_EQ(top.Left(), ListWagerX);
    EXPECT_EQ(top.Tag(), PayoffListBets()[4]);
    top.Navigate(Key::Down);
    EXPECT_EQ(top.Tag(), PayoffListBets()[5]);
}

TEST_F(PayoffEditorTest, TypingStoresTheRowAsShown) {
    // Place 6 (list row 33) is paid 7 to 6; it becomes 7 for 6 and then 2 for 1.
    state.Settings.PayoffListTopRow = 33;
    editor.Select(ListToForX, 25);
    ASSERT_EQ(editor.Tag(), bet::FirstPlace + 2);
    EXPECT_TRUE(editor.TypeToFor(' '));
    EXPECT_EQ(editor.Text(), "for");
    EXPECT_EQ(Row(33), (Payoff{1_m, false, 6_m}));
    EXPECT_FALSE(editor.TypeToFor('f'));
    EXPECT_FALSE(editor.TypeToFor('x'));
    editor.Select(ListWagerX, 25);
    editor.SetText("1");
    editor.Commit();
    EXPECT_EQ(Row(33), (Payoff{6_m, false, 1_m}));  // still shown 7 for 1
    editor.Select(ListWinX, 25);
    EXPECT_EQ(editor.Text(), "7");
    editor.SetText("2");
    editor.Commit();
    EXPECT_EQ(Row(33), (Payoff{1_m, false, 1_m}));
    editor.Commit();  // committing the same text again changes nothing
    EXPECT_EQ(Row(33), (Payoff{1_m, false, 1_m}));
    EXPECT_GT(stored, 0);
}

TEST_F(PayoffEditorTest, AWagerOfZeroNeverReachesTheTable) {
    const Payoff before = FieldRow(1);
    editor.Select(FieldWagerX, 25);
    const uint64_t version = t.Game.SettlementVersion();
    for (const char* typed : {"0", "", "5x", "-3"}) {
        stored = 0;
        editor.SetText(typed);
        editor.Commit();
        EXPECT_EQ(FieldRow(1), before) << typed;
        EXPECT_EQ(editor.Text(), "1") << typed;
        EXPECT_EQ(stored, 0) << typed;
    }
    EXPECT_EQ(t.Game.SettlementVersion(), version);
    editor.SetText("3");
    editor.Commit();
    EXPECT_EQ(FieldRow(1).Wager, 3_m);
    EXPECT_NE(t.Game.SettlementVersion(), version);
}

TEST_F(PayoffEditorTest, APresetUnderTheEditorReloadsItsText) {
    editor.Select(FieldWinX, 25);  // 1-1
    PayoffTables tables = state.Payoffs;
    ApplyFieldPreset(tables, 10);  // Horn: 1-1 pays 31 for 4
    SetPayoffTables(t.Game, tables);
    editor.Reload();
    EXPECT_EQ(editor.Text(), "31");
    editor.Select(FieldWagerX, 25);
    EXPECT_EQ(FieldRow(1), (Payoff{27_m, false, 4_m}));
}

TEST_F(PayoffEditorTest, ScrollingHidesTheEditorAndBringsItBack) {
    editor.Select(ListWinX, 25);
    editor.Scroll(5);
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(state.Settings.PayoffListTopRow, 5);
    editor.Scroll(1);
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Top(), 25);
    EXPECT_EQ(editor.Tag(), 1);
}

TEST(PayoffChecks, FirstProblemWithItsMessageAndPlace) {
    TestGame t;
    GameState& state = t.Game.State;
    EXPECT_FALSE(FirstPayoffProblem(state));

    struct Case {
        int32_t Bet;
        const char* Text;
    };
    for (const Case& c :
         {Case{bet::Come, "The payoff on Passline/Come (c.o.) must be a positive amount."},
          Case{bet::FirstPlace + 2, "The payoff on Place 6 must be a positive amount."},
          Case{bet::FirstDontComePoint + 5, "The payoff on DP/DC 10 must be a positive amount."}}) {
        GameState copy = state;
        copy.Payoffs.BetPayoff[c.Bet] = {Money(), true, 1_m};
        const auto problem = FirstPayoffProblem(copy);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->Message.Text, c.Text);
        EXPECT_EQ(problem->Message.Title, "Payoff ratio error");
        EXPECT_EQ(problem->Message.Flags, 529);
        EXPECT_EQ(problem->Message.HelpId, 130);
    }

    GameState copy = state;
    copy.Payoffs.BetPayoff[PayoffListBets()[70]] = {Money(), true, 1_m};
    const PayoffProblemPlace place = PlaceOfPayoffProblem(*FirstPayoffProblem(copy));
    EXPECT_EQ(place.TopRow, 55);
    EXPECT_EQ(place.Y, 250);

    copy = state;
    copy.Payoffs.FieldPayoff[5] = {-2_m, true, 1_m};
    auto problem = FirstPayoffProblem(copy);
    ASSERT_TRUE(problem);
    EXPECT_FALSE(problem->InList);
    EXPECT_EQ(problem->Message.Text, "The loss on any Field payoff cannot \rexceed the amount wagered.");
    EXPECT_EQ(PlaceOfPayoffProblem(*problem).Y, 85);

    copy = state;
    for (int32_t k = 1; k <= FieldCombinations; ++k)
        copy.Payoffs.FieldPayoff[k] = {Money(), true, 1_m};
    problem = FirstPayoffProblem(copy);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->Message.Title, "Payoff error");
    EXPECT_EQ(problem->Message.Text, "At least one of the Field payoffs must be postiive.");
    EXPECT_EQ(PlaceOfPayoffProblem(*problem).Y, 25);
}

}  // namespace
}  // namespace rv
