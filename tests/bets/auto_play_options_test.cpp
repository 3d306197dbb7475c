/*
 * Checks the auto-play options at two levels. The plain tests call functions that turn typed text,
 * stored codes and bet numbers into values, captions and colours. The AutoPlayCommands tests run
 * the option setters on a test game, where answers to message boxes are queued on the recorder
 * before the call that asks, and the boxes, table calls and bet amounts are checked afterwards.
 */
#include "bets/auto_play_options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bets_test_support.h"
#include "vocab/bet_numbers.h"
#include "vocab/payoff_tables.h"

namespace rv {
namespace {

// One typed text with the entry expected when it is read as a roll count and as a delay. The
// optional text in an entry is set only where the number was cut to its limit.
struct NumberCase {
    const char* Text;
    AutoPlayNumberEntry Count;
    AutoPlayNumberEntry Delay;
};

TEST(AutoPlayOptions, RollCountAndDelayTexts) {
    // The limits are 100000000 rolls and 99 seconds, both inclusive: "99" stays as typed, while
    // "250" is a valid count but becomes 99 as a delay, with "99" as the replacement text.
    // Rounding "2.5" to 2 gives no replacement text.
    const NumberCase cases[] = {
        {"", {0, std::nullopt}, {0, std::nullopt}},
        {"0", {0, std::nullopt}, {0, std::nullopt}},
        {"250", {250, std::nullopt}, {99, "99"}},
        {"99", {99, std::nullopt}, {99, std::nullopt}},
        {"100000000", {100'000'000, std::nullopt}, {99, "99"}},
        {"999999999", {100'000'000, "100000000"}, {99, "99"}},
        {"100000001", {100'000'000, "100000000"}, {99, "99"}},
        // The delay takes decimals but stores whole seconds, halves to the even number.
        {"2.5", {2, std::nullopt}, {2, std::nullopt}},
        {"3.5", {4, std::nullopt}, {4, std::nullopt}},
        {".6", {1, std::nullopt}, {1, std::nullopt}},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ReadAutoRollCount(c.Text), c.Count) << c.Text;
        EXPECT_EQ(ReadAutoRollDelay(c.Text), c.Delay) << c.Text;
    }
}

TEST(AutoPlayOptions, ListLines) {
    EXPECT_EQ(BiasListLines(BiasList::Lay)[0], "Lay bets bias: nearest");
    EXPECT_EQ(BiasListLines(BiasList::Place)[1], "Place bets bias: increase");
    EXPECT_EQ(BiasListLines(BiasList::DoOdds)[2], "\"Do\" odds bias: decrease");
    EXPECT_EQ(BiasListLines(BiasList::DontOdds)[0], "\"Don't\" odds bias: nearest");
    EXPECT_EQ(AutoStopLines()[0], "Any winning roll");
    EXPECT_EQ(AutoStopLines()[9], "Any 7");
    EXPECT_EQ(AutoStopLines()[14], "A Hard 10");
    EXPECT_EQ(AutoStopLines()[16], "A 12");

    // The list holds bet numbers in ascending order with gaps, so a position in it is not a bet
    // number.
    const auto& bets = ComeOutListBets();
    EXPECT_TRUE(std::is_sorted(bets.begin(), bets.end()));
    EXPECT_EQ(bets.front(), 1);
    EXPECT_EQ(bets[6], bet::FirstDontComeOdds);  // the Don't Come points are left out
    EXPECT_EQ(bets.back(), bet::LastBet);
    for (const int32_t number : bets) {
        EXPECT_FALSE(IsDontComePoint(number) || IsComePoint(number)) << number;
        EXPECT_FALSE(number >= bet::PassLine && number <= bet::DontCome) << number;
    }
    // A default state already has come-out choices: bets 1 and 13 work on the come-out roll, Place
    // 6 does not.
    const BetsState state;
    EXPECT_EQ(ComeOutLine(state, 1), "Lay 4 - Yes");
    EXPECT_EQ(ComeOutLine(state, 33), "Place 6 - No");
    EXPECT_EQ(ComeOutLine(state, 13), "Don't Come 4 Odds - Yes");
}

TEST(AutoPlayOptions, RuleButtonsCycle) {
    // Each loop records the code before stepping it and runs one turn longer than the cycle, so
    // the last entry shows the wrap to 0. With true as the second argument the unit goes from 0
    // straight to 2, skipping the percentage.
    std::vector<int32_t> operators, sameBetUnits, betUnits;
    for (int32_t code = 0, i = 0; i < 5; ++i, code = NextRuleOperator(code))
        operators.push_back(code);
    for (int32_t code = 0, i = 0; i < 8; ++i, code = NextRuleUnit(code, false))
        sameBetUnits.push_back(code);
    for (int32_t code = 0, i = 0; i < 7; ++i, code = NextRuleUnit(code, true))
        betUnits.push_back(code);
    EXPECT_EQ(operators, (std::vector<int32_t>{0, 1, 2, 3, 0}));
    EXPECT_EQ(sameBetUnits, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(betUnits, (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 0}));

    // What the activation shows for a stored code.
    EXPECT_EQ(ShownRuleOperator(2), 2);
    // Codes outside the range, above or below, are shown as 0. Code 1 on a " Bet:" row is
    // different: it is a known unit that this row cannot use, so it moves on to 2.
    EXPECT_EQ(ShownRuleOperator(7), 0);
    EXPECT_EQ(ShownRuleOperator(-5), 0);
    EXPECT_EQ(ShownRuleUnit(1, false), 1);
    EXPECT_EQ(ShownRuleUnit(6, false), 6);
    EXPECT_EQ(ShownRuleUnit(9, false), 0);
    EXPECT_EQ(ShownRuleUnit(-3, true), 0);
    EXPECT_EQ(ShownRuleUnit(1, true), 2);  // a " Bet:" row never takes a percentage

    BetsState bets;
    // The unit captions take their amounts from the bets at 95 and 99: code 2 shows the $1 of bet
    // 95 and code 6 the $2.50 of bet 99, written without a trailing zero.
    bets.BetAmount.Set(95, 1_m);
    bets.BetAmount.Set(99, 2.5_m);
    EXPECT_EQ(RuleOperatorCaption(2), "x");
    EXPECT_EQ(RuleUnitCaption(bets, 0), "$");
    EXPECT_EQ(RuleUnitCaption(bets, 1), "%");
    EXPECT_EQ(RuleUnitCaption(bets, 2), "$1 Units");
    EXPECT_EQ(RuleUnitCaption(bets, 6), "$2.5 Units");
}

TEST(AutoPlayOptions, RuleAmountColours) {
    const Rgb red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0};
    // Red needs all three: an amount other than zero, a same-bet row and operator 1. Zero or empty
    // text is black whatever the operator.
    EXPECT_EQ(RuleAmountColor("5", true, 1), red);  // " Same Bet:" minus 5
    EXPECT_EQ(RuleAmountColor("5", true, 0), blue);
    EXPECT_EQ(RuleAmountColor("5", true, 2), blue);
    EXPECT_EQ(RuleAmountColor("0", true, 1), black);
    EXPECT_EQ(RuleAmountColor("", true, 0), black);
    EXPECT_EQ(RuleAmountColor("5", false, 1), blue);  // a " Bet:" row has no operator
}

// googletest builds the fixture anew for each test, so box counts, queued answers and bets never
// carry over from one test to the next.
struct AutoPlayCommands : ::testing::Test {
    testing::BetsTestGame t;
};

TEST_F(AutoPlayCommands, AutoRollAsksWhetherToResumeARunUnderWay) {
    AutoPlayState& autoPlay = t.State().AutoPlay;
    // 40 rolls left out of 100 is what makes a run count as under way, and both numbers appear in
    // the question.
    autoPlay.AutoRollCount = 100;
    autoPlay.AutoRollsLeft = 40;
    t.Recorder.Answer(1);  // Yes
    SetAutoRoll(t.Game, true);
    EXPECT_TRUE(autoPlay.AutoRollOn);
    EXPECT_EQ(autoPlay.AutoRollsLeft, 40);
    ASSERT_EQ(t.Boxes(), 1u);
    EXPECT_EQ(t.LastBox().Text,
              "Would you like to resume the current roll count at 40?\r\rIf not, then the count will be "
              "reset to 100");
    EXPECT_EQ(t.LastBox().Title, "Auto-Roll");
    EXPECT_EQ(t.LastBox().HelpId, 215);
    EXPECT_EQ(t.LastBox().Flags, 5126);

    SetAutoRoll(t.Game, false);  // switching off asks nothing
    EXPECT_FALSE(autoPlay.AutoRollOn);
    t.Recorder.Answer(2);  // No
    SetAutoRoll(t.Game, true);
    EXPECT_EQ(autoPlay.AutoRollsLeft, 100);
    EXPECT_EQ(t.Boxes(), 2u);

    // The No above put the count back to 100 of 100, so switching on again finds no partly used
    // run to ask about.
    SetAutoRoll(t.Game, false);
    SetAutoRoll(t.Game, true);  // nothing under way: no question
    EXPECT_EQ(t.Boxes(), 2u);

    // Nobody can answer (the table minimised): the count left is kept.
    SetAutoRoll(t.Game, false);
    autoPlay.AutoRollsLeft = 40;
    t.Recorder.Minimised = true;
    SetAutoRoll(t.Game, true);
    EXPECT_EQ(autoPlay.AutoRollsLeft, 40);
}

TEST_F(AutoPlayCommands, FullOddsOfferToFillTheBetsOnTheTable) {
    // Setting the point directly does not touch the payoff table, so the line-odds rows are set
    // for the same point by hand before any odds are worked out.
    t.State().Roll.Point = 6;
    SetLineOddsPayoffs(t.State().Payoffs, 6);
    t.Put(bet::PassLine, 10_m);
    t.Put(bet::DontPass, 10_m);

    t.Recorder.Answer(2);  // No
    SetAutoTakeFullOdds(t.Game, true);
    EXPECT_TRUE(t.State().AutoPlay.AutoTakeFullOddsOn);
    // Answering No still leaves the option on; only the bets already on the table are left without
    // odds.
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLineOdds], Money());
    ASSERT_EQ(t.Boxes(), 1u);
    EXPECT_EQ(t.LastBox().Text,
              "Auto-Take Full Odds is now active.\r\rDo you also want to take full odds on any bets that "
              "are already on the table?");
    EXPECT_EQ(t.LastBox().Title, "Auto-Take Full Odds");
    EXPECT_EQ(t.LastBox().Flags, 5126);
    EXPECT_EQ(t.LastBox().HelpId, 215);

    // The offer is made on switching on, so the option goes off first, which adds no box, and then
    // on again with the other answer.
    SetAutoTakeFullOdds(t.Game, false);
    EXPECT_FALSE(t.State().AutoPlay.AutoTakeFullOddsOn);
    EXPECT_EQ(t.Boxes(), 1u);
    t.Recorder.Answer(1);  // Yes
    SetAutoTakeFullOdds(t.Game, true);
    // True odds on 6 are 6 to 5, so $25 behind the $10 Pass Line bet wins a whole $30.
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLineOdds], 25_m);
    EXPECT_EQ(t.Recorder.TableCalls.back(), "RedrawTable");

    t.Recorder.Answer(1);
    SetAutoLayFullOdds(t.Game, true);
    EXPECT_TRUE(t.State().AutoPlay.AutoLayFullOddsOn);
    EXPECT_EQ(t.LastBox().Title, "Auto-Lay Full Odds");
    EXPECT_EQ(t.LastBox().Text,
              "Auto-Lay Full Odds is now active.\r\rDo you also want to lay full odds on any bets that "
              "are already on the table?");
    // Laying odds turns the ratio round: $30 at 5 to 6 wins $25.
    EXPECT_EQ(t.Bets().BetAmount[bet::DontPassOdds], 30_m);
}

TEST_F(AutoPlayCommands, OnlyTheAutoModesRevalidateTheBets) {
    // Place 6 pays 7 to 6: $10 would win about $11.67, while $12 wins $14. The valid amounts on
    // either side are $6 and $12, and the upward bias picks $12.
    t.Put(33, 10_m);  // Place 6 at an amount that pays no whole unit
    SetAutoAdjustBetAmounts(t.Game, AutoAdjustMode::Manual);
    EXPECT_EQ(t.Bets().BetAmount[33], 10_m);
    // Manual mode neither changes the bet nor redraws the table.
    EXPECT_TRUE(t.Recorder.TableCalls.empty());

    SetAutoAdjustBetAmounts(t.Game, AutoAdjustMode::MinorCorrection);
    EXPECT_EQ(t.State().AutoPlay.AutoAdjustBetAmounts, AutoAdjustMode::MinorCorrection);
    EXPECT_EQ(t.Bets().BetAmount[33], 12_m);  // the Place bias is "increase"
    EXPECT_EQ(t.Recorder.TableCalls.back(), "RedrawTable");
    EXPECT_EQ(t.Boxes(), 0u);
}

TEST_F(AutoPlayCommands, ArrangingChipsRedrawsEveryBetArranged) {
    SetAutoArrangeChips(t.Game, true);
    EXPECT_TRUE(t.State().AutoPlay.AutoArrangeChipsOn);
    // This is a reference to the recorder's own list, so it must be read before the list is
    // cleared below.
    const auto& calls = t.Recorder.TableCalls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DrawBetChips 1 arranged"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DrawBetChips 83 arranged"), 1);
    // The one-time arranging flag must not stay set once the chips have been redrawn.
    EXPECT_FALSE(t.Bets().ArrangeChipsOnce);
    t.Recorder.TableCalls.clear();
    SetAutoArrangeChips(t.Game, false);
    EXPECT_FALSE(t.State().AutoPlay.AutoArrangeChipsOn);
    EXPECT_TRUE(t.Recorder.TableCalls.empty());
}

TEST_F(AutoPlayCommands, ComeOutStatesSetAndToggleWithTheWorkingStates) {
    // With no point set it is a come-out roll, which is why a change to a come-out state shows up
    // at once in the bet's working state below.
    ASSERT_EQ(t.State().Roll.Point, 0);
    const std::vector<int32_t> placeSix{33}, mixed{1, 33};
    SetComeOutStates(t.Game.State.Bets, t.Game.State.Roll, placeSix, true);
    EXPECT_EQ(t.Bets().ComeOutWorkingState[33], WorkingState::Working);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::Working);
    // Toggling flips each bet from its own state. Both were working, bet 1 by default and bet 33
    // by the call above, so both end up not working.
    ToggleComeOutStates(t.Game.State.Bets, t.Game.State.Roll, mixed);
    EXPECT_EQ(t.Bets().ComeOutWorkingState[1], WorkingState::NotWorking);
    EXPECT_EQ(t.Bets().ComeOutWorkingState[33], WorkingState::NotWorking);
    EXPECT_EQ(t.Bets().BetWorkingState[1], WorkingState::NotWorking);
    // A bet called on by hand keeps that state even when its come-out state is set, while bet 1 in
    // the same call follows the new setting.
    t.Bets().BetWorkingState[33] = WorkingState::CalledOn;  // a call stays
    SetComeOutStates(t.Game.State.Bets, t.Game.State.Roll, mixed, true);
    EXPECT_EQ(t.Bets().BetWorkingState[1], WorkingState::Working);
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::CalledOn);
}

}  // namespace
}  // namespace rv
