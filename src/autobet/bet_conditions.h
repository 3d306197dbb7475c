#pragma once

#include <cstdint>

#include "autobet/conditions.h"
#include "common/money.h"

namespace rv {

// The conditions on money on the table: bets, bet groups taken as any, all or their total, chip
// stacks, the bankroll and average bankroll, and the bets on the shooter's point. `amount` is the
// line's amount as the evaluation prepared it.

// The subjects judged bet by bet, or as a group total; false for any other code.
bool IsBetConditionSubject(int32_t conditionCode);

ConditionResult EvaluateBetCondition(const GameState& state, const ScriptLine& line, Money amount,
                                     const ConditionContext& context);

}  // namespace rv
