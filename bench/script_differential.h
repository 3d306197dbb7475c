#pragma once

// The compiled Auto-Bet script against the interpreter: two games play the same seeded dice with the
// same script, one running its passes compiled (as Hyper-Drive does), the other line by line as
// written (Show Steps on, which Hyper-Drive runs through the interpreter and shows nothing of). After
// every roll and its pass the two whole game states must be equal. The test suite runs a few thousand
// rolls of each script; the benchmark BM_CompiledScriptDifferential runs a million.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_games.h"
#include "commands/interpreter.h"
#include "scripted_game.h"

namespace rv::bench {

inline ScriptLine Named(ScriptLine line, std::string name) {
    line.Name = std::move(name);
    return line;
}
inline ScriptLine LabelLine(std::string name) {
    return {.Kind = LineKind::Label, .Name = std::move(name)};
}
inline ScriptLine CommentLine() {
    return {.Kind = LineKind::Comment, .Name = "a comment"};
}
inline ScriptLine OnStack(ScriptLine line, int32_t stack) {
    line.TargetNumber = stack;
    return line;
}
inline ScriptLine ComparedWith(ScriptLine line, int32_t item, int32_t number = 0) {
    line.Target = item;
    line.TargetNumber = number;
    return line;
}

struct DifferentialScript {
    const char* Name;
    std::vector<ScriptLine> Lines;
};

// The scripts both ways of running a pass are held to: the strategies the tests play, and scripts
// that reach every kind of line, jumps, flags, chip stacks, runs, groups, dice counts and the
// shooter's point.
inline std::vector<DifferentialScript> DifferentialScripts() {
    using K = LineKind;
    constexpr int32_t PassLine = 43;
    constexpr int32_t ComeBet = 45;
    constexpr int32_t Stack = 1600;
    std::vector<DifferentialScript> scripts;
    scripts.push_back({"layout", LayoutScript()});
    scripts.push_back(
        {"martingale",
         {Start(K::When), Condition(PassLine, 3), Start(K::Then), OnStack(Action(40, Stack, 2_m), 0),
          Start(K::When), Condition(PassLine, 1), Start(K::Then), OnStack(Action(10, Stack, 10_m), 0),
          Start(K::While), Condition(1301, 0), Start(K::Then), Action(11, PassLine, 100_m, Stack)}});
    scripts.push_back({"place press",
                       {Start(K::When), Condition(33, 1), Start(K::Then), Action(20, 33, 6_m), Start(K::When),
                        Condition(34, 1), Start(K::Then), Action(20, 34, 6_m), Start(K::While),
                        Condition(1207, 11), Start(K::Then), Action(10, 33, 12_m), Action(10, 34, 12_m)}});
    scripts.push_back(
        {"three-point molly",
         {Start(K::DoThis), Action(91, 0, -(1_m)), Start(K::While), Condition(1301, 0), Start(K::Then),
          Action(10, PassLine, 10_m), Start(K::While), Condition(1309, 0), Start(K::AndWhile),
          Condition(1205, 25, 2_m), Start(K::Then), Action(10, ComeBet, 10_m)}});
    // The examples of the help page "auto-bet-examples.html".
    const auto comeOutPassLine = [&](std::vector<ScriptLine>& lines, K start) {
        lines.insert(lines.end(),
                     {Start(start), Condition(1301, 0), Start(K::Then), Action(10, PassLine, 10_m)});
    };
    scripts.push_back({"help: When Pass Line", {}});
    comeOutPassLine(scripts.back().Lines, K::When);
    scripts.push_back(
        {"help: While Pass Line with odds",
         {Start(K::When), Condition(9999, 0), Start(K::Then), Action(90, 1), Action(91, 0, -(1_m))}});
    comeOutPassLine(scripts.back().Lines, K::While);
    scripts.push_back({"help: press Place 6 and 8",
                       {Start(K::When),  Condition(9999, 0), Start(K::Then), Action(90, 2),
                        Start(K::When),  Condition(33, 1),   Start(K::Then), Action(20, 33, 6_m),
                        Start(K::When),  Condition(34, 1),   Start(K::Then), Action(20, 34, 6_m),
                        Start(K::While), Condition(33, 11),  Start(K::Then), Action(10, 33, 12_m),
                        Start(K::While), Condition(34, 11),  Start(K::Then), Action(10, 34, 12_m)}});
    scripts.push_back(
        {"help: double after a loss",
         {Start(K::When), Condition(9999, 0), Start(K::Then), OnStack(Action(10, Stack, 10_m), 0),
          Action(90, 1), Start(K::When), Condition(PassLine, 3), Start(K::Then),
          OnStack(Action(40, Stack, 2_m), 0), Start(K::When), Condition(PassLine, 1), Start(K::Then),
          OnStack(Action(10, Stack, 10_m), 0), Start(K::While), Condition(1301, 0), Start(K::Then),
          Action(11, PassLine, 100_m, Stack)}});
    scripts.push_back({"jumps and flags",
                       {CommentLine(),
                        Start(K::While),
                        Condition(9999, 0),
                        Start(K::Then),
                        Named(Action(77, 0, Money()), "won"),
                        Start(K::While),
                        Condition(1301, 0),
                        Start(K::Then),
                        Action(10, PassLine, 10_m),
                        Start(K::When),
                        Condition(PassLine, 1),
                        Start(K::OrWhen),
                        Condition(ComeBet, 1),
                        Start(K::Then),
                        Named(Action(77, 0, -(1_m)), "won"),
                        Named(Action(76, 0), " Press "),
                        Start(K::Else),
                        Named(Action(77, 0, Money()), "won"),
                        Start(K::When),
                        Named(Condition(1500, 0, -(1_m)), "won"),
                        Start(K::XorWhen),
                        Condition(1313, 0),
                        Start(K::AndWhile),
                        Condition(1410, 13, 100_m),
                        Start(K::Then),
                        OnStack(Action(20, Stack, 1_m), 0),
                        Start(K::While),
                        Condition(1501, 0, -(1_m)),
                        Start(K::OrWhile),
                        Condition(1503, 24, 0_m),
                        Start(K::Then),
                        OnStack(Action(20, Stack, 1_m), 5),
                        Start(K::DoThis),
                        Named(Action(117, 0), "END"),
                        OnStack(Action(20, Stack, 1_m), 6),
                        LabelLine("press"),
                        CommentLine(),
                        Action(20, 1803, 5_m),
                        Named(Action(86, 0), ""),
                        LabelLine("end"),
                        Named(Action(76, 0), "nowhere"),
                        Named(Action(86, 0), ""),
                        Named(Action(86, 0), "")}});
    scripts.push_back({"stacks, runs and groups",
                       {Start(K::While),
                        Condition(1600, 13, 3_m),
                        Start(K::AndWhile),
                        Condition(1220, 15, 1000_m),
                        Start(K::Then),
                        OnStack(Action(40, Stack, 2_m), 1),
                        Start(K::Else),
                        OnStack(Action(20, Stack, 1_m), 1),
                        Start(K::DoThis),
                        OnStack(Action(23, Stack, Money(), PassLine), 2),
                        OnStack(Action(23, Stack, Money(), ComeBet), 2),
                        OnStack(Action(27, Stack, Money(), PassLine), 3),
                        OnStack(Action(27, Stack, Money(), 1400), 3),
                        OnStack(Action(50, Stack, 3_m), 1),
                        Start(K::While),
                        Condition(2007, 9, 3_m),
                        Start(K::OrWhile),
                        Condition(2011, 5, 2_m),
                        Start(K::Then),
                        Action(74, 2007),
                        Start(K::While),
                        Condition(1107, 11),
                        Start(K::Then),
                        Action(10, 1007, 12_m),
                        Start(K::When),
                        Condition(1007, 1),
                        Start(K::Then),
                        Action(20, 1007, 6_m),
                        Start(K::While),
                        ComparedWith(Condition(1005, 19), PassLine),
                        Start(K::OrWhile),
                        ComparedWith(Condition(1205, 17), 1207),
                        Start(K::Then),
                        Action(30, ComeBet, 1_m),
                        Start(K::While),
                        Condition(1303, 31),
                        Start(K::AndWhen),
                        Condition(1803, 15, 50_m),
                        Start(K::Then),
                        Action(20, 1803, 10_m),
                        Start(K::While),
                        Condition(1309, 0),
                        Start(K::AndWhile),
                        Condition(1205, 25, 2_m),
                        Start(K::Then),
                        Action(10, ComeBet, 10_m),
                        Start(K::While),
                        Condition(1601, 13, 0_m),
                        Start(K::Then),
                        OnStack(Action(20, 1601, 1_m), 0),
                        Start(K::When),
                        Condition(1400, 15, 999'000_m),
                        Start(K::Then),
                        Action(95, 0, 500_m)}});
    // Each of the six comparisons with an item (verbs 17 to 22), on the layout's bets: a bet with a bet,
    // a total group with a total group, an any group with a bet, an all group whose first bet is often
    // empty with a bet, the bankroll with its average, and the available bankroll (a subject that is
    // not scanned, which takes the item's value as its amount) with the average. Each marks a chip
    // stack of its own while it holds, so that a comparison the compiled pass answered otherwise shows
    // in the game.
    constexpr int32_t Place6 = 33;
    constexpr int32_t Place8 = 34;
    scripts.push_back({"item comparisons", LayoutScript()});
    for (int32_t verb = 17; verb <= 22; ++verb) {
        const int32_t stack = 6 * (verb - 17);
        const auto marks = [&](int32_t offset) { return OnStack(Action(20, Stack, 1_m), stack + offset); };
        scripts.back().Lines.insert(
            scripts.back().Lines.end(),
            {Start(K::While), ComparedWith(Condition(Place6, verb), Place8), Start(K::Then), marks(0),
             Start(K::While), ComparedWith(Condition(1207, verb), 1205),     Start(K::Then), marks(1),
             Start(K::When),  ComparedWith(Condition(1007, verb), PassLine), Start(K::Then), marks(2),
             Start(K::While), ComparedWith(Condition(1105, verb), ComeBet),  Start(K::Then), marks(3),
             Start(K::While), ComparedWith(Condition(1400, verb), 1401, 10), Start(K::Then), marks(4),
             Start(K::While), ComparedWith(Condition(1410, verb), 1401, 10), Start(K::Then), marks(5)});
    }
    // Simple statements in every form the compiled pass takes whole: while statements with and-while
    // lines, when statements (the block rules decide their and-while lines), the progress conditions,
    // group totals and counts by every verb, and any and all groups that won or lost on this roll. The
    // first script is made of simple statements only; the second adds an else and a do-this block,
    // which the pass takes line by line.
    const std::vector<ScriptLine> simpleStatements = {
        Start(K::While),
        Condition(1220, 16, 0_m),
        Start(K::Then),
        Action(91, 0, -(1_m)),
        Start(K::When),
        Condition(9999, 0),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 7),
        Start(K::When),
        Condition(1301, 0),
        Start(K::Then),
        Action(10, PassLine, 10_m),
        Start(K::While),
        Condition(1309, 0),
        Start(K::AndWhile),
        Condition(1205, 25, 2_m),
        Start(K::AndWhile),
        Condition(1207, 16, 0_m),
        Start(K::Then),
        Action(10, ComeBet, 10_m),
        Start(K::When),
        Condition(1309, 0),
        Start(K::AndWhile),
        Condition(1206, 13, 0_m),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 0),
        Start(K::While),
        Condition(1207, 11, 0_m),
        Start(K::Then),
        Action(10, 1007, 12_m),
        Start(K::When),
        Condition(1207, 13, 60_m),
        Start(K::Then),
        Action(30, 1007, 6_m),
        Action(20, 1803, 5_m),
        Start(K::While),
        Condition(1207, 14, 66_m),
        Start(K::AndWhile),
        Condition(1205, 24, 1_m),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 1),
        Start(K::When),
        Condition(1201, 13, 100_m),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 2),
        Start(K::While),
        Condition(1206, 12, 0_m),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 3),
        Start(K::When),
        Condition(1205, 25, 2_m),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 4),
        Start(K::While),
        Condition(1220, 13, 10_m),
        Start(K::AndWhile),
        Condition(1208, 11, 0_m),
        Start(K::AndWhile),
        Condition(1203, 16, 0_m),
        Start(K::AndWhile),
        Condition(1204, 14, 0_m),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 5),
        Start(K::When),
        Condition(1310, 0),
        Start(K::AndWhen),
        Condition(1202, 11, 0_m),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 6),
        Start(K::While),
        Condition(1005, 3),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 11),
        Start(K::When),
        Condition(1107, 3),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 12),
        Start(K::While),
        Condition(1007, 1),
        Start(K::AndWhile),
        Condition(1101, 3),
        Start(K::Then),
        OnStack(Action(20, Stack, 1_m), 13),
    };
    scripts.push_back({"simple statements", simpleStatements});
    scripts.push_back({"simple statements among others", simpleStatements});
    scripts.back().Lines.insert(
        scripts.back().Lines.end(),
        {Start(K::Else), OnStack(Action(20, Stack, 1_m), 10), Start(K::DoThis),
         OnStack(Action(20, Stack, 1_m), 8), Start(K::While), Condition(1301, 0), Start(K::AndWhile),
         Condition(1205, 23, 0_m), Start(K::Then), OnStack(Action(20, Stack, 1_m), 9)});
    // Every chip stack raised by a large amount on each pass: their total grows past the amounts whose
    // sums need no overflow test, and at last out of range, which ends each pass with the overflow error.
    constexpr int32_t AllStacks = 1602;
    scripts.push_back({"growing chip stacks",
                       {Start(K::While), Condition(1220, 16, 0_m), Start(K::Then),
                        Action(20, AllStacks, Money::FromUnits(int64_t{1} << 50)), Start(K::While),
                        Condition(1220, 13, 0_m), Start(K::AndWhile), Condition(1220, 24, 1_m),
                        Start(K::Then), OnStack(Action(20, Stack, 1_m), 2)}});
    return scripts;
}

// Two games on the same seeded dice with the same script, one passing compiled, the other as written.
class ScriptDifferential {
public:
    ScriptDifferential(const std::vector<ScriptLine>& lines, int32_t seed)
        : m_compiled(ScriptedGame()), m_interpreted(ScriptedGame()) {
        for (BenchGame* bench : {m_compiled.get(), m_interpreted.get()}) {
            GameState& s = bench->Game.State;
            s.Script.Store.Lines = lines;
            MarkScriptLinesEdited(s.Script.Store);
            SeedGenerator(s.Dice, s.Settings, seed);
        }
        m_interpreted->Game.State.Script.ShowStepsOn = true;
    }

    // One Hyper-Drive roll, with its pass, in each game; true when the games are still alike.
    bool RollBoth() {
        PlayHyperDrive(m_compiled->Game, 1);
        PlayHyperDrive(m_interpreted->Game, 1);
        GameState& interpreted = m_interpreted->Game.State;
        interpreted.Script.ShowStepsOn = false;
        const bool same =
            interpreted == m_compiled->Game.State &&
            m_interpreted->Game.Session.Errors.LastErrorText == m_compiled->Game.Session.Errors.LastErrorText;
        interpreted.Script.ShowStepsOn = true;
        return same;
    }

    const GameState& Compiled() const { return m_compiled->Game.State; }

private:
    std::unique_ptr<BenchGame> m_compiled;
    std::unique_ptr<BenchGame> m_interpreted;
};

// Plays `rolls` rolls of the script both ways; the number of the first roll after which the games
// differ, or 0 when they never do.
inline int64_t FirstDifferingRoll(const std::vector<ScriptLine>& lines, int32_t seed, int64_t rolls) {
    ScriptDifferential games(lines, seed);
    for (int64_t roll = 1; roll <= rolls; ++roll) {
        if (!games.RollBoth())
            return roll;
    }
    return 0;
}

}  // namespace rv::bench
