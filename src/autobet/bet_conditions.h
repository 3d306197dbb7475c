#pragma once

#include <cstdint>
#include <optional>

#include "autobet/conditions.h"
#include "autobet/phrases/condition_phrases.h"
#include "autobet/phrases/verb_phrases.h"
#include "common/money.h"

namespace rv {

// The conditions on money on the table: bets, bet groups taken as any, all or their total, chip
// stacks, the bankroll and average bankroll, and the bets on the shooter's point. `amount` is the
// line's amount as the evaluation prepared it.

// The bet numbers a subject or compare item covers and how they are taken.
struct ItemRange {
    int32_t Code = 0;
    phrases::BetQuantifier Quantifier = phrases::BetQuantifier::Single;
    int32_t First = 0;
    int32_t Last = 0;
    int32_t Rolls = 0;  // the average bankroll's number of rolls

    bool Contains(int32_t element) const { return element >= First && element <= Last; }
    // Any and all groups are the codes 1000..1199; everything else counts as a single item.
    bool IsGroup() const { return Code >= 1000 && Code <= 1199; }
};

// The subjects judged bet by bet, or as a group total; false for any other code.
bool IsBetConditionSubject(int32_t conditionCode);

ConditionResult EvaluateBetCondition(const GameState& state, const ScriptLine& line, Money amount,
                                     const ConditionContext& context);

// The subject of a bet condition resolved once for every pass: empty when the bets it names follow the
// game (the shooter's point, a chip stack named by another's value) or when its chip-stack number is
// outside the stacks, an error that the line raises as it runs.
std::optional<ItemRange> FixedBetSubject(int32_t conditionCode, int32_t number);

// EvaluateBetCondition with the subject already resolved.
ConditionResult EvaluateBetConditionOn(const GameState& state, const ScriptLine& line, Money amount,
                                       const ConditionContext& context, const ItemRange& subject);

// The verbs by which a group taken as a total is judged from its amounts alone: its total compared with
// the amount (11..16) or the number of its bets holding money (23..25).
constexpr bool IsGroupAmountsVerb(int32_t verb) {
    return phrases::ComparesWithAmount(verb) || phrases::CountsBetsWithMoney(verb);
}

// A group taken as a total (a Total subject) judged by such a verb.
ConditionResult GroupAmountsCondition(const GameState& state, const ItemRange& group, int32_t verb,
                                      Money amount);

// An any or all group of bets judged by "has won" or "has lost" with no count (on this roll): every
// bet of the group either did so on this roll or not, and the line has just occurred whenever it holds.
// Such a line is judged from the bets' runs alone.
inline bool IsGroupRunChange(const ItemRange& subject, int32_t verb, Money amount) {
    const int32_t group = subject.Code % 100;
    return subject.IsGroup() && group >= 1 && group <= 8 &&
           (verb == static_cast<int32_t>(phrases::WhatCode::HasWon) ||
            verb == static_cast<int32_t>(phrases::WhatCode::HasLost)) &&
           amount.IsZero();
}

// What EvaluateBetConditionOn gives for a line IsGroupRunChange holds for; `won` for "has won".
ConditionResult GroupRunChangeCondition(const GameState& state, const ItemRange& group, bool won);

}  // namespace rv
