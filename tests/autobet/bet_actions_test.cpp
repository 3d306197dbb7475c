/*
 * Checks what the bet actions of a script do to bets, chip stacks and the total. Each test builds
 * a fresh ScriptGame, puts amounts on the table where it needs them, queues action lines, runs
 * them and compares the amounts left. Amounts share one table, BetAmount: the bankroll is at 0,
 * bets follow it, and chip stack n is at 100 + n. Much of the arithmetic is tried on chip stack 0,
 * and later tests turn to real bets, group targets and the table rules that limit them.
 */
#include <gtest/gtest.h>

#include "autobet/interpreter_test_support.h"

namespace rv::testing {
namespace {

constexpr int32_t StackItem = 1600;  // "of" item: chip stack n

// Before is put on chip stack 0, the action runs once with Amount, and After is what the stack
// must then hold. Results keep four decimals: 10 divided by 3 gives 3.3333.
struct ArithmeticCase {
    const char* Name;
    int32_t Action;
    Money Amount;
    Money Before;
    Money After;
};

// Each action once on chip stack 0, which takes any amount exactly; chip stack 1 holds 4 and the
// bankroll 1,000 (now) and 800 (at the last throw) for the percent forms.
TEST(BetActions, OneLineOnAChipStack) {
    const ArithmeticCase cases[] = {
        {"Bet $", 10, 7_m, 3_m, 7_m},           {"Add $", 20, 5_m, 3_m, 8_m},
        {"Subtract $", 30, 2_m, 3_m, 1_m},      {"Multiply by", 40, 2.5_m, 4_m, 10_m},
        {"Divide by", 50, 3_m, 10_m, 3.3333_m}, {"Divide by 0 changes nothing", 50, Money(), 10_m, 10_m},
    };
    for (const ArithmeticCase& c : cases) {
        ScriptGame t;
        t.Game.State.Bets.BetAmount.Set(100, c.Before);
        t.Action(c.Action, ChipStackTarget, c.Amount);
        t.Run();
        EXPECT_EQ(t.Stack(0), c.After) << c.Name;
    }
}

TEST(BetActions, PercentForms) {
    struct Case {
        const char* Name;
        int32_t Action;
        Money Percent;
        Money After;
    };
    // The percentage is worked out first and then applied to the 4 on the stack. "Subtract 1 % of
    // the last" takes 1 % of 800, which is 8, and leaves -4, so a chip stack may go below zero;
    // "Multiply by 0.2 % of" takes 0.2 % of 1,000, which is 2, and gives 8.
    const Case cases[] = {
        {"Bet % of", 11, 10_m, 100_m},
        {"Bet % of the last", 12, 10_m, 80_m},
        {"Add % of", 21, 1_m, 14_m},
        {"Subtract % of the last", 32, 1_m, -(4_m)},
        {"Multiply by % of", 41, 0.2_m, 4_m * 2_m},
        {"Divide by % of", 51, 0.2_m, 2_m},
        {"Divide by % of nothing changes nothing", 51, Money(), 4_m},
    };
    for (const Case& c : cases) {
        ScriptGame t;
        GameState& s = t.Game.State;
        s.Bets.BetAmount.Set(0, 1000_m);
        s.Bets.BetAmountAtRoll[0] = 800_m;
        s.Bets.BetAmount.Set(100, 4_m);
        t.Action(c.Action, ChipStackTarget, c.Percent, 1400);
        t.Run();
        EXPECT_EQ(t.Stack(0), c.After) << c.Name;
    }
}

// Consecutive lines of one run form on one target, each valued from its own chip stack (1, 2, 3).
struct RunCase {
    const char* Name;
    int32_t Action;
    Money Start;
    std::array<Money, 3> Values;
    std::array<Money, 3> After;  // the target after one, two and three lines
};

TEST(BetActions, RunsOfHighestLowestAndAverage) {
    // Each line reworks the result from Start and the values so far, not from what the line before
    // left. "Add the lowest of" gives 100 + 30 = 130, then 100 + 20 = 120, and 25 changes nothing.
    // The average of 10 and 15 is expected as 12, not 12.5.
    const RunCase cases[] = {
        {"Bet the highest of", 13, Money(), {40_m, 70_m, 55_m}, {40_m, 70_m, 70_m}},
        {"Bet the lowest of", 15, Money(), {40_m, 70_m, 30_m}, {40_m, 40_m, 30_m}},
        {"Bet the average of", 17, Money(), {10_m, 15_m, 20_m}, {10_m, 12_m, 15_m}},
        {"Add the lowest of", 25, 100_m, {30_m, 20_m, 25_m}, {130_m, 120_m, 120_m}},
        {"Subtract the highest of", 33, 100_m, {30_m, 20_m, 40_m}, {70_m, 70_m, 60_m}},
        {"Multiply by the highest of", 43, 10_m, {2_m, 3_m, 1_m}, {20_m, 30_m, 30_m}},
        {"Divide by the highest of", 53, 60_m, {2_m, 3_m, 1_m}, {30_m, 20_m, 20_m}},
        {"Divide by the average of", 57, 60_m, {2_m, 4_m, 6_m}, {30_m, 20_m, 15_m}},
        {"a value of 0 or less is passed over", 13, 5_m, {Money(), -(3_m), 8_m}, {5_m, 5_m, 8_m}},
    };
    for (const RunCase& c : cases) {
        // One, two and three lines each get a new game, so the amount after every step of the run
        // can be checked and not just the last.
        for (int lines = 1; lines <= 3; ++lines) {
            ScriptGame t;
            GameState& s = t.Game.State;
            s.Bets.BetAmount.Set(100, c.Start);
            for (int i = 0; i < 3; ++i)
                s.Bets.BetAmount.Set(static_cast<size_t>(101 + i), c.Values[static_cast<size_t>(i)]);
            for (int i = 0; i < lines; ++i)
                t.Action(c.Action, ChipStackTarget, Money(), StackItem, 1 + i);
            t.Run();
            EXPECT_EQ(t.Stack(0), c.After[static_cast<size_t>(lines - 1)]) << c.Name << " " << lines;
        }
    }
}

TEST(BetActions, AddTheLowestOfKeepsTheTotalBetInStep) {
    ScriptGame t;
    t.Put(33, 100_m);
    const Money total = t.Bets().TotalBet;
    for (int i = 0; i < 3; ++i)
        t.Game.State.Bets.BetAmount.Set(static_cast<size_t>(101 + i),
                                        std::array{30_m, 20_m, 25_m}[static_cast<size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        t.Action(25, 33, Money(), StackItem, 1 + i);
    t.Run();
    EXPECT_EQ(t.Bets().BetAmount[33], 120_m);
    // The second line takes the bet from 130 back to 120, and the total has to follow it down.
    // Summing what each line adds by itself would give 30 + 20 + 20 = 70 instead of 20.
    EXPECT_EQ(t.Bets().TotalBet, total + 20_m);
}

TEST(BetActions, AnotherLineBetweenStartsANewRun) {
    ScriptGame t;
    t.Game.State.Bets.BetAmount.Set(101, 70_m);
    t.Game.State.Bets.BetAmount.Set(102, 40_m);
    // Even a comment line ends the run. Without it the second line would still see 70 as the
    // highest and leave 70 on the stack.
    t.Action(13, ChipStackTarget, Money(), StackItem, 1)
        .Comment()
        .Action(13, ChipStackTarget, Money(), StackItem, 2);
    t.Run();
    EXPECT_EQ(t.Stack(0), 40_m);
}

TEST(BetActions, AGroupTargetKeepsOneRunStatePerBet) {
    ScriptGame t;
    t.Put(31, 10_m);
    t.Put(36, 20_m);
    t.Game.State.Bets.BetAmount.Set(101, 5_m);
    t.Game.State.Bets.BetAmount.Set(102, 7_m);
    // Each bet needs its own base: Place bet 31 goes from 10 to 15, then to 10 + 7 = 17, not 22,
    // while bet 36 starts from 20.
    t.Action(23, 1006, Money(), StackItem, 1).Action(23, 1006, Money(), StackItem, 2);
    t.Run();
    // Every Place bet is served by the run as a bet of its own: base plus the highest value.
    EXPECT_EQ(t.Bets().BetAmount[31], 17_m);
    EXPECT_EQ(t.Bets().BetAmount[36], 27_m);
    EXPECT_EQ(t.Bets().BetAmount[33], 7_m);
}

TEST(BetActions, DivideByARunValueThatRoundsToZeroEndsThePass) {
    ScriptGame t;
    t.Game.State.Bets.BetAmount.Set(100, 10_m);
    t.Game.State.Bets.BetAmount.Set(101, 0.4_m);
    t.Action(53, ChipStackTarget, Money(), StackItem, 1);
    t.Run();
    // ASSERT stops the test here if no box was shown, so the next line can't index an empty list.
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet Abort");
    EXPECT_EQ(t.Stack(0), 10_m);
}

TEST(BetActions, BetDollarsOnAllPlaceBets) {
    ScriptGame t;
    t.Put(33, 25_m);
    t.Action(10, 1006, 10_m);
    t.Run();
    // Bet replaces the amount and doesn't add to it: the 25 already on bet 33 becomes 10, not 35.
    for (int bet = 31; bet <= 36; ++bet)
        EXPECT_EQ(t.Bets().BetAmount[bet], 10_m) << bet;
}

TEST(BetActions, BetZeroClearsAContractBetDirectly) {
    ScriptGame t;
    t.Game.State.Roll.Point = 6;
    t.Put(43, 10_m);
    const Money total = t.Bets().TotalBet;
    t.Action(10, 43, Money());
    t.Run();
    EXPECT_EQ(t.Bets().BetAmount[43], Money());
    EXPECT_EQ(t.Bets().TotalBet, total - 10_m);
}

TEST(BetActions, TargetExpansion) {
    struct Case {
        const char* Name;
        int32_t Target;
        int32_t TargetNumber;
        std::vector<int32_t> Changed;
    };
    // A stack reference uses the amount on the named stack as the number of the stack to change.
    // 7.5 is rounded to 8, which is index 108; 150 is beyond the last stack, 99, so nothing
    // changes.
    const std::vector<Case> cases = {
        {"all outside Place bets", 1008, 0, {31, 32, 35, 36}},
        {"all inside Place bets", 1007, 0, {32, 33, 34, 35}},
        {"all Buy bets", 1009, 0, {37, 38, 39, 40, 41, 42}},
        {"Place on the point (8)", 1805, 0, {34}},
        {"Chip-Stack ref 2 holding 7.5 works on stack 8", 1601, 2, {108}},
        {"Chip-Stack ref 3 holding 150 works on nothing", 1601, 3, {}},
        {"a bet action without a target", 0, 0, {}},
    };
    for (const Case& c : cases) {
        ScriptGame t;
        GameState& s = t.Game.State;
        s.Roll.Point = 8;
        s.Bets.BetAmount.Set(102, 7.5_m);
        s.Bets.BetAmount.Set(103, 150_m);
        // Copied after the setup, so the 7.5 and 150 placed above don't count as changes.
        const auto before = s.Bets.BetAmount;
        t.Action(20, c.Target, 5_m, 0, 0, {}, c.TargetNumber);
        t.Run();
        std::vector<int32_t> changed;
        // Starts at 1 to leave out the bankroll at index 0. The loop variable doesn't hide the
        // scope of the same name, because a name before :: is looked up only among namespaces,
        // types and templates.
        for (int32_t bet = 1; bet < bet::TableSize; ++bet) {
            if (s.Bets.BetAmount[static_cast<size_t>(bet)] != before[static_cast<size_t>(bet)])
                changed.push_back(bet);
        }
        EXPECT_EQ(changed, c.Changed) << c.Name;
    }
}

TEST(BetActions, AllChipStacksAndNoPointBetOnAComeOut) {
    ScriptGame t;
    t.Action(20, 1602, 1_m).Action(20, 1803, 5_m);
    t.Run();
    for (int n = 0; n < 100; ++n)
        EXPECT_EQ(t.Stack(n), 1_m);
    // No point has been set, so the target 1803 has no number to bet on and bet 19 stays empty.
    EXPECT_EQ(t.Bets().BetAmount[19], Money());
}

TEST(BetActions, AutoRemovePlaceBetsSkipsThePointAndComeNumbers) {
    ScriptGame t;
    GameState& s = t.Game.State;
    s.AutoPlay.AutoRemovePlaceBetsOn = true;
    s.Roll.Point = 6;
    t.Put(43, 10_m);
    t.Put(23, 10_m);  // Come on 9
    // The group line passes over bet 33, as 6 is the point, and bet 35, as 9 has a Come bet. The
    // second line names bet 33 itself and still takes effect; had the group line reached it too,
    // it would hold 5 + 6 = 11.
    t.Action(20, 1006, 5_m).Action(20, 33, 6_m);
    t.Run();
    EXPECT_EQ(t.Bets().BetAmount[31], 5_m);
    EXPECT_EQ(t.Bets().BetAmount[32], 5_m);
    EXPECT_EQ(t.Bets().BetAmount[33], 6_m);  // aimed at Place 6 alone
    EXPECT_EQ(t.Bets().BetAmount[34], 5_m);
    EXPECT_EQ(t.Bets().BetAmount[35], Money());
    EXPECT_EQ(t.Bets().BetAmount[36], 5_m);
}

}  // namespace
}  // namespace rv::testing
