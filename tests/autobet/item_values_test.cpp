/*
 * Checks the figures that an item code yields through AutoBetValueOf, which reads the game now,
 * and AutoBetValueOfLast, which reads it as of the last roll. The main test is a table: a setup
 * writes a few fields of a fresh GameState, and one loop compares both readings with the expected
 * pair. Separate tests cover what the table cannot hold, such as averages, percentages, thrown
 * errors and the reset of the roll counters, which works on a RollCounters alone without a game.
 */
#include <gtest/gtest.h>

#include <functional>

#include "autobet/interpreter_test_support.h"
#include "autobet/item_values.h"

namespace rv::testing {
namespace {

struct ItemCase {
    const char* Name;
    std::function<void(GameState&)> Setup;
    // Number matters to the codes that need a second figure: 1600 and 1601 take a chip stack
    // number here, and the other rows pass 0.
    int32_t Item;
    int32_t Number;
    // Money carries counts as well as amounts, so a dice total of 9 is expected as 9_m. Money() is
    // zero.
    Money Now;
    Money Last;
};

TEST(ItemValues, NowAndOfTheLast) {
    const ItemCase cases[] = {
        {"bet",
         [](GameState& s) {
             // The two readings come from separate arrays, BetAmount and BetAmountAtRoll, so the
             // differing amounts show which one was read.
             s.Bets.BetAmount.Set(33, 12_m);
             s.Bets.BetAmountAtRoll[33] = 6_m;
         },
         33, 0, 12_m, 6_m},
        {"total outside Place leaves out 6 and 8",
         [](GameState& s) {
             // Slots 31 to 36 hold 1 to 6, 21 in all. Leaving out slots 33 and 34 takes away 3 and
             // 4, which gives 14.
             for (int b = 31; b <= 36; ++b)
                 s.Bets.BetAmount.Set(b, Money::Whole(b - 30));
         },
         1008, 0, 1_m + 2_m + 5_m + 6_m, Money()},
        {"total inside Place leaves out 4 and 10",
         [](GameState& s) {
             // The same amounts as above, but here slots 31 and 36 drop out, taking 1 and 6 away
             // from 21.
             for (int b = 31; b <= 36; ++b)
                 s.Bets.BetAmount.Set(b, Money::Whole(b - 30));
         },
         1007, 0, 2_m + 3_m + 4_m + 5_m, Money()},
        {"total bets",
         [](GameState& s) {
             s.Bets.BetAmount.Set(1, 5_m);
             s.Bets.BetAmount.Set(83, 7_m);
             // Slot 100 is the first chip stack, not a wager, so its 9 stays out of 5 + 7 = 12.
             s.Bets.BetAmount.Set(100, 9_m);
         },
         1000, 0, 12_m, Money()},
        {"dice",
         [](GameState& s) {
             // The present total is read from DiceTotal, while the last one is added up from the
             // two previous dice: 2 + 2 = 4.
             s.Roll.DiceTotal = 9;
             s.Dice.PreviousDie1 = 2;
             s.Dice.PreviousDie2 = 2;
         },
         1300, 0, 9_m, 4_m},
        {"die 1",
         [](GameState& s) {
             s.Dice.Die1 = 5;
             s.Dice.PreviousDie1 = 3;
         },
         1301, 0, 5_m, 3_m},
        {"game rolls are the same in both forms", [](GameState& s) { s.Counters.RollCount[0] = 42; }, 1311, 0,
         42_m, 42_m},
        {"shooter rolls right after a seven-out",
         [](GameState& s) {
             // A seven-out puts the current count back to 0, so the last form has to read a
             // counter of its own, number 17, to still report 9.
             s.Counters.ShooterCounter[0] = 0;
             s.Counters.ShooterCounter[17] = 9;
         },
         1312, 0, Money(), 9_m},
        {"game passes", [](GameState& s) { s.Counters.ShooterCounter[10] = 4; }, 1314, 0, 4_m, 4_m},
        {"shooter misses",
         [](GameState& s) {
             s.Counters.ShooterCounter[15] = 2;
             s.Counters.ShooterCounter[19] = 3;
         },
         1318, 0, 2_m, 3_m},
        {"bankroll",
         [](GameState& s) {
             s.Bets.BetAmount.Set(0, 500_m);
             s.Bets.BetAmountAtRoll[0] = 450_m;
         },
         1400, 0, 500_m, 450_m},
        {"highest bankroll counts the bankroll now",
         [](GameState& s) {
             // The stored high of 600 may lag behind the bankroll, so the present form takes the
             // larger of the two and the last form takes the stored one.
             s.Bets.BetAmount.Set(0, 700_m);
             s.Bankroll.HighBankroll = 600_m;
         },
         1402, 0, 700_m, 600_m},
        {"lowest bankroll",
         [](GameState& s) {
             s.Bets.BetAmount.Set(0, 300_m);
             s.Bankroll.LowBankroll = 400_m;
         },
         1403, 0, 300_m, 400_m},
        {"available bankroll",
         [](GameState& s) {
             // Bankroll less TotalBet, 300 - 350. The result may go below zero and is not cut off
             // there.
             s.Bets.BetAmount.Set(0, 300_m);
             s.Bets.TotalBet = 350_m;
         },
         1410, 0, -(50_m), -(50_m)},
        {"chip stack",
         [](GameState& s) {
             // Stack n lives in slot 100 + n, so stack 5 is slot 105.
             s.Bets.BetAmount.Set(105, 12_m);
             s.Bets.BetAmountAtRoll[105] = 1_m;
         },
         1600, 5, 12_m, 1_m},
        {"chip stack ref",
         [](GameState& s) {
             // The amount in stack 5 is itself a stack number: 12 leads to slot 112, whose 300 is
             // the result.
             s.Bets.BetAmount.Set(105, 12_m);
             s.Bets.BetAmount.Set(112, 300_m);
         },
         1601, 5, 300_m, Money()},
        {"chip stack ref halves go even (2.5 -> 2)",
         [](GameState& s) {
             s.Bets.BetAmount.Set(105, 2.5_m);
             s.Bets.BetAmount.Set(102, 7_m);
         },
         1601, 5, 7_m, Money()},
        {"chip stack ref halves go even (3.5 -> 4)",
         [](GameState& s) {
             // With the 2.5 case this pins the rounding down from both sides: always rounding
             // halves up would turn 2.5 into 3, and cutting off would turn 3.5 into 3.
             s.Bets.BetAmount.Set(105, 3.5_m);
             s.Bets.BetAmount.Set(104, 8_m);
         },
         1601, 5, 8_m, Money()},
        {"chip stack ref of -1 names nothing",
         [](GameState& s) {
             // Stack 0 is filled so that a reference clamped from -1 to 0 would show up as 8
             // instead of zero.
             s.Bets.BetAmount.Set(105, -(1_m));
             s.Bets.BetAmount.Set(100, 8_m);
         },
         1601, 5, Money(), Money()},
        {"chip stack ref of 100 names nothing", [](GameState& s) { s.Bets.BetAmount.Set(105, 100_m); }, 1601,
         5, Money(), Money()},
        {"total chip stacks",
         [](GameState& s) {
             // Slots 100 and 199 are the two ends of the stacks, and a negative stack lowers the
             // total.
             s.Bets.BetAmount.Set(100, 3_m);
             s.Bets.BetAmount.Set(199, -(1_m));
         },
         1602, 0, 2_m, Money()},
        {"decided wagers",
         [](GameState& s) {
             // Only entries under the first index 1 count: 3 + 2 = 5, with the 50 under index 0
             // ignored.
             s.Stats.BetDecidedStat[1][43][CountTotal] = 3_m;
             s.Stats.BetDecidedStat[1][49][CountTotal] = 2_m;
             s.Stats.BetDecidedStat[0][43][CountTotal] = 50_m;
         },
         1700, 0, 5_m, 5_m},
        {"decided dollars", [](GameState& s) { s.Stats.BetDecidedStat[1][43][AmountTotal] = 30_m; }, 1701, 0,
         30_m, 30_m},
        {"current wagers count neither 0 nor chip stacks",
         [](GameState& s) {
             s.Bets.BetAmount.Set(43, 5_m);
             s.Bets.BetAmount.Set(44, Money());
             s.Bets.BetAmount.Set(100, 5_m);
         },
         1702, 0, 1_m, 1_m},
        {"current dollars", [](GameState& s) { s.Bets.TotalBet = 77_m; }, 1703, 0, 77_m, 77_m},
        {"Come on the point 8",
         [](GameState& s) {
             s.Roll.Point = 8;
             s.Bets.BetAmount.Set(22, 15_m);
         },
         1803, 0, 15_m, Money()},
        {"Buy on the point 8",
         [](GameState& s) {
             s.Roll.Point = 8;
             s.Bets.BetAmount.Set(40, 25_m);
         },
         1806, 0, 25_m, Money()},
        {"Lay on the point 9",
         [](GameState& s) {
             // The points run 4, 5, 6, 8, 9, 10, so 9 is the fifth and picks slot 5 of the six
             // that start at 1.
             s.Roll.Point = 9;
             s.Bets.BetAmount.Set(5, 40_m);
         },
         1800, 0, 40_m, Money()},
        {"the point bets are 0 on a come-out",
         [](GameState& s) {
             s.Roll.Point = 0;
             s.Bets.BetAmount.Set(31, 15_m);
         },
         1805, 0, Money(), Money()},
        {"the last form reads the point of the last throw",
         [](GameState& s) {
             // The last form needs both halves from the earlier throw: PreviousPoint 4 picks slot
             // 31, and BetAmountAtRoll supplies the 15.
             s.Roll.Point = 0;
             s.Roll.PreviousPoint = 4;
             s.Bets.BetAmountAtRoll[31] = 15_m;
         },
         1805, 0, Money(), 15_m},
        {"codes outside the table give 0", [](GameState& s) { s.Bets.BetAmount.Set(90, 5_m); }, 90, 0,
         Money(), Money()},
        {"1313 gives 0", [](GameState&) {}, 1313, 0, Money(), Money()},
        {"1801 gives 0", [](GameState&) {}, 1801, 0, Money(), Money()},
    };
    for (const ItemCase& c : cases) {
        // A new game for each case keeps one setup from leaking into the next.
        ScriptGame t;
        c.Setup(t.Game.State);
        EXPECT_EQ(AutoBetValueOf(t.Game.State, c.Item, c.Number), c.Now) << c.Name;
        EXPECT_EQ(AutoBetValueOfLast(t.Game.State, c.Item, c.Number), c.Last) << c.Name;
    }
}

TEST(ItemValues, AverageBankrollOverAllRollsWithZero) {
    ScriptGame t;
    GameState& s = t.Game.State;
    s.Bets.BetAmount.Set(0, 300_m);
    s.Counters.RollCount[0] = 2;
    // BankrollSum is kept in raw money units, hence Units(). Over two rolls 400 averages 200; the
    // last form expects 100, the average without the latest 300.
    s.Bankroll.BankrollSum = (100_m + 300_m).Units();
    EXPECT_EQ(AutoBetValueOf(s, 1401, 0), 200_m);
    EXPECT_EQ(AutoBetValueOfLast(s, 1401, 0), 100_m);
}

TEST(ItemValues, PercentOfAValue) {
    ScriptGame t;
    t.Game.State.Bets.BetAmount.Set(0, 1001_m);
    EXPECT_EQ(PercentOfValue(t.Game.State, 1400, 0, 50_m), 500.5_m);
    t.Game.State.Bets.BetAmountAtRoll[0] = 10_m;
    // 33.33% of 10 is 3.333, so fractions of a cent survive, and the base is the amount at the
    // roll rather than the 1001 held now.
    EXPECT_EQ(PercentOfLastValue(t.Game.State, 1400, 0, 33.33_m), 3.333_m);
}

TEST(ItemValues, AChipStackNumberOutsideTheStacksIsAnError) {
    ScriptGame t;
    EXPECT_THROW(AutoBetValueOf(t.Game.State, 1600, 100), TrappedError);
    // A bad stack number in the script throws, unlike a bad number held in a stack, which the
    // table above expects to read as 0.
    EXPECT_THROW(AutoBetValueOf(t.Game.State, 1601, -1), TrappedError);
}

TEST(ItemValues, ResetRollCountsClearsOneEventOfTheFourCounters) {
    RollCounters counters;
    counters.AutoBetRollCount.fill(5);
    for (int32_t code = 0; code < RollEventCount; ++code) {
        SetAutoBetRollCountBefore(counters, code, 5);
        SetAutoBetRollsSince(counters, code, 5);
        SetAutoBetRollsSinceBefore(counters, code, 5);
    }
    // The game's own roll count also sits at index 0, so the 9 shows that resetting event 0 leaves
    // it alone.
    counters.RollCount[0] = 9;
    ResetAutoBetRollCounts(counters, 0);
    EXPECT_EQ(counters.AutoBetRollCount[0], 0);
    EXPECT_EQ(AutoBetRollCountBefore(counters, 0), 0);
    EXPECT_EQ(AutoBetRollsSince(counters, 0), 0);
    EXPECT_EQ(AutoBetRollsSinceBefore(counters, 0), 0);
    EXPECT_EQ(counters.AutoBetRollCount[1], 5);
    EXPECT_EQ(counters.RollCount[0], 9);
    EXPECT_THROW(ResetAutoBetRollCounts(counters, 91), TrappedError);
}

}  // namespace
}  // namespace rv::testing
