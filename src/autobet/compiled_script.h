#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "autobet/bet_conditions.h"
#include "autobet/conditions.h"
#include "autobet/progress_conditions.h"
#include "autobet/resolved_action.h"
#include "vocab/script_store.h"

namespace rv {

class Game;

// How a compiled condition line is judged. Every form gives what EvaluateCondition gives for the line;
// the forms differ only in what was worked out before the pass.
enum class ConditionForm : uint8_t {
    // A subject that follows the game (the shooter's point, a chip stack by reference or by a number
    // outside the stacks): judged from the line on every pass.
    AsWritten,
    // A subject that names no bet: the progress of the game, dice numbers, flags, the last answer.
    NoBet,
    // A bet, the bankroll or a chip stack, or a group of them taken as any, all or total.
    Bets,
    // The forms below are judged by the one function that holds their rule, without the general
    // dispatch: the initialisation pass (9999), the next roll is (not) a come-out (1301, 1309), a
    // group taken as a total judged by its amounts alone (IsGroupAmountsVerb), and an any or all group
    // that has won or lost on this roll (IsGroupRunChange).
    Initializing,
    NextRollIsComeOut,
    NextRollIsNotComeOut,
    GroupAmounts,
    GroupRunChange,
};

struct CompiledCondition {
    ConditionForm Form = ConditionForm::AsWritten;
    // The verbs 17..22 compare with the value of the line's compare item, read as the line runs.
    bool ComparesWithItem = false;
    // The bets of the Bets, GroupAmounts and GroupRunChange forms.
    ItemRange Subject;
};

// One line of the script with what its kind needs resolved. Line n of the script is Lines[n - 1].
struct CompiledLine {
    ScriptLine Line;
    CompiledCondition Condition;
    ResolvedAction Action;
    // Go to and Gosub: the first label line from the top whose name matches the line's, ignoring case
    // and outer blanks; NoLabel when no line matches. 0 when the label is blank: no jump is made.
    int32_t LabelLine = 0;
};

inline constexpr int32_t NoLabel = -1;

// The script worked out once from the lines of one revision of the store, for the passes that show no
// steps. What it resolves depends on the lines alone: bet groups are fixed, and whatever follows the
// game (the point, chip-stack values, flags, settings) is read as each line runs.
struct CompiledScript {
    CompiledScript() = default;
    // The steps point into the lines: a copy would point into the original's.
    CompiledScript(const CompiledScript&) = delete;
    CompiledScript& operator=(const CompiledScript&) = delete;
    CompiledScript(CompiledScript&&) = default;

    uint64_t Revision = 0;
    std::vector<CompiledLine> Lines;
    // The lines a pass acts on while no jump is pending, in order: all but comments and labels.
    struct Step {
        const CompiledLine* Line;
        int32_t Number;
        LineKind Kind;
        // A simple statement's start, the pass takes it whole with its then-line: a When or While step
        // of a straight script followed by condition steps (and, after While, and-while steps) and a
        // then-step. The number of steps between the start and the then-step; 0 for every other step.
        int32_t SimpleSteps = 0;
        // A simple statement's start: the number of action steps right after its then-step, which a
        // false statement passes over at once.
        int32_t ActionsAfter = 0;
    };
    std::vector<Step> Steps;
    // For each line number 0..the count of lines, the index of the first step after that line: where
    // a pass goes on after a jump.
    std::vector<int32_t> StepAfterLine;
    // No line jumps (Go to, Gosub, Return) and fewer lines than a pass visits between two processings
    // of pending window events: a pass visits each line once and processes no events.
    bool Straight = true;
    // A straight script whose steps are all simple statements, each followed by its actions: a pass
    // judges each statement and runs its actions when it holds, with no block state between them.
    bool SimpleStatementsOnly = false;
};

CompiledScript CompileScript(const ScriptStore& store);

// The compiled script of the game's current lines: compiled again when the lines were edited since
// (the store's revision differs), kept otherwise. The one place that decides when to compile. A pass
// holds on to the script it runs, whatever the lines become meanwhile.
std::shared_ptr<const CompiledScript> CompiledScriptOf(Game& game);

// What EvaluateCondition gives for the compiled line, of the forms AsWritten, NoBet and Bets.
ConditionResult EvaluateGeneralCompiledCondition(const GameState& state, const CompiledLine& line,
                                                 const ConditionContext& context);

// What EvaluateCondition gives for the compiled line. The forms that name their rule are judged here,
// in the pass's own loop, without a call.
inline ConditionResult EvaluateCompiledCondition(const GameState& state, const CompiledLine& line,
                                                 const ConditionContext& context) {
    switch (line.Condition.Form) {
        case ConditionForm::Initializing:
            return InitializingAutoBetCondition(state);
        case ConditionForm::NextRollIsComeOut:
            return NextRollIsComeOutCondition(state);
        case ConditionForm::NextRollIsNotComeOut:
            return NextRollIsNotComeOutCondition(state);
        case ConditionForm::GroupAmounts:
            return GroupAmountsCondition(state, line.Condition.Subject, line.Line.Verb, line.Line.Amount);
        case ConditionForm::GroupRunChange:
            return GroupRunChangeCondition(state, line.Condition.Subject,
                                           line.Line.Verb == static_cast<int32_t>(phrases::WhatCode::HasWon));
        case ConditionForm::Bets:
            if (!line.Condition.ComparesWithItem)
                return EvaluateBetConditionOn(state, line.Line, line.Line.Amount, context,
                                              line.Condition.Subject);
            break;
        case ConditionForm::AsWritten:
        case ConditionForm::NoBet:
            break;
    }
    return EvaluateGeneralCompiledCondition(state, line, context);
}

}  // namespace rv
