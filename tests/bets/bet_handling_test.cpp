/*
 * Checks what becomes of a bet once it has won or lost: it is taken down, left, pressed, parlayed
 * or changed by a rule. A test puts a bet on the table, picks a handling option or queues a dialog
 * reply, and calls Settle with the decision, the bet, the dice and the point. It then compares the
 * new bet, the total bet and the bankroll with the boxes, dialogs, sounds and table calls the test
 * game recorded. Option 0 asks the player through a dialog, while the higher numbers are preset
 * choices that run without asking.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "bets/settle_test_support.h"
#include "game/settlement_input_setters.h"

namespace rv::testing {
namespace {

class HandlingTest : public ::testing::Test {
protected:
    SettleTestGame t;
    void Winning(int32_t option) { t.State().AutoPlay.WinningBetsHandling = option; }
    void Losing(int32_t option) { t.State().AutoPlay.LosingBetsHandling = option; }
    Money Amount(int32_t bet) const { return t.Game.State.Bets.BetAmount[bet]; }
    void ExpectReport(const std::string& text, const std::string& title) {
        ASSERT_EQ(t.Boxes(), 1u);
        EXPECT_EQ(t.LastBox().Text, text);
        EXPECT_EQ(t.LastBox().Title, title);
        EXPECT_EQ(t.LastBox().HelpId, 500);
        EXPECT_EQ(t.LastBox().Flags, 262145);
    }
    // Slots are numbered from FirstModifyRuleSlot, so the index is the slot less that. The presets
    // below use slots 9 and 11 for winning bets and 10 and 12 for losing ones. In a change rule,
    // op 0 adds, 1 subtracts, 2 multiplies and 3 divides; unit 0 is dollars, 1 percent and 2 the
    // bet's chip unit.
    void SetRule(int32_t slot, int32_t op, Money amount, int32_t unit) {
        t.State().AutoPlay.ModifyRules[slot - FirstModifyRuleSlot] = {op, amount, unit};
    }
};

// Each preset choice for a $10 Pass Line win (paid 10) with the point 6 made.
struct WinningCase {
    const char* Name;
    int32_t Option;
    Money After;
    // An empty report means that no box may open, not that a box with empty text is expected.
    const char* Report;
    const char* Title;
};

// gtest lists a test's parameter by this: the case's name, not its bytes.
void PrintTo(const WinningCase& c, std::ostream* out) {
    *out << c.Name;
}

// HandlingTest already derives from ::testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class WinningChoices : public HandlingTest, public ::testing::WithParamInterface<WinningCase> {};

TEST_P(WinningChoices, ChangeTheBetAndReportIt) {
    const WinningCase& c = GetParam();
    Winning(c.Option);
    // Both rules are set in every case, but just options 6 and 7 show their effect: 10 x 3 = 30,
    // and four chips of 5 = 20.
    SetRule(9, 2, 3_m, 0);
    SetRule(11, 0, 4_m, 3);
    t.Stake(bet::PassLine, 10_m);
    const Money before = t.Bankroll();
    // The dice 3 and 3 make the point of 6, which decides the Pass Line as a win.
    t.Settle(Decision::Win, bet::PassLine, 3, 3, 6);
    // The bankroll gains the 10 won whatever the option does, because it also counts money on the
    // table: raising or taking down a bet doesn't change it.
    EXPECT_EQ(t.Bankroll() - before, 10_m);
    EXPECT_EQ(Amount(bet::PassLine), c.After);
    EXPECT_EQ(t.Bets().TotalBet, c.After);
    if (c.Report[0] == '\0')
        EXPECT_EQ(t.Boxes(), 0u);
    else
        ExpectReport(c.Report, c.Title);
}

// PressDouble and Parlay both reach 20 because the Pass Line pays even money, so the bet and the
// winnings are equal; their titles tell them apart. The lambda turns the case name into the test
// name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Handling, WinningChoices,
    ::testing::Values(WinningCase{"TakeBetAndWinnings", 1, Money(), "", ""},
                      WinningCase{"SameBetTakeWinnings", 2, 10_m, "", ""},
                      WinningCase{"PressOneUnit", 3, 15_m, "Bet increased by: $5", "Press 1 Unit Pass Line"},
                      WinningCase{"PressDouble", 4, 20_m, "Bet increased by: $10", "Press Double Pass Line"},
                      WinningCase{"Parlay", 5, 20_m, "Bet increased by: $10", "Parlay Pass Line"},
                      WinningCase{"SameBetTimesThree", 6, 30_m, "Bet increased by: $20", "Pass Line"},
                      WinningCase{"BetFourChipsOfFive", 7, 20_m, "Bet increased by: $10", "Pass Line"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each preset choice for a lost $12 Place 6.
struct LosingCase {
    const char* Name;
    int32_t Option;
    Money After;
    const char* Report;
    const char* Title;
};

void PrintTo(const LosingCase& c, std::ostream* out) {
    *out << c.Name;
}

class LosingChoices : public HandlingTest, public ::testing::WithParamInterface<LosingCase> {};

TEST_P(LosingChoices, ChangeTheBetAndReportIt) {
    const LosingCase& c = GetParam();
    Losing(c.Option);
    // Slot 10 takes 50 percent off the 12, which leaves 6. Slot 12 sets the bet to three chip
    // units of 6, which is 18.
    SetRule(10, 1, 50_m, 1);
    SetRule(12, 0, 3_m, 2);
    t.Stake(33, 12_m);
    const Money before = t.Bankroll();
    t.Settle(Decision::Lose, 33, 3, 4, 6);
    // The loss is the stake alone. A bet put back for the next roll, even a doubled one, is still
    // part of the bankroll.
    EXPECT_EQ(before - t.Bankroll(), 12_m);
    EXPECT_EQ(Amount(33), c.After);
    if (c.Report[0] == '\0')
        EXPECT_EQ(t.Boxes(), 0u);
    else
        ExpectReport(c.Report, c.Title);
}

// The first two options both end at 0, since a fully lost bet has no remainder to take or to bet.
// In the others the report gives the difference from the 12 that was lost, so 18 reads as an
// increase by 6.
INSTANTIATE_TEST_SUITE_P(
    Handling, LosingChoices,
    ::testing::Values(LosingCase{"NoBetTakeRemainder", 1, Money(), "", ""},
                      LosingCase{"BetRemainder", 2, Money(), "", ""}, LosingCase{"SameBet", 3, 12_m, "", ""},
                      LosingCase{"SameBetPlusOneUnit", 4, 18_m, "Bet increased by: $6",
                                 "Press 1 Unit Place 6"},
                      LosingCase{"DoubleBet", 5, 24_m, "Bet increased by: $12", "Press Double Place 6"},
                      LosingCase{"SameBetLessHalf", 6, 6_m, "Bet decreased by: $6", "Place 6"},
                      LosingCase{"BetThreeChipUnits", 7, 18_m, "Bet increased by: $6", "Place 6"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HandlingTest, PressOneUnitReportIsTitledWithTheChoice) {
    // Report titles of the press choices name the bet after the choice.
    Losing(4);
    t.Stake(bet::PassLine, 10_m);
    t.Settle(Decision::Lose, bet::PassLine, 3, 4, 6);
    ExpectReport("Bet increased by: $5", "Press 1 Unit Pass Line");
}

TEST_F(HandlingTest, HyperDriveTakesDecidedBetsDownWithoutAsking) {
    Winning(0);
    Losing(0);
    // A win sound is set up, so the empty sound list below comes from HyperDrive and not from a
    // missing setting. Likewise option 0 would open dialogs outside HyperDrive.
    t.State().Settings.WinSound = 1;
    t.Game.Session.Sounds.WinSoundFile = {"", "win.win"};
    t.State().Roll.HyperDriveOn = true;
    t.Stake(bet::PassLine, 10_m);
    t.Stake(bet::DontPass, 10_m);
    t.Settle(Decision::Win, bet::PassLine, 3, 3, 6);
    t.Settle(Decision::Lose, bet::DontPass, 3, 3, 6);
    EXPECT_EQ(Amount(bet::PassLine), Money());
    EXPECT_EQ(Amount(bet::DontPass), Money());
    EXPECT_TRUE(t.Recorder.SettleDialogs.empty());
    EXPECT_TRUE(t.Recorder.SoundsPlayed.empty());
    EXPECT_EQ(t.Boxes(), 0u);
}

TEST_F(HandlingTest, ABetThatMustComeDownIsTakenDownWhateverTheChoice) {
    // Parlay would have raised a winning bet, so the 0 below shows that the forced take-down comes
    // before the choice.
    Winning(5);
    t.Stake(9, 10_m);
    t.Settle(Decision::Win, 9, 3, 4, 6);
    EXPECT_EQ(Amount(9), Money());
    // The flag may not outlast this settlement, or it could affect the next bet that is settled.
    EXPECT_FALSE(t.Bets().MustTakeDown);
    EXPECT_EQ(t.Boxes(), 0u);
}

TEST_F(HandlingTest, ParlayOfABuyBetAddsTheWinningsBeforeVig) {
    Winning(5);
    t.Place(37, 20_m);
    // The stake of 20 plus 5 percent vig, which is 1.
    ASSERT_EQ(t.Bets().TotalBet, 21_m);
    SettleResult result = t.Settle(Decision::Win, 37, 1, 3, 6);
    // The 20 wins 40 at 2 to 1, and 39 is booked after the vig of 1. Parlay adds the full 40, so
    // the bet becomes 60, its vig 3 and the total 63.
    EXPECT_EQ(result.Booked, 39_m);
    EXPECT_EQ(result.Net, 40_m);
    EXPECT_EQ(Amount(37), 60_m);
    EXPECT_EQ(t.Bets().BuyVigHeld[0], 3_m);
    EXPECT_EQ(t.Bets().TotalBet, 63_m);
}

// Parlay decreases the four biases only while it places the winnings: an error half way gives the
// player's biases back, so that the game file saves them as they were. The total bet at the top of the
// range makes the placing trap an overflow.
TEST_F(HandlingTest, AnErrorHalfWayThroughAParlayGivesTheBiasesBack) {
    Winning(5);
    AutoPlayState& autoPlay = t.State().AutoPlay;
    // None of the four is set to decrease, and the values are mixed, so a bias left decreased or a
    // reset to one common value would show.
    autoPlay.LayBias = AdjustBias::Increase;
    autoPlay.PlaceBias = AdjustBias::Nearest;
    autoPlay.DoOddsBias = AdjustBias::Increase;
    autoPlay.DontOddsBias = AdjustBias::Nearest;
    t.Stake(bet::PassLine, 10_m);
    // Set after Stake, so that the overflow happens when the winnings are placed and not while the
    // bet is being set up.
    t.Bets().TotalBet = Money::Max();
    EXPECT_THROW(t.Settle(Decision::Win, bet::PassLine, 3, 3, 6), TrappedError);
    EXPECT_EQ(autoPlay.LayBias, AdjustBias::Increase);
    EXPECT_EQ(autoPlay.PlaceBias, AdjustBias::Nearest);
    EXPECT_EQ(autoPlay.DoOddsBias, AdjustBias::Increase);
    EXPECT_EQ(autoPlay.DontOddsBias, AdjustBias::Nearest);
}

TEST_F(HandlingTest, SameBetWithinLimitsReportsNothing) {
    Winning(2);
    t.Stake(33, 12_m);
    // A 6 wins Place 6 without making the point of 8, so the bet could stay up.
    t.Settle(Decision::Win, 33, 3, 3, 8);
    EXPECT_EQ(Amount(33), 12_m);
    EXPECT_EQ(t.Boxes(), 0u);
    EXPECT_TRUE(t.Recorder.TableCalls.empty());
}

TEST_F(HandlingTest, DividingByNothingLeavesTheBet) {
    Winning(6);
    // Operator 3 with an amount of 0 would divide by zero. The bet stays at 12, and unlike the
    // plain same-bet option this opens a box to say so.
    SetRule(9, 3, Money(), 0);
    t.Stake(33, 12_m);
    t.Settle(Decision::Win, 33, 3, 3, 8);
    EXPECT_EQ(Amount(33), 12_m);
    ExpectReport("No change in bet amount.", "Place 6");
}

TEST_F(HandlingTest, RuleUnits) {
    // The last case takes two chip units off: 30 - 2 x 6 = 18. The first one ends at 33, which is
    // no multiple of 6, and is still kept as figured.
    struct Case {
        int32_t Operator;
        Money Amount;
        int32_t Unit;
        Money After;
    };
    // A $30 Place 6: plus 10 %, times 2 dollars, divided by 50 %, times 1 chip unit of $6 (x 6 x 1).
    for (const Case& c : {Case{0, 10_m, 1, 33_m}, Case{2, 2_m, 0, 60_m}, Case{3, 50_m, 1, 60_m},
                          Case{2, 1_m, 2, 180_m}, Case{1, 2_m, 2, 18_m}}) {
        // A new game for each case, so that no bet, rule or recorded call carries over from the
        // one before.
        SettleTestGame game;
        game.State().AutoPlay.WinningBetsHandling = 6;
        game.State().AutoPlay.ModifyRules[9 - FirstModifyRuleSlot] = {c.Operator, c.Amount, c.Unit};
        game.Stake(33, 30_m);
        game.Settle(Decision::Win, 33, 3, 3, 8);
        EXPECT_EQ(game.Bets().BetAmount[33], c.After) << c.Operator << " " << c.Unit;
        EXPECT_TRUE(game.Bets().ArrangeChipsOnce || !game.Recorder.TableCalls.empty());
    }
}

TEST_F(HandlingTest, BetRuleWithThePercentUnitTakesTheBetDown) {
    Winning(7);
    // Percent works when a rule changes a bet, but here the rule names the whole new bet. The 25
    // is read neither as dollars nor as a share of the 30, and the bet goes to 0.
    SetRule(11, 0, 25_m, 1);
    t.Stake(33, 30_m);
    t.Settle(Decision::Win, 33, 3, 3, 8);
    EXPECT_EQ(Amount(33), Money());
    ExpectReport("Bet decreased by: $30", "Place 6");
}

TEST_F(HandlingTest, WinnerDialogChoicesRunAndKeepTheirRules) {
    struct Case {
        int32_t Choice;
        Money After;
    };
    // A $10 Pass Line win: take down, same, press 1 unit, press double, parlay, same x 3, bet $7.
    for (const Case& c : {Case{0, Money()}, Case{1, 10_m}, Case{2, 15_m}, Case{3, 20_m}, Case{4, 20_m},
                          Case{5, 30_m}, Case{6, 7_m}}) {
        SettleTestGame game;
        game.State().AutoPlay.WinningBetsHandling = 0;
        // The reply holds the choice, the rule for changing the same bet, the rule for a new bet
        // and the stop flag. Choices count from 0, so choice 4 does what preset option 5 does.
        game.Recorder.SettleReplies.push_back({c.Choice, {2, 3_m, 0}, {0, 7_m, 0}, false});
        game.Stake(bet::PassLine, 10_m);
        game.Settle(Decision::Win, bet::PassLine, 3, 3, 6);
        EXPECT_EQ(game.Bets().BetAmount[bet::PassLine], c.After) << c.Choice;
        const auto& rules = game.State().AutoPlay.ModifyRules;
        // Both rules are stored whichever choice was made, even when it uses neither. The third
        // rule belongs to the lost-bet dialog and stays as it was.
        EXPECT_EQ(rules[0], (ModifyRule{2, 3_m, 0}));
        EXPECT_EQ(rules[1], (ModifyRule{0, 7_m, 0}));
        EXPECT_EQ(rules[2], ModifyRule{});
        const SettleDialogRequest& dialog = game.Recorder.SettleDialogs.back();
        EXPECT_EQ(dialog.Buttons[0], "&Take Bet and Winnings");
        EXPECT_EQ(dialog.Buttons[2], "Press 1 &Unit - Add $5 to Bet");
        EXPECT_FALSE(dialog.Lost);
    }
}

TEST_F(HandlingTest, LostBetDialogChoicesRunAndKeepTheirRules) {
    struct Case {
        int32_t Choice;
        Money After;
    };
    // A lost $12 Place 6: take remainder, bet remainder, same, plus a unit, double, same - 1, bet $6.
    for (const Case& c : {Case{0, Money()}, Case{1, Money()}, Case{2, 12_m}, Case{3, 18_m}, Case{4, 24_m},
                          Case{5, 11_m}, Case{6, 6_m}}) {
        SettleTestGame game;
        game.State().AutoPlay.LosingBetsHandling = 0;
        // Choice 5 uses the first rule, 12 - 1 = 11, and choice 6 the second, a new bet of 6.
        game.Recorder.SettleReplies.push_back({c.Choice, {1, 1_m, 0}, {0, 6_m, 0}, false});
        game.Stake(33, 12_m);
        game.Settle(Decision::Lose, 33, 3, 4, 6);
        EXPECT_EQ(game.Bets().BetAmount[33], c.After) << c.Choice;
        const auto& rules = game.State().AutoPlay.ModifyRules;
        // The lost-bet dialog keeps its rules at index 2 and 3, so the winner's pair at 0 and 1 is
        // left alone.
        EXPECT_EQ(rules[2], (ModifyRule{1, 1_m, 0}));
        EXPECT_EQ(rules[3], (ModifyRule{0, 6_m, 0}));
        EXPECT_EQ(rules[0], ModifyRule{});
        const SettleDialogRequest& dialog = game.Recorder.SettleDialogs.back();
        EXPECT_TRUE(dialog.Lost);
        EXPECT_EQ(dialog.Caption, "Bet Lost");
        EXPECT_EQ(dialog.HelpId, 501);
        EXPECT_EQ(dialog.Rows[1].Left, "Loss at -1 to 1:");
        EXPECT_EQ(dialog.Rows[1].Right, "$-12");
        EXPECT_EQ(dialog.Rows[2].Left, "Remainder: ");
        EXPECT_EQ(dialog.Rows[2].Right, "$0");
        EXPECT_EQ(dialog.Buttons[3], "Press 1 &Unit - Add $6 to Bet");
    }
}

TEST_F(HandlingTest, LostLayBetInChargeAllModeShowsItsVig) {
    Losing(0);
    t.Place(1, 40_m);
    // Bet 1 is a Lay on 4: 40 would win 20, and 5 percent of that is the vig of 1. The seven
    // therefore costs 40 + 1 = 41.
    t.Settle(Decision::Lose, 1, 3, 4, 6);
    const SettleDialogRequest& dialog = t.Recorder.SettleDialogs.back();
    EXPECT_EQ(dialog.Rows[1].Right, "$-40");
    EXPECT_EQ(dialog.Rows[2].Left, "-5% vig:");
    EXPECT_EQ(dialog.Rows[2].Right, "$-1");
    EXPECT_EQ(dialog.Rows[3].Left, "Net loss: ");
    EXPECT_EQ(dialog.Rows[3].Right, "$-41");
    EXPECT_EQ(dialog.Rows[4].Left, "Remainder: ");
    EXPECT_EQ(dialog.Rows[4].Right, "$0");
    EXPECT_EQ(dialog.RowsUsed, 5);

    SettleTestGame winOnly;
    winOnly.State().AutoPlay.LosingBetsHandling = 0;
    SetLayVigAllBets(winOnly.Game, false);
    winOnly.Place(1, 40_m);
    winOnly.Settle(Decision::Lose, 1, 3, 4, 6);
    // With vig charged on wins alone, the vig and net loss rows drop out and the remainder moves
    // up from row 4 to row 2.
    EXPECT_EQ(winOnly.Recorder.SettleDialogs.back().Rows[2].Left, "Remainder: ");
}

TEST_F(HandlingTest, WinningHandlingOutsideHyperDrive) {
    Winning(2);
    t.State().Settings.DiceAction = 2;
    t.State().Settings.WinSound = 1;
    // WinSound is the index into this list, so 1 picks the second entry. The file name is then
    // joined to the program folder.
    t.Game.Session.Sounds.WinSoundFile = {"", "cheer.win"};
    t.Game.Paths.ProgramFolder = "/game";
    t.State().AutoPlay.AutoRollOn = true;
    // Entry 0 stops the automatic roll after a winning roll; entry 1, used in the next test, after
    // a losing one.
    t.State().AutoPlay.AutoStopOn[0] = true;
    t.State().Roll.KeepRolling = true;
    t.Stake(bet::PassLine, 10_m);
    t.Settle(Decision::Win, bet::PassLine, 3, 3, 6);
    EXPECT_FALSE(t.State().Roll.KeepRolling);
    EXPECT_TRUE(t.State().Table.DiceAtRest);
    // The dice are drawn at rest before any other table call.
    EXPECT_EQ(t.Recorder.TableCalls.front(), "DrawDiceAtRest");
    EXPECT_EQ(t.Recorder.SoundsPlayed, (std::vector<std::string>{"<stop>", "/game/cheer.win"}));
}

TEST_F(HandlingTest, StopOnALosingRollAndFromTheDialog) {
    Losing(1);
    t.State().AutoPlay.AutoRollOn = true;
    t.State().AutoPlay.AutoStopOn[1] = true;
    t.State().Roll.KeepRolling = true;
    t.Stake(bet::PassLine, 10_m);
    t.Settle(Decision::Lose, bet::PassLine, 3, 4, 6);
    EXPECT_FALSE(t.State().Roll.KeepRolling);

    SettleTestGame game;
    game.State().AutoPlay.WinningBetsHandling = 0;
    game.State().AutoPlay.AutoRollOn = true;
    game.State().Roll.KeepRolling = true;
    // Choice 1 keeps the same bet, and the last field asks to stop. AutoStopOn is not set here, so
    // the stop comes from the dialog.
    game.Recorder.SettleReplies.push_back({1, {}, {}, true});
    game.Stake(bet::Field, 5_m);
    game.Settle(Decision::Win, bet::Field, 6, 6);
    EXPECT_FALSE(game.State().Roll.KeepRolling);
    EXPECT_EQ(game.Bets().BetAmount[bet::Field], 5_m);
}

}  // namespace
}  // namespace rv::testing
