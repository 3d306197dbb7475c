#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

struct GameState;
struct ScriptLine;

// What a condition line needs of the running pass besides the game.
struct ConditionContext {
    // The block was opened by a while form (While, and while, or while, xor while): some scans of
    // bets stop at the first true bet with money on it.
    bool WhileBlock = false;
    // The answer of the last box shown during this pass (1 OK, 6 Yes, 7 No); 1 when none was shown.
    int32_t LastAnswer = 1;
};

// A condition's two answers: whether it holds now, and whether it has just now occurred (became true
// with the roll just played). When blocks need one line of the second kind.
struct ConditionResult {
    bool True = false;
    bool JustOccurred = false;
    bool operator==(const ConditionResult&) const = default;
};

// Judges one condition line against the game. A subject and verb pair no rule covers is false. An
// index that leaves its table (a dice number outside 0..90, a won or lost verb on a chip stack, a
// chip-stack number outside 0..99) throws TrappedError(SubscriptOutOfRange), which ends the pass.
ConditionResult EvaluateCondition(const GameState& state, const ScriptLine& line,
                                  const ConditionContext& context);

// EvaluateCondition for a subject that IsBetConditionSubject refuses (the progress of the game, dice
// numbers, flags, the last answer), with the amount already prepared.
ConditionResult EvaluateOtherCondition(const GameState& state, const ScriptLine& line, Money amount,
                                       const ConditionContext& context);

// The comparisons of the verbs 11..16 (with the line's amount) and 17..22 (with a compare item):
// =, <>, >, <=, <, >=. Any other verb compares false.
bool CompareByWhatCode(Money value, int32_t whatCode, Money amount);
bool CompareByWhatCode(double value, int32_t whatCode, double amount);

// The value of a condition's compare item for the subjects that are not scanned bet by bet (counts,
// hours, the available bankroll): a bet, a bankroll figure, a chip stack, a shooter's-point bet, or
// the total of a group in the condition list's own numbering (1001..1008, 1101..1108, 1201..1208 and
// the chip stacks 1020, 1120, 1220 all give their group's total).
Money CompareItemValue(const GameState& state, int32_t code, int32_t number);

}  // namespace rv
