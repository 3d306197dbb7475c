#pragma once

#include "autobet/conditions.h"
#include "vocab/game_state.h"

namespace rv {

// The conditions on the progress of the game that scripts ask on nearly every pass, judged by these
// functions alone: the interpreter reaches them through EvaluateCondition, the compiled script calls
// them directly.

// 9999: the initialisation pass, a new game's pass, a hot-key run.
inline ConditionResult InitializingAutoBetCondition(const GameState& state) {
    const bool value = state.Script.Store.AutoBetsChanged || state.Script.TempAutoBetFileOn;
    return {value, value};
}

// 1301: no point is on; it has just occurred when the game has not begun or a point was just decided.
inline ConditionResult NextRollIsComeOutCondition(const GameState& state) {
    return {state.Roll.Point == 0, state.Counters.RollCount[0] == 0 || state.Roll.PreviousPoint > 0};
}

// 1309: a point is on; it has just occurred when the point was just established.
inline ConditionResult NextRollIsNotComeOutCondition(const GameState& state) {
    return {state.Roll.Point != 0, state.Roll.PreviousPoint == 0};
}

}  // namespace rv
