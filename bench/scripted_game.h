#pragma once

// S4's game: a layout kept on the table by a 20-line Auto-Bet script in place of the harness, on
// seeded dice. The benchmark times it; the allocation test checks its rolls allocate nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "bench_games.h"
#include "commands/interpreter.h"

namespace rv::bench {

inline ScriptLine Start(LineKind kind) {
    return {.Kind = kind};
}
inline ScriptLine Condition(int32_t subject, int32_t verb, Money amount = Money()) {
    return {.Kind = LineKind::Condition, .Verb = verb, .Amount = amount, .Subject = subject};
}
inline ScriptLine Action(int32_t verb, int32_t target, Money amount = Money(), int32_t subject = 0) {
    return {.Kind = LineKind::Action, .Verb = verb, .Amount = amount, .Subject = subject, .Target = target};
}

// Twenty lines that keep a layout on the table: the Pass Line and two Come bets with full odds, and
// the Place bets pressed after each hit and put back at $12 once they are all gone.
inline std::vector<ScriptLine> LayoutScript() {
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

inline constexpr Money ScriptedBankroll = 1'000'000_m;

// A game whose layout the script manages, seeded so every run plays the same dice.
inline std::unique_ptr<BenchGame> ScriptedGame() {
    auto bench = std::make_unique<BenchGame>();
    GameState& s = bench->Game.State;
    s.Settings.NoticeFlags = 0;
    s.Bets.BetAmount.Set(bet::Bankroll, ScriptedBankroll);
    s.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::Manual;
    s.AutoPlay.WinningBetsHandling = 2;
    s.AutoPlay.LosingBetsHandling = 1;
    s.Script.AutoBetActive = true;
    s.Script.Store.Lines = LayoutScript();
    s.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(s.Dice, s.Settings, 12345);
    return bench;
}

}  // namespace rv::bench
