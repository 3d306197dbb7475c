#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "autobet/interpreter.h"
#include "bench_games.h"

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

// A game whose layout the script manages, seeded so every run plays the same dice.
std::unique_ptr<bench::BenchGame> ScriptedGame() {
    auto bench = std::make_unique<bench::BenchGame>();
    GameState& s = bench->Game.State;
    s.Settings.NoticeFlags = 0;
    s.Bets.BetAmount[bet::Bankroll] = 1'000'000_m;
    s.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::Manual;
    s.AutoPlay.WinningBetsHandling = 2;
    s.AutoPlay.LosingBetsHandling = 1;
    s.Script.AutoBetActive = true;
    s.Script.Store.Lines = LayoutScript();
    s.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(s.Dice, s.Settings, 12345);
    return bench;
}

// S4: Hyper-Drive rolls with the script's pass after each; items are rolls.
void BM_S4ScriptManagedLayout(benchmark::State& state) {
    constexpr int32_t RollsPerRun = 50'000;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = ScriptedGame();
        state.ResumeTiming();
        bench::PlayHyperDrive(game->Game, RollsPerRun);
    }
    state.SetItemsProcessed(state.iterations() * RollsPerRun);
}
BENCHMARK(BM_S4ScriptManagedLayout)->Unit(benchmark::kMillisecond);

// The script's pass alone, on a table that stands still.
void BM_AutoBetPass(benchmark::State& state) {
    auto game = ScriptedGame();
    bench::PlayHyperDrive(game->Game, 50);
    game->Game.State.Roll.HyperDriveOn = true;  // no pacing between passes
    for (auto _ : state)
        RunAutoBet(game->Game);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoBetPass);

}  // namespace
