#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "autobet/interpreter.h"
#include "bets/settle_bet.h"
#include "bets/working_state.h"
#include "dice/point_logic.h"
#include "dice/roll_decisions.h"
#include "game/game.h"
#include "game/null_ports.h"
#include "payoffs/payoff_tables.h"
#include "stats/bet_statistics.h"

namespace {

using namespace rv;

ScriptLine Start(LineKind kind) {
    return {.Kind = kind};
}
ScriptLine Condition(int32_t subject, int32_t verb, Money amount = Money()) {
    return {.Kind = LineKind::Condition, .Verb = verb, .Amount = amount, .Subject = subject};
}
ScriptLine Action(int32_t verb, int32_t target, Money amount = Money(), int32_t subject = 0) {
    return {.Kind = LineKind::Action, .Verb = verb, .Amount = amount, .Subject = subject, .Target = target};
}

// Twenty lines that keep a layout on the table: the Pass Line with full odds, two Come bets, the
// inside Place bets pressed after each hit, a Field bet after every 7, and a stop-loss.
std::vector<ScriptLine> LayoutScript() {
    return {
        Start(LineKind::While), Condition(9999, 0),        Start(LineKind::Then),
        Action(91, 0, -(1_m)),  Start(LineKind::While),    Condition(1301, 0),
        Start(LineKind::Then),  Action(10, 43, 10_m),      Start(LineKind::While),
        Condition(1309, 0),     Start(LineKind::AndWhile), Condition(1205, 25, 2_m),
        Start(LineKind::Then),  Action(10, 45, 10_m),  // Come bets
        Start(LineKind::When),  Condition(1107, 1),        Start(LineKind::Then),
        Action(20, 1007, 6_m),  // press
        Start(LineKind::While), Condition(1207, 11),       Start(LineKind::Then),
        Action(10, 1007, 12_m),
    };
}

struct Table {
    NullPorts ports;
    Game game{ports.Ports(), GamePaths{}};
    uint32_t seed = 12345;

    Table() {
        GameState& s = game.State;
        s.Roll.HyperDriveOn = true;
        s.Roll.KeepRolling = true;
        s.Bets.BetAmount[bet::Bankroll] = 1'000'000_m;
        s.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::Manual;
        s.AutoPlay.WinningBetsHandling = 2;
        s.AutoPlay.LosingBetsHandling = 1;
        s.Script.AutoBetActive = true;
        s.Script.Store.Lines = LayoutScript();
    }

    int32_t Die() {
        // A fixed sequence of fair-looking dice, so that every run plays the same game.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 16) % 6) + 1;
    }

    // The steps of a roll this benchmark needs, until the roll procedure takes its place.
    void Roll() {
        GameState& s = game.State;
        const int32_t previousPoint = s.Roll.Point;
        s.Roll.PointBeforePrevious = s.Roll.PreviousPoint;
        s.Roll.PreviousPoint = previousPoint;
        s.Bets.BetAmountAtRoll = s.Bets.BetAmount;
        BeginRollStatistics(s.Stats);
        PrepareSettlement(game);
        const int32_t die1 = Die();
        const int32_t die2 = Die();
        s.Dice.Die1 = die1;
        s.Dice.Die2 = die2;
        const int32_t total = die1 + die2;
        s.Roll.DiceTotal = total;
        ApplyPointLogic(s.Roll.Point, previousPoint, total, s.Counters.ShooterCounter);
        CountRoll(s.Counters, die1, die2, previousPoint);
        const SettleRoll roll{die1, die2, previousPoint};
        const RollSteps& steps = RollDecisions(die1, die2, previousPoint, s.Settings.BarNumber);
        for (int32_t i = 0; i < steps.Count; ++i) {
            const RollStep& step = steps.Steps[static_cast<size_t>(i)];
            if (step.Kind == RollStepKind::Settle)
                SettleBet(game, static_cast<Decision>(step.Decision), step.Bet, roll);
            else if (step.Kind == RollStepKind::Move)
                MoveBetToNumber(game, step.Bet, step.ToBet);
        }
        if (s.Roll.Point != 0)
            SetLineOddsPayoffs(s.Payoffs, s.Roll.Point);
        ResetBetWorkingStates(s.Bets, s.Roll.Point, total);
    }

    void Pass() {
        RunAutoBet(game);
        GameState& s = game.State;
        s.Counters.RollsSince[0] = s.Counters.RollCount[0];
        TakeAutoBetBeforeCopies(s);
    }
};

// S4: a roll with its settlement and the script's pass, in Hyper-Drive; the time is per roll.
void BM_S4ScriptManagedLayout(benchmark::State& state) {
    Table table;
    for (auto _ : state) {
        table.Roll();
        table.Pass();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rolls/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_S4ScriptManagedLayout);

// The script's pass alone, on a table that stands still.
void BM_AutoBetPass(benchmark::State& state) {
    Table table;
    for (int i = 0; i < 50; ++i) {
        table.Roll();
        table.Pass();
    }
    for (auto _ : state)
        table.Pass();
    state.counters["passes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoBetPass);

}  // namespace
