/*
 * Loads a condition panel, picks a condition, a verb and a compare item by code, and checks which
 * pieces are shown and how the number boxes and the words beside them are rewritten. A condition
 * decides which verbs are offered, and the verb decides whether an amount, a name or a compare
 * item follows, so the picks go in that order. The panel keeps verb, numbers and truth sense
 * between picks where they still fit. A second suite checks where a drop-down list is placed above
 * its panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "autobet/editor/condition_panel_model.h"
#include "autobet/editor/editor_test_support.h"
#include "vocab/bets_state.h"

namespace rv::editor {
namespace {

using testing::Names;
using testing::Row;

struct ConditionPanelTest : ::testing::Test {
    ConditionPanelTest() { LoadConditionPanel(panel, Names()); }
    void PickCondition(int32_t code) { ASSERT_TRUE(PickConditionItem(panel, Row(panel.Conditions, code))); }
    void PickVerb(int32_t code) { ASSERT_TRUE(PickWhatItem(panel, Row(panel.Verbs, code))); }
    void PickCompare(int32_t code) { ASSERT_TRUE(PickCompareItem(panel, Row(panel.Compares, code))); }
    // A row of -1 becomes a huge index in the cast, so at() throws and the test fails instead of
    // reading outside the list.
    int32_t VerbCode() const { return panel.Verbs.at(static_cast<size_t>(panel.VerbRow)).Code; }
    ConditionPanel panel;
};

using enum ConditionPiece;

TEST_F(ConditionPanelTest, LoadShowsTheInitializingConditionAlone) {
    EXPECT_EQ(panel.Conditions.size(), 256u);
    EXPECT_EQ(panel.Compares.size(), 131u);
    EXPECT_EQ(panel.Condition.Caption, "Initializing Auto-Bet");
    EXPECT_EQ(panel.Condition.Tag, "9999");
    // The compare choice is already filled in at load, although no piece shows it yet.
    EXPECT_EQ(panel.Compare.Caption, "bankroll");
    EXPECT_EQ(panel.Compare.Tag, "1400");
    EXPECT_TRUE(panel.Verbs.empty());
    EXPECT_TRUE(ConditionPiecesInOrder(panel).empty());
    // Rows 83 and 167 separate; a pick of a separator changes nothing.
    EXPECT_TRUE(panel.Conditions[83].Separator);
    EXPECT_EQ(panel.Conditions[84].Text, "Lay 4");
    EXPECT_EQ(panel.Conditions[166].Text, "Hop 5-5");
    EXPECT_FALSE(PickConditionItem(panel, 167));
    EXPECT_EQ(panel.Condition.Tag, "9999");
}

TEST_F(ConditionPanelTest, EachSubjectIsOfferedItsVerbs) {
    struct Case {
        int32_t Subject;
        size_t Verbs;
        int32_t FirstVerb;
    };
    const Case cases[] = {
        {1400, 13, 11},  // Bankroll
        {1020, 16, 11},  // Any Chip-Stack
        {1220, 13, 11},  // Total Chip-Stacks
        {1201, 22, 1},   // Total Lay bets
        {1503, 3, 23},   // Total # of true flags, without separator
        {1303, 17, 31},  // a point condition
        {1, 23, 1},      // a single bet
        {1101, 18, 1},   // All Lay bets
        {2002, 6, 5},    // a dice number
        {1311, 13, 11},  // The # of rolls in the game
    };
    // Each case needs its own panel: a verb offered by the next subject too would be kept, and
    // What would then not show the first verb of the list.
    for (const Case& c : cases) {
        ConditionPanel fresh;
        LoadConditionPanel(fresh, Names());
        ASSERT_TRUE(PickConditionItem(fresh, Row(fresh.Conditions, c.Subject)));
        EXPECT_EQ(fresh.Verbs.size(), c.Verbs) << c.Subject;
        EXPECT_EQ(fresh.What.Tag, std::to_string(c.FirstVerb)) << c.Subject;
    }
}

TEST_F(ConditionPanelTest, CountsCompareWithoutDollars) {
    // The wording of the verbs depends on the subject: a count gets the plural and no dollar sign,
    // where Available bankroll has "is not less than $" in the test below.
    PickCondition(1311);
    EXPECT_EQ(panel.What.Caption, "are equal to ");
    EXPECT_EQ(panel.Verbs.back().Text, "are not less than");
}

TEST_F(ConditionPanelTest, TheVerbIsKeptWhereTheNewSubjectOffersIt) {
    PickCondition(1001);  // Any bet
    PickVerb(63);
    PickCondition(1400);  // Bankroll lacks 63: its first verb
    EXPECT_EQ(VerbCode(), 11);
    PickVerb(16);
    PickCondition(1410);  // Available bankroll keeps "is not less than $"
    EXPECT_EQ(panel.What.Caption, "is not less than $");
    PickCondition(1201);
    // All Lay bets starts with verb 1, so finding 2 afterwards shows that the verb was kept and
    // not reset to the first one.
    PickVerb(2);
    PickCondition(1101);  // Total Lay bets with 2, then All Lay bets
    EXPECT_EQ(VerbCode(), 2);
}

TEST_F(ConditionPanelTest, FlagsShowTheirBoxAndKeepTheirTruthSense) {
    PickCondition(1500);
    EXPECT_EQ(ConditionPiecesInOrder(panel), (std::vector{Flag, TrueFalse}));
    EXPECT_EQ(panel.TrueFalse, "is True");
    // Sense and wording change separately: False is kept across the pick of 1502, while "is"
    // becomes "are" to suit that subject.
    ToggleConditionTrueFalse(panel);
    PickCondition(1502);
    EXPECT_EQ(panel.TrueFalse, "are False");
    ToggleConditionTrueFalse(panel);
    EXPECT_EQ(panel.TrueFalse, "are True");
    PickCondition(1501);
    EXPECT_EQ(panel.TrueFalse, "is True");
}

TEST_F(ConditionPanelTest, StackNumbersFollowTheSubject) {
    PickCondition(1600);
    EXPECT_EQ(ConditionPiecesInOrder(panel), (std::vector{StackNumber, What, Amount}));
    SetConditionStackNumberText(panel, "12");
    // The average takes a roll count of up to three digits, so the 12 typed as a stack number fits
    // and stays.
    PickCondition(1401);  // Average bankroll
    EXPECT_EQ(panel.Condition.Caption, "Bankroll (");
    EXPECT_EQ(panel.StackNumberText, "12");
    EXPECT_EQ(panel.StackNumberDigits, 3);
    EXPECT_EQ(ConditionPiecesInOrder(panel), (std::vector{StackNumber, DescribeRolls, What, Amount}));
    // As a roll count 0 means all rolls and is shown as a word. Back at a chip-stack it must be a
    // number again, with two digits.
    SetConditionStackNumberText(panel, "0");
    EXPECT_EQ(panel.StackNumberText, "all");
    PickCondition(1600);
    EXPECT_EQ(panel.StackNumberText, "0");
    EXPECT_EQ(panel.StackNumberDigits, 2);
    // Changing the subject cleans the text up: "7x" keeps its leading number 7, and an empty box
    // becomes 0.
    SetConditionStackNumberText(panel, "7x");
    PickCondition(1601);
    EXPECT_EQ(panel.StackNumberText, "7");
    SetConditionStackNumberText(panel, "");
    PickCondition(1600);
    EXPECT_EQ(panel.StackNumberText, "0");
}

TEST_F(ConditionPanelTest, NamingVerbsShowTheNameBoxOnlyWhileChosen) {
    PickCondition(1600);
    // Verb 26 puts the name box in place of the amount box. On each roll takes no further piece,
    // so picking it must hide the name box as well.
    PickVerb(26);
    EXPECT_TRUE(panel.IsShown(Name));
    EXPECT_FALSE(panel.IsShown(Amount));
    PickCondition(1300);  // On each roll
    EXPECT_TRUE(ConditionPiecesInOrder(panel).empty());
}

TEST_F(ConditionPanelTest, CompareItemsBringTheirNumberBoxes) {
    PickCondition(1400);
    // Verb 17 compares with another value, so the compare item replaces the amount. Some items
    // then need a number of their own: a roll count for 1401, a stack number for 1600, nothing for
    // 1.
    PickVerb(17);
    EXPECT_EQ(ConditionPiecesInOrder(panel), (std::vector{What, Compare}));
    PickCompare(1401);
    EXPECT_EQ(panel.Compare.Caption, "Bankroll (");
    EXPECT_EQ(panel.CompareStackNumberDigits, 3);
    EXPECT_EQ(panel.DescribeTimes, "roll average )");
    EXPECT_EQ(ConditionPiecesInOrder(panel), (std::vector{What, Compare, CompareStackNumber, DescribeTimes}));
    // The three digits allowed for the roll count are cut to the two of a stack number, 150 to 15,
    // and the words after the box disappear.
    SetCompareStackNumberText(panel, "150");
    PickCompare(1600);
    EXPECT_EQ(panel.CompareStackNumberText, "15");
    EXPECT_EQ(ConditionPiecesInOrder(panel), (std::vector{What, Compare, CompareStackNumber}));
    PickCompare(1);
    EXPECT_EQ(ConditionPiecesInOrder(panel), (std::vector{What, Compare}));
}

TEST_F(ConditionPanelTest, CountVerbsSetTheAmountAndTheWordAfterIt) {
    PickCondition(43);  // Pass Line
    struct Case {
        int32_t Verb;
        std::string Before;
        std::string After;
        std::string Word;
    };
    // Verb 1 turns an amount of 0 into "each", and verbs 2, 61 and 11 turn "each" back into 0. The
    // counting verb 2 also tidies 1.50 to 1.5, while verb 11 leaves "7abc" alone.
    const Case cases[] = {
        {1, "0", "each", "time"},   {2, "each", "0", "times"},     {61, "each", "0", "times"},
        {1, "3", "3", "times"},     {2, "1.50", "1.5", "times"},   {1, "-1", "-1", "time"},
        {11, "each", "0", "times"}, {11, "7abc", "7abc", "times"},
    };
    for (const Case& c : cases) {
        // One panel serves all the rows, so amount and word are set again before each pick.
        // Otherwise the "time" left by one row could pass for the result of the next.
        panel.AmountText = c.Before;
        panel.DescribeTimes = "times";
        PickVerb(c.Verb);
        EXPECT_EQ(panel.AmountText, c.After) << c.Verb << " " << c.Before;
        // Verbs below 11 and from 60 up count how often something happened and show the word after
        // the amount. For the others the word is hidden and its text is not compared.
        const bool counted = c.Verb < 11 || c.Verb >= 60;
        if (counted) {
            EXPECT_EQ(panel.DescribeTimes, c.Word) << c.Verb << " " << c.Before;
        }
        EXPECT_EQ(panel.IsShown(DescribeTimes), counted);
    }
    PickCondition(2006);  // a dice number: "has rolled in the last"
    panel.AmountText = "1";
    PickVerb(9);
    EXPECT_EQ(panel.DescribeTimes, "roll");
    // With rolls -1 takes the plural, whereas the table above expects "time" for -1 under verb 1.
    SetConditionAmountText(panel, "-1");
    EXPECT_EQ(panel.DescribeTimes, "rolls");
    SetConditionAmountText(panel, "3");
    PickVerb(5);  // "has rolled": times again
    EXPECT_EQ(panel.DescribeTimes, "times");
}

TEST_F(ConditionPanelTest, TheAmountBoxKeepsItsWordInStep) {
    PickCondition(43);
    PickVerb(1);
    EXPECT_EQ(panel.AmountText, "each");
    SetConditionAmountText(panel, "3");
    EXPECT_EQ(panel.DescribeTimes, "times");
    SetConditionAmountText(panel, "1");
    EXPECT_EQ(panel.DescribeTimes, "time");
    SetConditionAmountText(panel, "");  // cleared under "has won": each time
    EXPECT_EQ(panel.AmountText, "each");
    EXPECT_EQ(panel.DescribeTimes, "time");
    PickVerb(2);
    // Under verb 2 an emptied box stays empty so that a new number can be typed, and the 0 is
    // filled in only on leaving it. Under verb 1 the clearing itself brought "each" back.
    SetConditionAmountText(panel, "");
    EXPECT_EQ(panel.AmountText, "");
    LeaveConditionAmount(panel);
    EXPECT_EQ(panel.AmountText, "0");
    EXPECT_EQ(panel.DescribeTimes, "times");
}

}  // namespace
}  // namespace rv::editor

namespace rv::editor {
namespace {

// The expected height is rows times row height plus the frame, 2 pixels unless given, and the top
// is the panel's top minus that height plus 1.
TEST(DropDownPlace, ListsOpenUpwardFromTheirPanel) {
    // An empty list is 2 pixels high, its last row on the panel's top row.
    EXPECT_EQ(PlaceAbovePanel(0, 14, 335).Height, 2);
    EXPECT_EQ(PlaceAbovePanel(0, 14, 335).Top, 334);
    // Six rows of 14 pixels: 86 pixels, overlapping the panel by one.
    EXPECT_EQ(PlaceAbovePanel(6, 14, 335).Top, 250);
    // Rows of 18 pixels inside a frame 2 pixels thick: 108 pixels and the frame's 4.
    EXPECT_EQ(PlaceAbovePanel(6, 18, 335, 4).Height, 112);
    // 335 - 112 + 1 = 224: the thicker frame moves the top up as well, and the overlap with the
    // panel stays one pixel.
    EXPECT_EQ(PlaceAbovePanel(6, 18, 335, 4).Top, 224);
    // The condition list is cut to the room above the panel and starts at y = 1.
    EXPECT_EQ(PlaceAbovePanel(256, 14, 335).Height, 335);
    // Uncut, 256 rows of 14 pixels and the frame would be 3586 pixels high and start at -3250.
    EXPECT_EQ(PlaceAbovePanel(256, 14, 335).Top, 1);
}

}  // namespace
}  // namespace rv::editor
