#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "autobet/interpreter_test_support.h"
#include "commands/roll_dice.h"
#include "dice/seed_rng.h"
#include "game/settlement_input_setters.h"

namespace rv::testing {
namespace {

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
    s.Bets.BetAmount.Set(0, 1000_m);
    s.AutoPlay.WinningBetsHandling = winning;
    s.AutoPlay.LosingBetsHandling = losing;
}

constexpr int32_t PassLine = 43;
constexpr int32_t SeededRolls = 10'000;

// Dice from the program's own seeded generator, so every run plays the same 10,000 rolls.
void SeedDice(ScriptGame& t, int32_t seed) {
    GameState& s = t.Game.State;
    s.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(s.Dice, s.Settings, seed);
}
int32_t RollSeeded(ScriptGame& t) {
    t.Game.State.Roll.ManualRollPending = false;
    RollDice(t.Game);
    return t.Game.State.Dice.Die1 + t.Game.State.Dice.Die2;
}
bool IsPointNumber(int32_t total) {
    return total == 4 || total == 5 || total == 6 || total == 8 || total == 9 || total == 10;
}

// The Pass Line worked out by hand: whether a roll wins (+1), loses (-1) or leaves it (0), and the puck.
struct PassLineModel {
    int32_t Point = 0;
    int32_t Decide(int32_t total) {
        if (Point == 0) {
            if (IsPointNumber(total))
                Point = total;
            return total == 7 || total == 11 ? 1 : total == 2 || total == 3 || total == 12 ? -1 : 0;
        }
        const int32_t decision = total == Point ? 1 : total == 7 ? -1 : 0;
        if (decision != 0)
            Point = 0;
        return decision;
    }
};

// The three strategies as scripts.
// The stake in chip stack 0 doubles after a lost Pass Line bet and goes back to $10 after a won one;
// the Pass Line takes 100 % of the stake whenever it is empty.
void WriteMartingale(ScriptGame& t) {
    t.Start(LineKind::When).Condition(PassLine, 3).Start(LineKind::Then).Action(40, ChipStackTarget, 2_m);
    t.Start(LineKind::When).Condition(PassLine, 1).Start(LineKind::Then).Action(10, ChipStackTarget, 10_m);
    t.Start(LineKind::While).Condition(1301, 0).Start(LineKind::Then).Action(11, PassLine, 100_m, 1600, 0);
}
// "When Place n has won then Add $6 to Place n" for the 6 and 8, and both back to $12 whenever the
// Place bets are empty.
void WritePlaceBetPress(ScriptGame& t) {
    for (const int32_t place : {33, 34})
        t.Start(LineKind::When).Condition(place, 1).Start(LineKind::Then).Action(20, place, 6_m);
    t.Start(LineKind::While)
        .Condition(1207, 11, Money())
        .Start(LineKind::Then)
        .Action(10, 33, 12_m)
        .Action(10, 34, 12_m);
}
// Full odds behind every line and Come point bet, a $10 Pass Line, and $10 Come bets until the Pass
// Line and two Come bets cover three points.
void WriteThreePointMolly(ScriptGame& t) {
    t.Start(LineKind::DoThis).Action(91, 0, -(1_m));
    t.Start(LineKind::While).Condition(1301, 0).Start(LineKind::Then).Action(10, PassLine, 10_m);
    t.Start(LineKind::While).Condition(1309, 0).Start(LineKind::AndWhile).Condition(1205, 25, 2_m);
    t.Start(LineKind::Then).Action(10, 45, 10_m);
}

TEST(StrategyScripts, MartingaleOnThePassLine) {
    ScriptGame t;
    Prepare(t, 1, 1);                            // a decided Pass Line bet comes down; the script bets again
    t.Game.State.Bets.BetAmount.Set(100, 10_m);  // chip stack 0: the stake
    WriteMartingale(t);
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

// The same script over 10,000 seeded rolls, against the Martingale worked out roll by roll. The
// stake doubles without end in chip stack 0, but the table takes at most its $1,000 limit.
TEST(StrategyScripts, MartingaleOverSeededRolls) {
    ScriptGame t;
    Prepare(t, 1, 1);
    constexpr Money Start = 1'000'000_m;
    constexpr Money TableLimit = 1000_m;
    t.Game.State.Bets.BetAmount.Set(0, Start);
    SetMaximumBet(t.Game, TableLimit);
    t.Game.State.Bets.BetAmount.Set(100, 10_m);
    WriteMartingale(t);
    t.Run();
    SeedDice(t, 20261214);

    PassLineModel pass;
    Money stake = 10_m;
    Money net;
    int32_t rollsAtTheLimit = 0;
    for (int32_t roll = 1; roll <= SeededRolls; ++roll) {
        const Money bet = std::min(stake, TableLimit);
        const int32_t decision = pass.Decide(RollSeeded(t));
        net += bet * decision;
        if (decision != 0)
            stake = decision > 0 ? 10_m : stake * 2;
        rollsAtTheLimit += stake > TableLimit;
        ASSERT_EQ(t.Stack(0), stake) << "roll " << roll;
        ASSERT_EQ(t.Bets().BetAmount[PassLine], std::min(stake, TableLimit)) << "roll " << roll;
        ASSERT_EQ(t.Bets().BetAmount[0], Start + net) << "roll " << roll;
    }
    EXPECT_GT(rollsAtTheLimit, 0);  // the seeded dice reach a losing run long enough to meet the limit
    EXPECT_EQ(t.Boxes(), 0u);
}

TEST(StrategyScripts, PlaceBetPressAfterEachHit) {
    ScriptGame t;
    Prepare(t, 2, 1);  // a winning Place bet stays, the winnings come off; a losing one comes down
    WritePlaceBetPress(t);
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

// The press over 10,000 seeded rolls: the Place bets work only while the puck is on, a hit pays 7
// for 6 and presses by $6, a seven-out takes both and the script puts them back at $12.
TEST(StrategyScripts, PlaceBetPressOverSeededRolls) {
    ScriptGame t;
    Prepare(t, 2, 1);
    constexpr Money Start = 1'000'000_m;
    t.Game.State.Bets.BetAmount.Set(0, Start);
    SetMaximumBet(t.Game, Start);
    WritePlaceBetPress(t);
    t.Run();
    SeedDice(t, 777);

    PassLineModel puck;
    Money place6 = 12_m;
    Money place8 = 12_m;
    Money net;
    int32_t hits = 0;
    for (int32_t roll = 1; roll <= SeededRolls; ++roll) {
        const int32_t total = RollSeeded(t);
        if (puck.Point != 0) {
            Money& hit = total == 6 ? place6 : place8;
            if (total == 6 || total == 8) {
                net += Money::FromUnits(hit.Units() * 7 / 6);  // always a multiple of $6
                hit += 6_m;
                ++hits;
            } else if (total == 7) {
                net -= place6 + place8;
                place6 = place8 = 12_m;
            }
        }
        puck.Decide(total);
        ASSERT_EQ(t.Bets().BetAmount[33], place6) << "roll " << roll;
        ASSERT_EQ(t.Bets().BetAmount[34], place8) << "roll " << roll;
        ASSERT_EQ(t.Bets().BetAmount[0], Start + net) << "roll " << roll;
    }
    EXPECT_GT(hits, 1000);
    EXPECT_EQ(t.Boxes(), 0u);
}

TEST(StrategyScripts, ThreePointMollyWithComeBetsAndOdds) {
    ScriptGame t;
    Prepare(t, 1, 1);
    WriteThreePointMolly(t);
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

// The Molly over 10,000 seeded rolls, against the table worked out roll by roll: the Pass Line and
// at most two Come points, each with full odds (2x on 4, 5, 9 and 10, 2.5x on 6 and 8); Come odds
// are off on the come-out, so a decided Come point then gets its odds back.
TEST(StrategyScripts, ThreePointMollyOverSeededRolls) {
    ScriptGame t;
    Prepare(t, 1, 1);
    constexpr Money Start = 1'000'000_m;
    t.Game.State.Bets.BetAmount.Set(0, Start);
    WriteThreePointMolly(t);
    t.Run();
    SeedDice(t, 4242);

    constexpr std::array<int32_t, 6> Numbers = {4, 5, 6, 8, 9, 10};
    auto fullOdds = [](int32_t n) { return n == 6 || n == 8 ? 25_m : 20_m; };
    auto oddsWin = [](int32_t n, Money odds) {  // true odds: 2:1, 3:2, 6:5
        const int64_t units = odds.Units();
        return Money::FromUnits(n == 4 || n == 10  ? units * 2
                                : n == 5 || n == 9 ? units * 3 / 2
                                                   : units * 6 / 5);
    };
    PassLineModel pass;
    bool comeBox = false;
    std::array<bool, 6> comePoint{};
    Money net;
    int32_t comePointWins = 0;
    for (int32_t roll = 1; roll <= SeededRolls; ++roll) {
        const int32_t total = RollSeeded(t);
        const int32_t point = pass.Point;
        const bool puckOn = point != 0;
        for (size_t i = 0; i < Numbers.size(); ++i) {
            const int32_t n = Numbers[i];
            if (!comePoint[i] || (total != n && total != 7))
                continue;
            comePoint[i] = false;  // decided and taken down with its odds
            if (total == n) {
                net += 10_m + (puckOn ? oddsWin(n, fullOdds(n)) : Money());
                ++comePointWins;
            } else {
                net -= 10_m + (puckOn ? fullOdds(n) : Money());
            }
        }
        if (comeBox) {
            if (total == 7 || total == 11)
                net += 10_m;
            else if (total == 2 || total == 3 || total == 12)
                net -= 10_m;
            else
                comePoint[static_cast<size_t>(std::find(Numbers.begin(), Numbers.end(), total) -
                                              Numbers.begin())] = true;
        }
        const int32_t decision = pass.Decide(total);  // the Pass Line's odds ride with it once a point is on
        if (decision > 0)
            net += 10_m + (puckOn ? oddsWin(point, fullOdds(point)) : Money());
        else if (decision < 0)
            net -= 10_m + (puckOn ? fullOdds(point) : Money());
        // The script's pass: the Pass Line, its odds, and a Come bet while fewer than two points are covered.
        comeBox = pass.Point != 0 && std::count(comePoint.begin(), comePoint.end(), true) < 2;

        ASSERT_EQ(t.Bets().BetAmount[PassLine], 10_m) << "roll " << roll;
        ASSERT_EQ(t.Bets().BetAmount[44], pass.Point != 0 ? fullOdds(pass.Point) : Money())
            << "roll " << roll;
        ASSERT_EQ(t.Bets().BetAmount[45], comeBox ? 10_m : Money()) << "roll " << roll;
        for (size_t i = 0; i < Numbers.size(); ++i) {
            ASSERT_EQ(t.Bets().BetAmount[19 + i], comePoint[i] ? 10_m : Money()) << "roll " << roll;
            ASSERT_EQ(t.Bets().BetAmount[25 + i], comePoint[i] ? fullOdds(Numbers[i]) : Money())
                << "roll " << roll;
        }
        ASSERT_EQ(t.Bets().BetAmount[0], Start + net) << "roll " << roll;
    }
    EXPECT_GT(comePointWins, 500);
    EXPECT_EQ(t.Boxes(), 0u);
}

}  // namespace
}  // namespace rv::testing
