/*
 * Loads an action panel with test names, picks rows as a player would, and checks the texts and
 * the pieces that are shown afterwards. The fixture gives each test a newly loaded panel, but
 * within a test one panel carries its amount, target, stack number and truth sense from pick to
 * pick, so the order of the picks is part of what is checked. Items are mostly found by their code
 * through Row, so these picks do not depend on where the item stands in its list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "autobet/editor/action_panel_model.h"
#include "autobet/editor/condition_panel_model.h"
#include "autobet/editor/editor_test_support.h"
#include "vocab/bets_state.h"

namespace rv::editor {
namespace {

using testing::Names;
using testing::Row;

struct ActionPanelTest : ::testing::Test {
    ActionPanelTest() { LoadActionPanel(panel, Names()); }
    // A failed ASSERT here leaves only this helper: the test is marked failed, but its body runs
    // on with the panel as it was.
    void PickAction(int32_t code) { ASSERT_TRUE(PickActionItem(panel, Row(panel.Actions, code), Names())); }
    ActionPanel panel;
};

using enum ActionPiece;

TEST_F(ActionPanelTest, LoadShowsBetOnAllBets) {
    EXPECT_EQ(panel.Actions.size(), 104u);
    EXPECT_EQ(panel.Action.Caption, "Bet $");
    EXPECT_EQ(panel.Action.Tag, "10");
    EXPECT_EQ(panel.Targets.size(), 103u);
    EXPECT_EQ(panel.To.Caption, "all bets");
    EXPECT_TRUE(panel.Values.empty());
    EXPECT_EQ(panel.AmountText, "0");
    // The bare names are pieces from ActionPiece, while panel.On is the text that the piece On
    // shows, so the order of pieces and their wording are checked separately.
    EXPECT_EQ(ActionPiecesInOrder(panel), (std::vector{Amount, On, To}));
    EXPECT_EQ(panel.On, "on");
}

TEST_F(ActionPanelTest, PercentFormsSplitTheirCaption) {
    struct Case {
        int32_t Code;
        std::string Action;
        std::string Operator;
        std::string Connective;
    };
    // The caption is cut around the amount box: for code 11 the pieces read "Bet", the amount, "%
    // of", the value, "on", the target.
    const Case cases[] = {
        {11, "Bet", "% of", "on"},
        {22, "Add", "% of the last", "to"},
        {32, "Subtract", "% of the last", "from"},
        {42, "Multiply by", "% of the last", "on"},
        {51, "Divide by", "% of", "on"},
    };
    for (const Case& c : cases) {
        PickAction(c.Code);
        EXPECT_EQ(panel.Action.Caption, c.Action);
        EXPECT_EQ(panel.Operator, c.Operator);
        EXPECT_EQ(panel.On, c.Connective);
        EXPECT_EQ(ActionPiecesInOrder(panel), (std::vector{Amount, Operator, Of, On, To})) << c.Code;
    }
}

TEST_F(ActionPanelTest, AmountsAreNormalisedByThePercentFormsAndRound) {
    // The text is set directly on the panel, so that only the pick that follows can change it:
    // "12abc" passes through action 10 untouched, and action 11 cuts it to its leading number, 12.
    panel.AmountText = "12abc";
    PickAction(10);
    EXPECT_EQ(panel.AmountText, "12abc");
    PickAction(11);
    EXPECT_EQ(panel.AmountText, "12");
    panel.AmountText = "2.50";
    PickAction(21);
    EXPECT_EQ(panel.AmountText, "2.5");
    panel.AmountText = "-25";
    PickAction(RoundAction);
    EXPECT_EQ(panel.AmountText, "25");
    EXPECT_FALSE(ActionAmountTakesMinus(panel));
    // Rounding reads the other way round from the betting forms: the target comes first and the
    // amount last, after "up to the nearest $".
    EXPECT_EQ(ActionPiecesInOrder(panel), (std::vector{To, Of, Amount}));
    EXPECT_EQ(panel.Of.Caption, "up to the nearest $");
}

TEST_F(ActionPanelTest, ConnectivesAndAtmCaptions) {
    struct Case {
        int32_t Code;
        std::string Action;
        std::string Connective;
        std::vector<ActionPiece> Pieces;
    };
    const Case cases[] = {
        {20, "Add $", "to", {Amount, On, To}},
        {30, "Subtract $", "from", {Amount, On, To}},
        {40, "Multiply by", "on", {Amount, On, To}},
        {93, "Withdraw $", "from the ATM", {Amount, On}},
        {96, "Deposit", "in the ATM", {Amount, Operator, Of, On}},
        {77, "Set flag", "", {Flag, TrueFalse, On}},
        {84, "Show message: Value of", "", {Of}},
        {79, "Show message:", "on", {Name}},
        {87, "Name Chip-Stack #", "as", {OfStackNumber, On, Name}},
        {75, "Stop Auto-Betting", "as", {}},
    };
    for (const Case& c : cases) {
        PickAction(c.Code);
        if (c.Code != 75) {
            EXPECT_EQ(panel.Action.Caption, c.Action) << c.Code;
        }
        // A hidden connective is not compared, so the texts given for 79, 84 and 75 have no
        // effect. Code 77 does show the piece, with an empty text.
        if (panel.IsShown(On)) {
            EXPECT_EQ(panel.On, c.Connective) << c.Code;
        }
        EXPECT_EQ(ActionPiecesInOrder(panel), c.Pieces) << c.Code;
    }
}

TEST_F(ActionPanelTest, ChosenItemsAreChosenAgainWhereOffered) {
    PickToItem(panel, Row(panel.Targets, 33));  // Place 6
    PickAction(20);
    EXPECT_EQ(panel.To.Tag, "33");
    PickToItem(panel, Row(panel.Targets, 1002));  // a group the calls do not offer
    // Code 1002 has no row among the targets of action 71, so the choice falls back to the first
    // row.
    PickAction(71);
    EXPECT_EQ(panel.TargetRow, 0);
    PickAction(74);  // Reset rolls: all the numbers
    EXPECT_EQ(panel.To.Tag, "2001");
}

TEST_F(ActionPanelTest, AverageBankrollTakesARollCount) {
    // This action must come first: the values list is empty under the action chosen at load, and
    // Row would have nothing to find.
    PickAction(11);
    ASSERT_TRUE(PickOfItem(panel, Row(panel.Values, 1401)));
    EXPECT_EQ(panel.Of.Caption, "bankroll (");
    EXPECT_EQ(panel.On, "roll average ) on");
    EXPECT_EQ(panel.OfStackNumberDigits, 3);
    // A roll count of 0 reads "all" for the average bankroll, and turns back into "0" once a
    // chip-stack value is picked.
    SetOfStackNumberText(panel, "0");
    EXPECT_EQ(panel.OfStackNumberText, "all");
    ASSERT_TRUE(PickOfItem(panel, Row(panel.Values, 1600)));
    EXPECT_EQ(panel.OfStackNumberText, "0");
    EXPECT_EQ(panel.OfStackNumberDigits, 2);
    SetOfStackNumberText(panel, "123");
    ASSERT_TRUE(PickOfItem(panel, Row(panel.Values, 1601)));
    EXPECT_EQ(panel.OfStackNumberText, "12");
}

// The naming actions' box holds a chip-stack number, two digits at most, whatever roll count the
// box held for the average bankroll before: a count of 150 is cut to 15, and 0 stays stack 0.
TEST_F(ActionPanelTest, TheNamingActionsTakeAChipStackNumberOnly) {
    for (const int32_t naming : {87, 89}) {
        SCOPED_TRACE(naming);
        PickAction(11);
        ASSERT_TRUE(PickOfItem(panel, Row(panel.Values, 1401)));
        SetOfStackNumberText(panel, "150");
        // Without three digits allowed at this point, the cut from 150 to 15 below would prove
        // nothing about the naming action.
        ASSERT_EQ(panel.OfStackNumberDigits, 3);
        PickAction(naming);
        EXPECT_TRUE(panel.IsShown(OfStackNumber));
        EXPECT_EQ(panel.OfStackNumberText, "15");
        EXPECT_EQ(panel.OfStackNumberDigits, 2);
        SetOfStackNumberText(panel, "0");
        EXPECT_EQ(panel.OfStackNumberText, "0");
    }
}

TEST_F(ActionPanelTest, HandlingChoicesTakeManual) {
    PickAction(90);
    EXPECT_EQ(panel.To.Caption, "\"Manual\"");
    EXPECT_EQ(panel.To.Tag, "0");
    // These are row numbers, not codes: moving away to row 5 and back shows that "Manual" is an
    // ordinary row that can be picked again.
    ASSERT_TRUE(PickToItem(panel, 5));
    ASSERT_TRUE(PickToItem(panel, 0));
    EXPECT_EQ(panel.To.Caption, "\"Manual\"");
}

TEST_F(ActionPanelTest, LabelsAndTrueFalse) {
    PickAction(117);
    EXPECT_EQ(panel.Label.Caption, NoLabelsCaption);
    // The labels are put into the panel directly and show up with the next pick of an action. The
    // caption has quotes around the label, the tag holds it bare.
    panel.Labels = {"Start", "Again"};
    PickAction(76);
    EXPECT_EQ(panel.Label.Caption, "\"Start\"");
    EXPECT_EQ(panel.Label.Tag, "Start");
    PickAction(77);
    // One toggle makes the sense False, and it must last through the change from action 77 to 78.
    ToggleActionTrueFalse(panel);
    PickAction(78);
    EXPECT_EQ(panel.TrueFalse, "to False");
}

}  // namespace
}  // namespace rv::editor
