#include <gtest/gtest.h>

#include "dice/roll_dice.h"

#include "autobet/interpreter_test_support.h"
#include "bets/settle_bet.h"
#include "bets/working_state.h"
#include "dice/point_logic.h"
#include "dice/roll_decisions.h"
#include "payoffs/payoff_tables.h"
#include "stats/bet_statistics.h"

namespace rv::testing {
namespace {

// A stand-in for the roll procedure, as much of it as these scripts read: the before-copies, the
// dice, the point logic and counters, every settlement the roll decides, the working states, then
// one Auto-Bet pass and the after-pass copies. To be replaced by RollDice.
// One roll of the given dice, as the pad rolls them.
void Roll(ScriptGame& t, int32_t die1, int32_t die2) {
    GameState& s = t.Game.State;
    s.Dice.Die1 = die1;
    s.Dice.Die2 = die2;
    s.Roll.ManualRollPending = true;
    RollDice(t.Game);
}

// A game whose decided bets are handled without a dialog and whose notices are off.
void Prepare(ScriptGame& t, int32_t winning, int32_t losing) {
    GameState& s = t.Game.State;
    s.Settings.NoticeFlags = 0;
    s.Script.AutoBetActive = true;
    s.Bets.BetAmount[0] = 1000_m;
    s.AutoPlay.WinningBetsHandling = winning;
    s.AutoPlay.LosingBetsHandling = losing;
}

constexpr int32_t PassLine = 43;

TEST(StrategyScripts, MartingaleOnThePassLine) {
    ScriptGame t;
    Prepare(t, 1, 1);                         // a decided Pass Line bet comes down; the script bets again
    t.Game.State.Bets.BetAmount[100] = 10_m;  // chip stack 0: the stake
    t.Start(LineKind::When).Condition(PassLine, 3).Start(LineKind::Then).Action(40, ChipStackTarget, 2_m);
    t.Start(LineKind::When).Condition(PassLine, 1).Start(LineKind::Then).Action(10, ChipStackTarget, 10_m);
    t.Start(LineKind::While).Condition(1301, 0).Start(LineKind::Then).Action(11, PassLine, 100_m, 1600, 0);
    t.Run();
    EXPECT_EQ(t.Bets().BetAmount[PassLine], 10_m);

    struct Step {
        int32_t Die1, Die2;
        Money PassLineBet;
        Money Bankroll;
    };
    const Step rolls[] = {
        {3, 4, 10_m, 1010_m},  // natural: won, the stake stays 10
        {1, 1, 20_m, 1000_m},  // craps: lost, the stake doubles
        {2, 2, 20_m, 1000_m},  // point 4: the bet stays
        {3, 4, 40_m, 980_m},   // seven-out: lost, doubled again
        {5, 6, 10_m, 1020_m},  // 11: won, back to 10
    };
    for (const Step& step : rolls) {
        Roll(t, step.Die1, step.Die2);
        EXPECT_EQ(t.Bets().BetAmount[PassLine], step.PassLineBet) << step.Die1 << "-" << step.Die2;
        EXPECT_EQ(t.Bets().BetAmount[0], step.Bankroll) << step.Die1 << "-" << step.Die2;
    }
}

TEST(StrategyScripts, PlaceBetPressAfterEachHit) {
    ScriptGame t;
    Prepare(t, 2, 1);  // a winning Place bet stays, the winnings come off; a losing one comes down
    for (const int32_t place : {33, 34}) {
        // "When Place n has won then Add $6 to Place n"
        t.Start(LineKind::When).Condition(place, 1).Start(LineKind::Then).Action(20, place, 6_m);
    }
    // Back to 12 each whenever the Place bets are empty.
    t.Start(LineKind::While)
        .Condition(1207, 11, Money())
        .Start(LineKind::Then)
        .Action(10, 33, 12_m)
        .Action(10, 34, 12_m);
    t.Run();
    struct Step {
        int32_t Die1, Die2;
        Money Place6, Place8;
    };
    const Step rolls[] = {
        {3, 3, 12_m, 12_m},  // come-out 6: the Place bets are off on the come-out
        {2, 6, 12_m, 18_m},  // Place 8 hit: pressed by one unit
        {4, 4, 12_m, 24_m},  // hit again
        {3, 3, 18_m, 24_m},  // point made: Place 6 hit
        {5, 2, 18_m, 24_m},  // come-out 7: off
        {4, 5, 18_m, 24_m},  // point 9
        {1, 6, 12_m, 12_m},  // seven-out: both lost and put back at 12
    };
    for (const Step& step : rolls) {
        Roll(t, step.Die1, step.Die2);
        EXPECT_EQ(t.Bets().BetAmount[33], step.Place6) << step.Die1 << "-" << step.Die2;
        EXPECT_EQ(t.Bets().BetAmount[34], step.Place8) << step.Die1 << "-" << step.Die2;
    }
}

TEST(StrategyScripts, ThreePointMollyWithComeBetsAndOdds) {
    ScriptGame t;
    Prepare(t, 1, 1);
    t.Start(LineKind::DoThis).Action(91, 0, -(1_m));  // full odds behind every line and Come point bet
    t.Start(LineKind::While).Condition(1301, 0).Start(LineKind::Then).Action(10, PassLine, 10_m);
    // Come bets until the Pass Line and two Come bets cover three points.
    t.Start(LineKind::While).Condition(1309, 0).Start(LineKind::AndWhile).Condition(1205, 25, 2_m);
    t.Start(LineKind::Then).Action(10, 45, 10_m);
    t.Run();
    EXPECT_EQ(t.Bets().BetAmount[PassLine], 10_m);

    Roll(t, 2, 4);  // point 6: a Come bet, full odds on the Pass Line
    EXPECT_EQ(t.Bets().BetAmount[45], 10_m);
    EXPECT_EQ(t.Bets().BetAmount[44], 25_m);

    Roll(t, 4, 4);  // the Come bet goes to 8 with its odds; another Come bet
    EXPECT_EQ(t.Bets().BetAmount[22], 10_m);
    EXPECT_EQ(t.Bets().BetAmount[28], 25_m);
    EXPECT_EQ(t.Bets().BetAmount[45], 10_m);

    Roll(t, 1, 4);  // to 5: three points covered, no more Come bets
    EXPECT_EQ(t.Bets().BetAmount[20], 10_m);
    EXPECT_EQ(t.Bets().BetAmount[26], 20_m);
    EXPECT_EQ(t.Bets().BetAmount[45], Money());

    Roll(t, 3, 5);  // the 8 wins and comes down with its odds: a new Come bet
    EXPECT_EQ(t.Bets().BetAmount[22], Money());
    EXPECT_EQ(t.Bets().BetAmount[28], Money());
    EXPECT_EQ(t.Bets().BetAmount[45], 10_m);
    EXPECT_EQ(t.Bets().BetAmount[PassLine], 10_m);
    EXPECT_EQ(t.Bets().BetAmount[44], 25_m);
}

}  // namespace
}  // namespace rv::testing
