/*
 * Settles single craps bets on a test game and checks what comes of it: the result, the bankroll,
 * the table's amounts and held vig, the statistics, the dialogs and the events log. A test usually
 * puts a bet up, reads the bankroll, settles for a given decision, dice and previous point, and
 * compares. Dialogs are captured by the game's recorder, which also supplies the player's replies,
 * so replies have to be queued before the settlement that asks for them. The last tests move Come
 * and Don't Come bets to their numbers instead of settling them. Bets are often named by their
 * index in the bet arrays, such as 33 for Place 6 and 43 for the Pass Line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "bets/settle_test_support.h"
#include "common/trapped_error.h"
#include "game/events_log_file.h"
#include "game/settlement_input_setters.h"
#include "settle/bet_statistics.h"
#include "support/temp_folder.h"

namespace rv::testing {
namespace {

// The statistics arrays take the wager kind as a plain integer in their first index, hence the
// casts.
constexpr auto Phantom = static_cast<int32_t>(WagerKind::Phantom);
constexpr auto Actual = static_cast<int32_t>(WagerKind::Actual);

// gtest builds a new fixture for each test, so no bet, setting or recorded dialog carries over
// from one test to the next.
class SettleBetTest : public ::testing::Test {
protected:
    SettleTestGame t;
    // Needs at least one recorded dialog, since back() on an empty list is undefined. Assert the
    // count first where a dialog might not come.
    const SettleDialogRequest& LastDialog() const { return t.Recorder.SettleDialogs.back(); }
    // Reads one total of decided wagers; the kind is Phantom or Actual above, and the category
    // picks the count or the amount.
    Money Decided(int32_t kind, int32_t bet, BetStatCategory category) const {
        return t.Game.State.Stats.BetDecidedStat[kind][bet][category];
    }
};

// One settlement and its expected money. Exact is the payoff before it is brought to whole units
// and Net is what reaches the bankroll: $5 on Place 6 gives 5.8333 and 5.
struct PayoffCase {
    const char* Name;
    int32_t Bet;
    Money Amount;
    rv::Decision Decided;
    int32_t Die1;
    int32_t Die2;
    int32_t PreviousPoint;
    Money Exact;
    Money Net;
};

// gtest lists a test's parameter by this: the case's name, not its bytes.
void PrintTo(const PayoffCase& c, std::ostream* out) {
    *out << c.Name;
}

// Joins the fixture's game to a case parameter, so that each case runs as a test of its own on a
// new game.
class Payoffs : public SettleBetTest, public ::testing::WithParamInterface<PayoffCase> {};

// Checks the net twice, as the result reports it and as the bankroll moved, so a figure that is
// reported but not booked fails too.
TEST_P(Payoffs, AreFiguredAndBookedIntoTheBankroll) {
    const PayoffCase& c = GetParam();
    t.Stake(c.Bet, c.Amount);
    // Read after the stake, so the difference below is the settlement's alone. A loss takes the
    // whole amount out here, and a win adds the net without the stake.
    const Money before = t.Bankroll();
    const SettleResult result = t.Settle(c.Decided, c.Bet, c.Die1, c.Die2, c.PreviousPoint);
    EXPECT_EQ(result.Exact, c.Exact);
    EXPECT_EQ(result.Booked, c.Net);
    EXPECT_EQ(t.Bankroll() - before, c.Net);
}

// The split bets show the arithmetic best. $5 on C and E has $2.50 on each half; on an eleven one
// half wins 37.50 at 15 to 1 and the other loses 2.50, which leaves 35. Field on seven is passed
// as a Win and still loses $5, because the Field's payoff row for the dice decides the sign.
INSTANTIATE_TEST_SUITE_P(
    SettleBet, Payoffs,
    ::testing::Values(
        PayoffCase{"Place6WinIsCutToWholeUnits", 33, 5_m, Decision::Win, 3, 3, 8, 5.8333_m, 5_m},
        PayoffCase{"CAndEOnElevenPaysTheHalfOnEleven", 62, 5_m, Decision::Win, 5, 6, 0, 35_m, 35_m},
        PayoffCase{"CAndEOnTwelvePaysTheCrapsRatio", 62, 5_m, Decision::Win, 6, 6, 0, 15_m, 15_m},
        PayoffCase{"HornOnThreePaysAQuarter", 63, 4_m, Decision::Win, 1, 2, 0, 12_m, 12_m},
        PayoffCase{"WorldOnSevenComesOutAtNothing", 64, 5_m, Decision::Win, 3, 4, 0, Money(), Money()},
        PayoffCase{"PassLineOnAComeOutSevenAtTheComeRatio", 43, 10_m, Decision::Win, 3, 4, 0, 10_m, 10_m},
        PayoffCase{"PassLineOddsOnAMadeFourAtTheComeOddsRatio", 44, 10_m, Decision::OddsWin, 1, 3, 4, 20_m,
                   20_m},
        PayoffCase{"DontPassOddsOnASevenAtTheDontComeOddsRatio", 47, 12_m, Decision::OddsWin, 3, 4, 6, 10_m,
                   10_m},
        PayoffCase{"FieldOnTwelvePaysDouble", 49, 5_m, Decision::Win, 6, 6, 0, 10_m, 10_m},
        PayoffCase{"FieldOnSevenLoses", 49, 5_m, Decision::Win, 3, 4, 0, -(5_m), -(5_m)},
        PayoffCase{"PlainLossLosesTheAmount", 52, 5_m, Decision::Lose, 3, 4, 6, -(5_m), -(5_m)}),
    [](const auto& info) { return std::string(info.param.Name); });

// The Pass Line has no ratio of its own here: a come-out win is paid from the Come row, and a made
// point from the row of the Come bet on that number.
TEST_F(SettleBetTest, LineBetsArePaidAtTheirComeAndDontComeRatios) {
    // Changed ratios show which row paid.
    SetBetPayoff(t.Game, bet::Come, {3_m, true, 2_m});
    // With the two rows unlike each other, $10 wins 15 at 3 to 2 on the come-out seven and 12.50
    // at 5 to 4 on the made four.
    SetBetPayoff(t.Game, bet::FirstComePoint, {5_m, true, 4_m});
    t.Stake(bet::PassLine, 10_m);
    EXPECT_EQ(t.Settle(Decision::Win, bet::PassLine, 3, 4, 0).Exact, 15_m);
    t.Stake(bet::PassLine, 10_m);
    EXPECT_EQ(t.Settle(Decision::Win, bet::PassLine, 2, 2, 4).Exact, 12.5_m);
}

TEST_F(SettleBetTest, Place6WinnerDialogShowsTheRoundedNet) {
    // At 0 the settlement asks the player through the dialog, which the recorder keeps. With no
    // reply queued, the default choice takes the bet down.
    t.State().AutoPlay.WinningBetsHandling = 0;
    t.Stake(33, 5_m);
    t.Settle(Decision::Win, 33, 2, 4, 8);
    ASSERT_EQ(t.Recorder.SettleDialogs.size(), 1u);
    const SettleDialogRequest& dialog = LastDialog();
    EXPECT_EQ(dialog.Caption, "* * * Winner * * *");
    EXPECT_EQ(dialog.HelpId, 500);
    EXPECT_EQ(dialog.RowsUsed, 3);
    EXPECT_EQ(dialog.Rows[0].Left, "Place 6 bet:");
    EXPECT_EQ(dialog.Rows[0].Right, "$5");
    EXPECT_EQ(dialog.Rows[1].Left, "Payoff at 7 to 6:");
    // The payoff row keeps four decimals, 5 times 7/6, while the net row below is cut to whole
    // dollars and its label says so.
    EXPECT_EQ(dialog.Rows[1].Right, "$5.8333");
    EXPECT_EQ(dialog.Rows[2].Left, "Net payoff (rounded): ");
    EXPECT_EQ(dialog.Rows[2].Right, "$5");
    // All five choices appear because a Place bet may stay up. The unit of $6 is the wager side of
    // 7 to 6, not the $5 on the bet.
    EXPECT_EQ(dialog.Buttons,
              (std::array<std::string, 5>{
                  "&Take Bet and Winnings", "&Same Bet - Take Winnings", "Press 1 &Unit - Add $6 to Bet",
                  "&Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet"}));
}

TEST_F(SettleBetTest, Buy4WinPaysLessItsVig) {
    t.State().AutoPlay.WinningBetsHandling = 0;
    // The vig has to be held before the win is settled; 5% of $20 is $1, which the next line
    // requires.
    t.Place(37, 20_m);
    ASSERT_EQ(t.Bets().BuyVigHeld[0], 1_m);
    const Money before = t.Bankroll();
    const SettleResult result = t.Settle(Decision::Win, 37, 1, 3, 6);
    // $20 at 2 to 1 wins 40, less the vig of 1. The result is already whole, so the net row's
    // label lacks the word rounded that Place 6 shows.
    EXPECT_EQ(result.Exact, 39_m);
    EXPECT_EQ(result.Vig, 1_m);
    EXPECT_EQ(result.Booked, 39_m);
    EXPECT_EQ(t.Bankroll() - before, 39_m);
    const SettleDialogRequest& dialog = LastDialog();
    EXPECT_EQ(dialog.Rows[1].Left, "Payoff at 2 to 1:");
    EXPECT_EQ(dialog.Rows[1].Right, "$40");
    EXPECT_EQ(dialog.Rows[2].Left, "-5% vig:");
    // The minus sign follows the dollar sign in these texts, for the vig here and for the losing
    // half of C and E.
    EXPECT_EQ(dialog.Rows[2].Right, "$-1");
    EXPECT_EQ(dialog.Rows[3].Left, "Net payoff: ");
    EXPECT_EQ(dialog.Rows[3].Right, "$39");
    EXPECT_EQ(dialog.RowsUsed, 4);
}

// The rows retrace the split: half of $5 is 2.50, which wins 37.50 at 15 to 1, and the half that
// lost is taken off to leave 35.
TEST_F(SettleBetTest, CAndEWinnerDialogSplitsTheBet) {
    t.State().AutoPlay.WinningBetsHandling = 0;
    t.Stake(62, 5_m);
    t.Settle(Decision::Win, 62, 5, 6);
    const SettleDialogRequest& dialog = LastDialog();
    EXPECT_EQ(dialog.RowsUsed, 5);
    EXPECT_EQ(dialog.Rows[1].Left, "1/2 of bet:");
    EXPECT_EQ(dialog.Rows[1].Right, "$2.50");
    EXPECT_EQ(dialog.Rows[2].Left, "Payoff at 15 to 1:");
    EXPECT_EQ(dialog.Rows[2].Right, "$37.50");
    EXPECT_EQ(dialog.Rows[3].Left, "Less 1/2 of bet:");
    EXPECT_EQ(dialog.Rows[3].Right, "$-2.50");
    EXPECT_EQ(dialog.Rows[4].Left, "Net payoff: ");
    EXPECT_EQ(dialog.Rows[4].Right, "$35");
}

// On a seven the fifth of the World bet that wins brings in just what the other four fifths lose.
// The net is 0, yet the outcome is Won, so the dialog appears under the caption Push and the bet
// comes down by the default choice.
TEST_F(SettleBetTest, WorldOnSevenIsAPushThatStillRunsTheWinningHandling) {
    t.State().AutoPlay.WinningBetsHandling = 0;
    t.Stake(64, 5_m);
    const Money before = t.Bankroll();
    const SettleResult result = t.Settle(Decision::Win, 64, 3, 4);
    EXPECT_EQ(result.Outcome, SettleOutcome::Won);
    EXPECT_EQ(t.Bankroll(), before);
    ASSERT_EQ(t.Recorder.SettleDialogs.size(), 1u);
    EXPECT_EQ(LastDialog().Caption, "Push");
    EXPECT_EQ(result.Handling, HandlingChoice::TakeDownBet);
}

// A Field row that wins 0 ends the settlement early, unlike the World bet above: no dialog even
// with handling 0, the bet left up, and nothing counted for the phantom or the actual wager.
TEST_F(SettleBetTest, FieldPushByTheTableLeavesEverythingAlone) {
    t.State().AutoPlay.WinningBetsHandling = 0;
    SetFieldPayoff(t.Game, FieldCombinationOf(3, 3), {Money(), true, 1_m});
    t.Stake(bet::Field, 5_m);
    const Money before = t.Bankroll();
    const SettleResult result = t.Settle(Decision::Win, bet::Field, 3, 3);
    EXPECT_EQ(result.Outcome, SettleOutcome::Pushed);
    EXPECT_EQ(t.Bankroll(), before);
    EXPECT_EQ(t.Bets().BetAmount[bet::Field], 5_m);
    EXPECT_TRUE(t.Recorder.SettleDialogs.empty());
    EXPECT_EQ(Decided(Actual, bet::Field, CountTotal), Money());
    EXPECT_EQ(Decided(Phantom, bet::Field, CountTotal), Money());
}

// Win is the net win per Wager whether the ratio shows "to" or "for"; a negative Field Win loses that
// share of the bet.
TEST(SettleRatios, PayTheNetWinHoweverTheRatioIsShown) {
    const struct {
        const char* Name;
        int32_t Bet;
        // The first figure is the net win, the last the wager it is for, and the flag tells
        // whether the ratio is shown as "to". 8 for 1 includes the stake, so it is held as a net
        // win of 7.
        Payoff Ratio;
        Money Amount;
        Money Net;
    } cases[] = {
        {"Two at 8 for 1", bet::Two, {7_m, false, 1_m}, 10_m, 70_m},
        {"Two at 7 to 1", bet::Two, {7_m, true, 1_m}, 10_m, 70_m},
        {"Field 1-1 at -5 to 7", bet::Field, {-(5_m), true, 7_m}, 14_m, -(10_m)},
    };
    for (const auto& c : cases) {
        SettleTestGame t;
        // The Field has a payoff row for each dice combination, the other bets here one row per
        // bet. The roll of 1-1 below decides both kinds.
        if (c.Bet == bet::Field)
            SetFieldPayoff(t.Game, FieldCombinationOf(1, 1), c.Ratio);
        else
            SetBetPayoff(t.Game, c.Bet, c.Ratio);
        t.Stake(c.Bet, c.Amount);
        const Money before = t.Bankroll();
        const SettleResult result = t.Settle(Decision::Win, c.Bet, 1, 1);
        // $14 at -5 to 7 loses 10, though it is settled as a Win.
        EXPECT_EQ(result.Booked, c.Net) << c.Name;
        EXPECT_EQ(t.Bankroll() - before, c.Net) << c.Name;
    }
}

// Part units go against the player both ways: a win of 5.8333 is cut to 5, while half of $5 lost,
// 2.50, is booked as 3.
TEST_F(SettleBetTest, ALossOfPartUnitsGrowsToTheNextUnit) {
    SetFieldPayoff(t.Game, FieldCombinationOf(3, 4), {-(1_m), true, 2_m});
    t.Stake(bet::Field, 5_m);
    const Money before = t.Bankroll();
    const SettleResult result = t.Settle(Decision::Win, bet::Field, 3, 4);
    EXPECT_EQ(result.Exact, -(2.5_m));
    EXPECT_EQ(result.Booked, -(3_m));
    EXPECT_EQ(t.Bankroll() - before, -(3_m));
}

TEST_F(SettleBetTest, LosingLayBetLosesItsVigOnlyInChargeAllMode) {
    // The vig of 1 is held in both modes; the mode decides whether a loss takes it along with the
    // $40.
    for (bool chargeAll : {false, true}) {
        SettleTestGame game;
        SetLayVigAllBets(game.Game, chargeAll);
        game.Place(1, 40_m);
        ASSERT_EQ(game.Bets().LayVigHeld[0], 1_m);
        const Money before = game.Bankroll();
        game.Settle(Decision::Lose, 1, 1, 3, 6);
        EXPECT_EQ(before - game.Bankroll(), chargeAll ? 41_m : 40_m) << chargeAll;
        EXPECT_EQ(game.Bets().BetAmount[1], Money());
        EXPECT_EQ(game.Bets().TotalBet, Money());
        // The held vig is cleared together with the bet, including when it was not charged.
        EXPECT_EQ(game.Bets().LayVigHeld[0], Money());
    }
}

// A Lay or Buy bet whose win is smaller than its vig (the vig is at least one unit) pays the win itself
// in vig and no more: the decision is a win that comes out even, under either charge mode, and its
// phantom $1 wager is never booked as a loss either.
struct SmallWinCase {
    const char* Name;
    int32_t Bet;
    // True when the vig is charged up front on all bets, false when it is charged on wins.
    bool ChargeAll;
    Payoff Ratio;
    int32_t Die1;
    int32_t Die2;
    // The whole win on $1, which is also the vig expected, since the vig is capped at the win.
    Money Win;
};

void PrintTo(const SmallWinCase& c, std::ostream* out) {
    *out << c.Name;
}

class SmallWins : public SettleBetTest, public ::testing::WithParamInterface<SmallWinCase> {};

TEST_P(SmallWins, PayNoMoreVigThanTheyWin) {
    const SmallWinCase& c = GetParam();
    SetBetPayoff(t.Game, c.Bet, c.Ratio);
    (IsLayBet(c.Bet) ? SetLayVigAllBets : SetBuyVigAllBets)(t.Game, c.ChargeAll);
    t.Place(c.Bet, 1_m);
    // Shows that the charge mode took effect: the $1 vig is part of the total bet when it is
    // charged up front, and left out when it waits for a win.
    ASSERT_EQ(t.Bets().TotalBet, c.ChargeAll ? 2_m : 1_m);
    const Money before = t.Bankroll();
    const SettleResult result = t.Settle(Decision::Win, c.Bet, c.Die1, c.Die2, 6);
    EXPECT_EQ(result.Outcome, SettleOutcome::Won);
    EXPECT_EQ(result.Exact, Money());
    // For Lay 4, $1 at 1 to 2 wins 0.50. The full vig of 1 would turn that into a loss of 0.50, so
    // 0.50 is taken and the net is 0.
    EXPECT_EQ(result.Vig, c.Win);
    EXPECT_EQ(result.Booked, Money());
    EXPECT_EQ(t.Bankroll(), before);
    EXPECT_EQ(t.Bets().TotalBet, Money());  // taken down, with the vig held up front
    // Both wager kinds are checked, as the phantom $1 is figured apart from the bet and could go
    // below 0 by itself.
    EXPECT_EQ(t.State().Stats.BetLostStat[Actual][c.Bet][CountTotal], Money());
    EXPECT_EQ(t.State().Stats.BetLostStat[Phantom][c.Bet][CountTotal], Money());
}

// Win is the ratio applied to $1, to four decimals: 1/2 gives 0.5, 5/6 gives 0.8333 and 1/50 gives
// 0.02.
INSTANTIATE_TEST_SUITE_P(
    SettleBet, SmallWins,
    ::testing::Values(
        SmallWinCase{"DollarLay4VigOnWins", 1, false, {1_m, true, 2_m}, 3, 4, 0.5_m},
        SmallWinCase{"DollarLay6VigUpFront", 3, true, {5_m, true, 6_m}, 3, 4, 0.8333_m},
        // A Buy payoff below the vig rate: the phantom $1 wager wins 0.02 and would pay 0.05.
        SmallWinCase{"DollarBuy4AtOneToFiftyVigOnWins", 37, false, {1_m, true, 50_m}, 1, 3, 0.02_m},
        SmallWinCase{"DollarBuy4AtOneToFiftyVigUpFront", 37, true, {1_m, true, 50_m}, 1, 3, 0.02_m}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SettleBetTest, ASmallLayWinShowsTheVigItPaidAndParlaysNothing) {
    t.State().AutoPlay.WinningBetsHandling = 0;
    // Choices count from 0 in the order of the dialog's buttons, so 4 is the fifth.
    t.Recorder.SettleReplies.push_back({.Choice = 4});  // Parlay - Add All Winnings to Bet
    t.Place(1, 1_m);
    ASSERT_EQ(t.Bets().LayVigHeld[0], 1_m);
    t.Settle(Decision::Win, 1, 3, 4);
    ASSERT_EQ(t.Recorder.SettleDialogs.size(), 1u);
    const SettleDialogRequest& dialog = LastDialog();
    // The outcome is a win, but the caption goes by the net, which is 0.
    EXPECT_EQ(dialog.Caption, "Push");
    EXPECT_EQ(dialog.Rows[1].Left, "Payoff at 1 to 2:");
    EXPECT_EQ(dialog.Rows[1].Right, "$.50");
    EXPECT_EQ(dialog.Rows[2].Left, "-5% vig:");
    // The row shows the vig paid, .50, and not the $1 that was held.
    EXPECT_EQ(dialog.Rows[2].Right, "$-.50");
    EXPECT_EQ(dialog.Rows[3].Left, "Net payoff: ");
    EXPECT_EQ(dialog.Rows[3].Right, "$0");
    EXPECT_EQ(t.Bets().BetAmount[1], 1_m);  // nothing was won to add
}

// A flat bet called off stays up with its money and is not decided at all, so even the phantom
// wager goes uncounted. An odds bet that is not working is returned instead, as the next test
// shows.
TEST_F(SettleBetTest, FlatBetCalledOffIsNotDecided) {
    t.Stake(33, 12_m, WorkingState::CalledOff);
    const Money before = t.Bankroll();
    const SettleResult result = t.Settle(Decision::Lose, 33, 3, 4, 6);
    EXPECT_EQ(result.Outcome, SettleOutcome::Undecided);
    EXPECT_EQ(t.Bankroll(), before);
    EXPECT_EQ(t.Bets().BetAmount[33], 12_m);
    EXPECT_EQ(Decided(Phantom, 33, CountTotal), Money());
}

TEST_F(SettleBetTest, OddsBetThatIsNotWorkingIsReturned) {
    struct Case {
        bool PutBets;
        bool ComeBetStays;
        // The odds may stay up only when Put bets are allowed and their Come bet is still there;
        // lacking either, they must come down.
        bool MustComeDown;
    };
    for (const Case& c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        SettleTestGame game;
        game.State().AutoPlay.WinningBetsHandling = 0;
        game.State().Settings.PutBetsOn = c.PutBets;
        if (c.ComeBetStays)
            game.Stake(19, 10_m);
        // Bet 25 is the odds on Come 4, and 19 the Come bet behind it.
        game.Stake(25, 20_m, WorkingState::NotWorking);
        const Money before = game.Bankroll();
        const SettleResult result = game.Settle(Decision::OddsWin, 25, 1, 3, 0);
        EXPECT_EQ(result.Outcome, SettleOutcome::Returned);
        EXPECT_EQ(game.Bankroll(), before);
        ASSERT_EQ(game.Recorder.SettleDialogs.size(), 1u);
        const SettleDialogRequest& dialog = game.Recorder.SettleDialogs.back();
        EXPECT_EQ(dialog.Caption, "Odds Bet Returned");
        EXPECT_EQ(dialog.Rows[0].Left, "Come 4 Odds bet:");
        EXPECT_EQ(dialog.Rows[0].Right, "$20");
        EXPECT_EQ(dialog.Rows[1].Left, "wasn't working!");
        EXPECT_EQ(dialog.Rows[1].Right, "");
        EXPECT_EQ(dialog.MustTakeDown, c.MustComeDown);
        // Returning the bet sets it working again, so the state does not carry over to the next
        // odds bet placed there.
        EXPECT_EQ(game.Bets().BetWorkingState[25], WorkingState::Working);
        EXPECT_EQ(game.Bets().BetAmount[25], Money()) << "the dialog's default choice takes it down";
        // The flag belongs to the settlement just finished; left set, it would force the next bet
        // down as well.
        EXPECT_FALSE(game.Bets().MustTakeDown);
    }
}

// Whether a decided bet must come down depends on the kind of bet and, for a Come bet on a number,
// on the Put bet switch.
TEST_F(SettleBetTest, DecidedContractAndOddsBetsMustComeDown) {
    struct Case {
        int32_t Bet;
        bool PutBets;
        bool MustComeDown;
    };
    // Bet 21, the Come bet on 6, appears with the switch both ways and is freed by it. The Pass
    // Line odds, 44, come down even with it on, and Place 6 is free without it.
    for (const Case& c : {Case{9, false, true}, Case{15, false, true}, Case{44, true, true},
                          Case{21, false, true}, Case{21, true, false}, Case{33, false, false}}) {
        SettleTestGame game;
        game.State().AutoPlay.WinningBetsHandling = 0;
        game.State().Settings.PutBetsOn = c.PutBets;
        game.Stake(c.Bet, 10_m);
        game.Settle(c.Bet == 9 || c.Bet == 15 ? Decision::Win : Decision::Win, c.Bet, 3, 3, 6);
        ASSERT_EQ(game.Recorder.SettleDialogs.size(), 1u) << c.Bet;
        EXPECT_EQ(game.Recorder.SettleDialogs.back().MustTakeDown, c.MustComeDown) << c.Bet;
    }
}

// Come odds whose Come bet was taken down before them must come down too: the winner dialog offers
// nothing else. Behind a Come bet that stays up (Put bets allowed) they may stay.
TEST_F(SettleBetTest, ComeOddsMustComeDownWithTheirComeBet) {
    constexpr int32_t Come6 = bet::FirstComePoint + 2;
    for (const bool putBets : {false, true}) {
        SettleTestGame game;
        game.State().AutoPlay.WinningBetsHandling = 0;
        game.State().Settings.PutBetsOn = putBets;
        game.Stake(Come6, 10_m);
        game.Stake(OddsBetOf(Come6), 20_m);
        // The player asks to keep each bet as it was.
        game.Recorder.SettleReplies = {{.Choice = 1}, {.Choice = 1}};
        // The Come bet has to be settled before its odds, because the odds look at whether that
        // bet is still up.
        game.Settle(Decision::Win, Come6, 2, 4, 8);
        game.Settle(Decision::OddsWin, OddsBetOf(Come6), 2, 4, 8);
        const auto& dialogs = game.Recorder.SettleDialogs;
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(dialogs[0].MustTakeDown, !putBets) << putBets;
        EXPECT_EQ(dialogs[1].MustTakeDown, !putBets) << putBets;
        // With Put bets off, the reply to keep the bet is overruled and both amounts end at 0.
        EXPECT_EQ(game.Bets().BetAmount[Come6], putBets ? 10_m : Money()) << putBets;
        EXPECT_EQ(game.Bets().BetAmount[OddsBetOf(Come6)], putBets ? 20_m : Money()) << putBets;
    }
}

// Handling 2 leaves a winning bet up at its amount, as the Field bet shows. The Come bet comes
// down under the same setting because a seven decided it.
TEST_F(SettleBetTest, ComeBetSettledOnASevenMustComeDown) {
    t.State().AutoPlay.WinningBetsHandling = 2;
    t.Stake(bet::Come, 10_m);
    t.Settle(Decision::Win, bet::Come, 3, 4, 6);
    EXPECT_EQ(t.Bets().BetAmount[bet::Come], Money());
    t.Stake(bet::Field, 10_m);
    t.Settle(Decision::Win, bet::Field, 6, 6, 6);
    EXPECT_EQ(t.Bets().BetAmount[bet::Field], 10_m);
}

// Place 6 and Place 8 press by the $6 of their 7 to 6 ratio. The Pass Line's unit grows with the
// amount: 1 at $5, 5 at $10 and 100 at $700.
TEST_F(SettleBetTest, PressUnitsFollowTheChipsAndTheRatio) {
    struct Case {
        int32_t Bet;
        Money Amount;
        Money Unit;
    };
    for (const Case& c : {Case{33, 30_m, 6_m}, Case{43, 10_m, 5_m}, Case{43, 5_m, 1_m}, Case{34, 6_m, 6_m},
                          Case{43, 700_m, 100_m}}) {
        t.Put(c.Bet, c.Amount);
        EXPECT_EQ(FindPressUnit(t.State(), c.Bet), c.Unit) << c.Bet << " " << PlainText(c.Amount);
    }
}

// Each decision is booked for a phantom wager of $1 as well as for the money on the bet: at 7 to 6
// the phantom wins 1.1667 and the $12 wins 14.
TEST_F(SettleBetTest, RecordsThePhantomAndTheActualWager) {
    t.Stake(33, 12_m);
    t.Settle(Decision::Win, 33, 3, 3, 8);
    const StatsState& stats = t.State().Stats;
    EXPECT_EQ(stats.BetWonStat[Phantom][33][AmountTotal], 1.1667_m);
    EXPECT_EQ(stats.BetWonStat[Actual][33][AmountTotal], 14_m);
    EXPECT_EQ(Decided(Actual, 33, AmountTotal), 12_m);
    EXPECT_EQ(stats.BetTrend[1][33], 1);
    // A working bet with nothing on it is decided for the phantom wager alone.
    t.Bets().BetWorkingState[34] = WorkingState::Working;
    const SettleResult result = t.Settle(Decision::Lose, 34, 3, 4, 8);
    EXPECT_EQ(result.Outcome, SettleOutcome::PhantomOnly);
    // The phantom loses its $1 although no money was on Place 8.
    EXPECT_EQ(stats.BetLostStat[Phantom][34][AmountTotal], 1_m);
    EXPECT_EQ(stats.BetTrend[1][34], 0);
}

// The two wins add up to 1.1667 and 2. A phantom figure remembered from before the ratio changed
// would give 2.3334 instead.
TEST_F(SettleBetTest, PhantomFiguresFollowChangedPayoffs) {
    t.Bets().BetWorkingState[33] = WorkingState::Working;
    t.Settle(Decision::Win, 33, 3, 3, 8);
    SetBetPayoff(t.Game, 33, {2_m, true, 1_m});
    t.Settle(Decision::Win, 33, 3, 3, 8);
    EXPECT_EQ(t.State().Stats.BetWonStat[Phantom][33][AmountTotal], 3.1667_m);
}

TEST_F(SettleBetTest, WritesWonAndLostLinesToTheEventsLog) {
    TempFolder folder("settle-log");
    // Points the log at a temporary folder, which must be done before anything is written.
    t.Game.Paths.DataFolder = folder.Path();
    EventsLogState& log = t.State().EventsLog;
    log.RecordEventsOn = log.RecordBetsWonOn = log.RecordBetsLostOn = true;
    t.Stake(33, 5_m);
    t.Settle(Decision::Win, 33, 3, 3, 8);
    t.Stake(43, 10_m);
    t.Settle(Decision::Lose, 43, 3, 4, 8);
    // A row that wins nothing makes the Field bet a push, which is neither won nor lost and so
    // writes no line.
    SetFieldPayoff(t.Game, FieldCombinationOf(2, 2), {Money(), true, 1_m});
    t.Stake(bet::Field, 5_m);
    t.Settle(Decision::Win, bet::Field, 2, 2, 8);
    // Turned off before the last loss, which must therefore be missing from the file.
    log.RecordBetsLostOn = false;
    t.Stake(52, 5_m);
    t.Settle(Decision::Lose, 52, 3, 4, 8);
    // Lines may still be waiting in memory, so they are flushed before the file is read.
    FlushEventsLog(t.Game);
    // Binary mode keeps the carriage returns, which a text read would drop on Windows.
    std::ifstream file(folder / "Events Log.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), "      Place 6 bet won $5\r\n      Pass Line bet lost $10\r\n");
}

TEST_F(SettleBetTest, MovesAComeBetToItsNumber) {
    TempFolder folder("settle-move");
    t.Game.Paths.DataFolder = folder.Path();
    EventsLogState& log = t.State().EventsLog;
    log.RecordEventsOn = log.RecordBetChangesOn = true;
    // With this on, a Come bet moving to 6 takes off the Place and Buy bets on 6, bets 33 and 39.
    t.State().AutoPlay.AutoRemovePlaceBetsOn = true;
    // Chip sounds are turned on so that finding none among the calls means the move held them
    // back.
    t.State().Settings.ChipSound = 1;
    t.State().Roll.Point = 8;
    t.Stake(bet::Come, 10_m);
    t.Stake(33, 12_m);
    t.Place(39, 30_m);
    MoveBetToNumber(t.Game, bet::Come, 21);
    // The bet moved and the bets taken off its number make no chip sound.
    const std::vector<std::string>& calls = t.Recorder.TableCalls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ChipSound"), 0);
    EXPECT_EQ(t.Bets().BetAmount[bet::Come], Money());
    EXPECT_EQ(t.Bets().BetAmount[21], 10_m);
    // The amount the bet was established at is recorded on the number along with the bet.
    EXPECT_EQ(t.Bets().EstablishedAmount[21], 10_m);
    EXPECT_EQ(t.Bets().BetAmount[33], Money());
    EXPECT_EQ(t.Bets().BetAmount[39], Money());
    // Just the moved $10 is left, so the vig on the Buy bet went with it.
    EXPECT_EQ(t.Bets().TotalBet, 10_m);
    EXPECT_FALSE(t.State().Settings.AllSoundsOff);
    FlushEventsLog(t.Game);
    std::ifstream file(folder / "Events Log.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // The move is the one line written, although bet changes are recorded and two other bets came
    // down.
    EXPECT_EQ(bytes.str(), "      $10 Come bet moved to Come 6\r\n");
}

// An error trapped in the middle of a move, here a total bet at the foot of its range that the bet
// taken out of the box would carry past it, leaves the player's sound setting as it was.
TEST_F(SettleBetTest, AnErrorTrappedInAMoveLeavesTheSoundSettingAlone) {
    // Both settings are tried, since code that always ended with sounds on, or always off, would
    // pass with one of them.
    for (const bool soundsOff : {false, true}) {
        SettleTestGame game;
        game.State().Settings.AllSoundsOff = soundsOff;
        game.State().Roll.Point = 8;
        game.Stake(bet::Come, 10_m);
        // Taking $10 out of a total $1 above the lowest Money value goes out of range, so the
        // error comes after the move has begun.
        game.Bets().TotalBet = Money::Min() + 1_m;
        EXPECT_THROW(MoveBetToNumber(game.Game, bet::Come, 21), TrappedError);
        EXPECT_EQ(game.State().Settings.AllSoundsOff, soundsOff);
    }
}

TEST_F(SettleBetTest, MovesADontComeBetWithoutTouchingPlaceBets) {
    t.State().AutoPlay.AutoRemovePlaceBetsOn = true;
    t.State().Roll.Point = 8;
    t.Stake(bet::DontCome, 10_m);
    t.Stake(33, 12_m);
    MoveBetToNumber(t.Game, bet::DontCome, 9);
    EXPECT_EQ(t.Bets().BetAmount[9], 10_m);
    EXPECT_EQ(t.Bets().EstablishedAmount[9], 10_m);
    // The same switch that clears bet 33 when a Come bet moves to 6 leaves its $12 alone here.
    EXPECT_EQ(t.Bets().BetAmount[33], 12_m);
    // Nothing in the box moves nothing.
    MoveBetToNumber(t.Game, bet::DontCome, 10);
    // The first move emptied the box, so the second finds nothing to carry and the new number
    // stays at 0.
    EXPECT_EQ(t.Bets().BetAmount[10], Money());
}

}  // namespace
}  // namespace rv::testing
