#pragma once

#include <string>
#include <utility>

#include "bets/bets_test_support.h"
#include "commands/interpreter.h"
#include "common/money.h"
#include "vocab/script_store.h"

namespace rv::testing {

// Codes the tests write scripts with.
inline constexpr int32_t FlagSubject = 1500;
inline constexpr int32_t AddDollars = 20;
inline constexpr int32_t BetDollars = 10;
inline constexpr int32_t ChipStackTarget = 1600;

// A game on recording ports with a script built line by line.
struct ScriptGame : BetsTestGame {
    ScriptStore& Store() { return Game.State.Script.Store; }

    ScriptGame& Line(ScriptLine line) {
        if (line.DisplayText.empty())
            line.DisplayText = "line " + std::to_string(Store().ScriptLineCount() + 1);
        Store().Lines.push_back(std::move(line));
        MarkScriptLinesEdited(Store());
        return *this;
    }
    ScriptGame& Start(LineKind kind) { return Line({.Kind = kind}); }
    ScriptGame& Condition(int32_t subject, int32_t verb, Money amount = Money(), int32_t target = 0,
                          int32_t targetNumber = 0, int32_t subjectNumber = 0, std::string name = {}) {
        return Line({.Kind = LineKind::Condition,
                     .Verb = verb,
                     .Name = std::move(name),
                     .Amount = amount,
                     .Subject = subject,
                     .SubjectNumber = subjectNumber,
                     .Target = target,
                     .TargetNumber = targetNumber});
    }
    ScriptGame& Action(int32_t verb, int32_t target = 0, Money amount = Money(), int32_t subject = 0,
                       int32_t subjectNumber = 0, std::string name = {}, int32_t targetNumber = 0) {
        return Line({.Kind = LineKind::Action,
                     .Verb = verb,
                     .Name = std::move(name),
                     .Amount = amount,
                     .Subject = subject,
                     .SubjectNumber = subjectNumber,
                     .Target = target,
                     .TargetNumber = targetNumber});
    }
    ScriptGame& Label(std::string name) { return Line({.Kind = LineKind::Label, .Name = std::move(name)}); }
    ScriptGame& Comment() { return Line({.Kind = LineKind::Comment}); }

    // A flag condition that holds when `value` is what the flag holds: "Flag <name> is True".
    ScriptGame& FlagIs(const std::string& name, bool value = true) {
        return Condition(FlagSubject, 0, value ? -(1_m) : Money(), 0, 0, 0, name);
    }
    // An action that adds `amount` (1 unless given) to chip stack n, so that the tests can see which
    // actions ran. An overload, not a default argument: Clang 14 cannot take a money literal there.
    ScriptGame& Mark(int32_t stack, Money amount) {
        return Action(AddDollars, ChipStackTarget, amount, 0, 0, {}, stack);
    }
    ScriptGame& Mark(int32_t stack) { return Mark(stack, 1_m); }

    // A flag with its value now and after the previous roll's pass.
    void SetFlag(const std::string& name, bool value, bool previous) {
        AddAutoBetFlag(Store(), name);
        for (AutoBetFlag& flag : Store().FlagTable) {
            if (flag.Name == name) {
                flag.Value = value;
                flag.PreviousValue = previous;
            }
        }
    }
    // Condition states by shorthand: "true, just now occurred", "true, not new", "false".
    enum class Cond { New, Old, False };
    void SetCondition(const std::string& name, Cond state) {
        SetFlag(name, state != Cond::False, state != Cond::New);
    }

    Money Stack(int32_t n) const { return Game.State.Bets.BetAmount[static_cast<size_t>(100 + n)]; }
    void Run() { RunAutoBet(Game); }
};

}  // namespace rv::testing
