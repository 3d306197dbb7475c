/*
 * Judges one condition line of the script against the game state and returns two values: whether
 * the condition holds, and whether it has just now come about. EvaluateCondition first settles the
 * amount to compare with, then sends bet subjects to EvaluateBetCondition and the rest to
 * EvaluateOtherCondition, which picks the dice, flag or progress rules by the subject code.
 * Compiled scripts enter at CompareItemValue and EvaluateOtherCondition directly, so a rule moved
 * out of these into EvaluateCondition would be lost to them. The state is only read, so the answer
 * depends on the counters and previous values that the last roll left there.
 */
#include "autobet/conditions.h"

#include "autobet/bet_conditions.h"
#include "autobet/item_values.h"
#include "autobet/phrases/phrases.h"
#include "autobet/progress_conditions.h"
#include "common/message_box_request.h"
#include "common/trim_blanks.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

using phrases::ConditionCode;

// The value compared while negative bankroll amounts are allowed: more than any bankroll can hold
// (999,999,999,999,999 does not fit an amount; the largest amount serves the same end).
constexpr Money UnlimitedAvailableBankroll = Money::Max();

// Holds references, so it must not outlive the evaluation that builds it. Amount is the settled
// amount and can differ from Line.Amount when the verb compares with an item; the rules here must
// use Amount.
struct Inputs {
    const GameState& State;
    const ScriptLine& Line;
    Money Amount;

    int32_t Point() const { return State.Roll.Point; }
    int32_t PreviousPoint() const { return State.Roll.PreviousPoint; }
    int32_t Rolls() const { return State.Counters.RollCount[0]; }
    int32_t Slot(int32_t slot) const { return State.Counters.ShooterCounter[static_cast<size_t>(slot)]; }
    // The rv:: is needed: inside the struct the member's own name hides the free function.
    int32_t RollsSince(int32_t total) const { return rv::RollsSince(State.Counters, total); }
    bool Compare(int32_t count) const { return CompareByWhatCode(Money::Whole(count), Line.Verb, Amount); }
};

// For events that belong to a single roll: they are new whenever they are true.
ConditionResult Same(bool value) {
    return {value, value};
}

// A count compared with the amount; it has just now occurred when the comparison with one less does
// not hold (`onlyWhen` adds the condition the count's events need).
ConditionResult CountCondition(const Inputs& in, int32_t count, bool onlyWhen = true) {
    // With "more than 3", count 4 gives true and new, since 3 > 3 fails; count 5 gives true but
    // not new, since 4 > 3 held already. The second value does not depend on the first: count 2
    // gives false together with new.
    return {in.Compare(count), onlyWhen && !in.Compare(count - 1)};
}

// A count of the previous hand: it has just now occurred when a new hand has just begun.
ConditionResult LastHandCondition(const Inputs& in, int32_t count) {
    // The completed-hand test keeps the start of a game out, where the shooter has no rolls either
    // but there is no previous hand.
    return {in.Compare(count), in.Slot(ShooterRolls) == 0 && in.Slot(HandsCompleted) > 0};
}

// Point 0 means that no point is on and is in no set, so it is ruled out before its bit is asked
// for. A verb with an empty set matches no point.
bool InPointSet(int32_t whatCode, int32_t point) {
    return point > 0 && (phrases::PointSetOf(whatCode) & phrases::PointBit(point)) != 0;
}

// Works from the point after the last roll and the one before it. A come-out roll of 6 leaves
// point 6 and previous 0 (established); a later 6 leaves 0 and 6 (decided for), and a 7 instead
// leaves the same pair, so only the dice total tells for from against.
ConditionResult PointCondition(const Inputs& in, ConditionCode code) {
    const int32_t verb = in.Line.Verb;
    const int32_t point = in.Point();
    const int32_t previous = in.PreviousPoint();
    const int32_t total = in.State.Roll.DiceTotal;
    switch (code) {
        case ConditionCode::PointIsEstablishedOn:
            return {InPointSet(verb, point), previous == 0};
        case ConditionCode::PointIsNotEstablishedOn:
            // A point verb outside the list leaves the line false; only 31 reads "no point at all".
            if (phrases::PointSetOf(verb) == 0)
                return {false, false};
            // New when the point before the roll was in the set. With 6 in the set, losing point 6
            // gives true and new; establishing 8 on the next roll, if 8 is not in the set, gives
            // true but not new.
            return {!InPointSet(verb, point), InPointSet(verb, previous)};
        case ConditionCode::PointIsDecidedFor:
            // The first value asks for a previous point in the verb's set, the second for any
            // previous point.
            return {total != 7 && point == 0 && InPointSet(verb, previous),
                    total != 7 && point == 0 && previous > 0};
        case ConditionCode::PointIsDecidedAgainst:
            return {total == 7 && point == 0 && InPointSet(verb, previous),
                    total == 7 && point == 0 && previous > 0};
        default:  // decided for or against
            return {point == 0 && InPointSet(verb, previous), point == 0 && previous > 0};
    }
}

ConditionResult ProgressCondition(const Inputs& in, ConditionCode code) {
    const GameState& state = in.State;
    const int32_t point = in.Point();
    const int32_t previous = in.PreviousPoint();
    switch (code) {
        case ConditionCode::InitializingAutoBet:
            return InitializingAutoBetCondition(state);
        case ConditionCode::OnEachRoll:
            return Same(in.Rolls() != RollsSince(state.Counters, 0));
        case ConditionCode::NextRollIsComeOut:
            return NextRollIsComeOutCondition(state);
        case ConditionCode::NextRollIsNotComeOut:
            return NextRollIsNotComeOutCondition(state);
        case ConditionCode::LastRollWasComeOut:
            // The previous point is also 0 before the first roll, hence the test for a roll made.
            // It is new when the roll before the last one was made with a point on.
            return {in.Rolls() > 0 && previous == 0, state.Roll.PointBeforePrevious > 0};
        case ConditionCode::LastRollWasNotComeOut:
            return {previous != 0, state.Roll.PointBeforePrevious == 0};
        case ConditionCode::PointIsEstablishedOn:
        case ConditionCode::PointIsNotEstablishedOn:
        case ConditionCode::PointIsDecidedFor:
        case ConditionCode::PointIsDecidedAgainst:
        case ConditionCode::PointIsDecidedForOrAgainst:
            return PointCondition(in, code);
        case ConditionCode::RollsInGame:
            return CountCondition(in, in.Rolls());
        case ConditionCode::RollsForThisShooter:
            return CountCondition(in, in.Slot(ShooterRolls));
        case ConditionCode::RollsForLastShooter:
            return LastHandCondition(in, in.Slot(LastShooterRolls));
        // A pass leaves no point on and is neither a craps total nor a seven-out. A 7 with
        // previous point 0 is a come-out win and counts; a 7 after point 6 does not. A 2, 3 or 12
        // rolled while a point stays on is already excluded by the point test.
        case ConditionCode::OnEachPass: {
            const bool crapsTotal = in.RollsSince(2) == 0 || in.RollsSince(3) == 0 || in.RollsSince(12) == 0;
            const bool sevenOut = in.RollsSince(7) == 0 && previous != 0;
            return Same(point == 0 && !crapsTotal && !sevenOut);
        }
        case ConditionCode::PassesInGame:
            // Once a new point is on, the count can still satisfy the comparison but is no longer
            // new; the point test sees to that.
            return CountCondition(in, in.Slot(Passes), point == 0);
        case ConditionCode::PassesForThisShooter:
            return CountCondition(in, in.Slot(ShooterPasses), point == 0);
        case ConditionCode::PassesForLastShooter:
            return LastHandCondition(in, in.Slot(LastShooterPasses));
        case ConditionCode::OnEachMiss: {
            const bool crapsTotal = in.RollsSince(2) == 0 || in.RollsSince(3) == 0 || in.RollsSince(12) == 0;
            const bool sevenOut = in.RollsSince(7) == 0 && previous > 0;
            return Same(in.Rolls() > 0 && point == 0 && (crapsTotal || sevenOut));
        }
        case ConditionCode::MissesInGame:
            return CountCondition(in, in.Slot(Misses), point == 0);
        case ConditionCode::MissesForThisShooter:
            return CountCondition(in, in.Slot(ShooterMisses), point == 0);
        case ConditionCode::MissesForLastShooter:
            return LastHandCondition(in, in.Slot(LastShooterMisses));
        case ConditionCode::LastAnswerWasYes:
        case ConditionCode::LastAnswerWasNo:
            break;  // the pass's own answer; see EvaluateCondition
        // Computed in doubles because the hours are fractions. At 100 rolls per hour, "more than
        // 2" first holds at roll 201 (2.01), and is new there because roll 200 gives exactly 2.
        case ConditionCode::SimulatedHours: {
            // RollsPerHour is never below 0.0001, so the hours never divide by zero.
            const double perHour = state.Settings.RollsPerHour.ToDouble();
            const double amount = in.Amount.ToDouble();
            return {CompareByWhatCode(in.Rolls() / perHour, in.Line.Verb, amount),
                    !CompareByWhatCode((in.Rolls() - 1) / perHour, in.Line.Verb, amount)};
        }
        // The bankroll less the money on the table: 500 with 120 in bets gives 380. It is reported
        // as new every time, as no earlier value is compared.
        case ConditionCode::AvailableBankroll: {
            const Money available = state.Settings.NegativeBankrollOn
                                        ? UnlimitedAvailableBankroll
                                        : state.Bets.BetAmount[0] - state.Bets.TotalBet;
            return {CompareByWhatCode(available, in.Line.Verb, in.Amount), true};
        }
        default:
            break;
    }
    return {};
}

// True is -1, not 1, so a line's amount must be -1 to match a set flag and 0 to match a cleared
// one.
Money FlagNumber(bool value) {
    return value ? -Money::Whole(1) : Money();
}

ConditionResult FlagCondition(const Inputs& in, ConditionCode code) {
    const auto& flags = in.State.Script.Store.FlagTable;
    switch (code) {
        case ConditionCode::Flag: {
            // Only the line's name is trimmed, and the match is case-sensitive. The first flag
            // with the name decides; with none, the default result is returned.
            const std::string_view name = TrimmedView(in.Line.Name);
            for (const AutoBetFlag& flag : flags) {
                if (flag.Name == name)
                    return {FlagNumber(flag.Value) == in.Amount, flag.Value != flag.PreviousValue};
            }
            return {};
        }
        // The first matching flag settles both values, so table order decides whose change is
        // reported.
        case ConditionCode::AnyFlag:
            for (const AutoBetFlag& flag : flags) {
                if (FlagNumber(flag.Value) == in.Amount)
                    return {true, flag.Value != flag.PreviousValue};
            }
            return {};
        case ConditionCode::AllFlags: {
            bool changed = false;
            for (const AutoBetFlag& flag : flags) {
                if (FlagNumber(flag.Value) != in.Amount)
                    return {false, changed};
                changed = changed || flag.Value != flag.PreviousValue;
            }
            // An empty table does not count as all flags matching.
            return {!flags.empty(), changed};
        }
        // Reached for the two total subjects only, as EvaluateOtherCondition sends no others
        // beyond the cases above. `counted` is the flag value being counted.
        default: {
            // The number of true (1503) or false (1504) flags, compared with the line's count as the
            // verb says; it has just now occurred when the comparison did not hold after the last roll.
            const bool counted = code == ConditionCode::TotalTrueFlags;
            int32_t now = 0;
            int32_t before = 0;
            for (const AutoBetFlag& flag : flags) {
                now += flag.Value == counted ? 1 : 0;
                before += flag.PreviousValue == counted ? 1 : 0;
            }
            const auto holds = [&](int32_t count) {
                const Money value = Money::Whole(count);
                switch (static_cast<phrases::WhatCode>(in.Line.Verb)) {
                    case phrases::WhatCode::Number:
                        return value == in.Amount;
                    case phrases::WhatCode::NumberMoreThan:
                        return value > in.Amount;
                    case phrases::WhatCode::NumberLessThan:
                        return value < in.Amount;
                    default:
                        return false;
                }
            };
            // Unlike CountCondition, this is new only if it also holds. For "more than 2", going
            // from 2 to 3 true flags gives true and new.
            return {holds(now), holds(now) && !holds(before)};
        }
    }
}

ConditionResult DiceCondition(const Inputs& in, int32_t event) {
    // The caller admits codes up to 1000 above the base, so the event is checked here before it
    // indexes the counters.
    if (event < 0 || event >= RollEventCount)
        throw TrappedError(ErrorCode::SubscriptOutOfRange);
    const RollCounters& counters = in.State.Counters;
    const Money cnt = Money::Whole(AutoBetRollCountOf(counters, event));
    const Money cntBefore = Money::Whole(AutoBetRollCountBefore(counters, event));
    const Money since = Money::Whole(AutoBetRollsSince(counters, event));
    const Money sinceBefore = Money::Whole(AutoBetRollsSinceBefore(counters, event));
    const Money all = Money::Whole(counters.AutoBetRollCount[0]);
    const Money a = in.Amount;
    // Before any roll is counted there is no earlier state to have held, so a count condition that
    // holds then is new: "less than 3" with count 0 gives true and new.
    const bool counting = !all.IsZero();
    switch (static_cast<phrases::WhatCode>(in.Line.Verb)) {
        case phrases::WhatCode::HasRolled:
            // An amount of 0 asks about the last roll alone: did it raise the event's count? Any
            // other amount compares the whole count, so 3 is new on the roll that takes it from 2
            // to 3.
            if (a.IsZero())
                return Same(cnt > cntBefore);
            return {cnt == a, !(cntBefore == a && counting)};
        case phrases::WhatCode::HasRolledMoreThan:
            return {cnt > a, !(cntBefore > a && counting)};
        case phrases::WhatCode::HasNotRolled:
            if (a.IsZero())
                return Same(cnt == cntBefore);
            return {cnt != a, !(cntBefore != a && counting)};
        case phrases::WhatCode::HasRolledLessThan:
            return {cnt < a, !(cntBefore < a && counting)};
        case phrases::WhatCode::HasRolledInTheLast:
            // For an amount of 5, an event 4 rolls ago holds and one 5 rolls ago does not. The
            // count test excludes an event that has not rolled yet.
            return {since < a && cnt > Money(), !(sinceBefore < a && !cntBefore.IsZero())};
        case phrases::WhatCode::HasNotRolledInTheLast:
            // At least that many rolls must have been made: after 3 rolls, "not in the last 5" is
            // false. It is new only when the gap equals the amount exactly.
            return {since >= a && all >= a, since == a};
        default:
            return {};
    }
}

}  // namespace

// A verb that is not a comparison gives false rather than an error.
bool CompareByWhatCode(Money value, int32_t whatCode, Money amount) {
    const std::optional<phrases::Relation> relation = phrases::ComparisonRelation(whatCode);
    return relation && phrases::Holds(*relation, value, amount);
}

bool CompareByWhatCode(double value, int32_t whatCode, double amount) {
    const std::optional<phrases::Relation> relation = phrases::ComparisonRelation(whatCode);
    return relation && phrases::Holds(*relation, value, amount);
}

// A group code gives the sum of its bets, both ends included, so bets of 5, 10 and 0 give 15;
// `number` plays no part then.
Money CompareItemValue(const GameState& state, int32_t code, int32_t number) {
    if (const std::optional<phrases::BetGroup> group = phrases::ConditionGroupBets(code)) {
        Money total;
        for (int32_t bet = group->Bets.First; bet <= group->Bets.Last; ++bet)
            total += state.Bets.BetAmount[static_cast<size_t>(bet)];
        return total;
    }
    return AutoBetValueOf(state, code, number);
}

ConditionResult EvaluateCondition(const GameState& state, const ScriptLine& line,
                                  const ConditionContext& context) {
    const int32_t code = line.Subject;
    Money amount = line.Amount;
    // Done before the subject is looked at, so the item is read even for subjects that ignore the
    // amount; CompileCondition keeps to the same order.
    if (phrases::ComparesWithItem(line.Verb))
        amount = CompareItemValue(state, line.Target, line.TargetNumber);
    if (IsBetConditionSubject(code))
        return EvaluateBetCondition(state, line, amount, context);
    return EvaluateOtherCondition(state, line, amount, context);
}

// Expects a subject that names no bet and an amount already settled; it does not look at the
// compare item itself.
ConditionResult EvaluateOtherCondition(const GameState& state, const ScriptLine& line, Money amount,
                                       const ConditionContext& context) {
    const int32_t code = line.Subject;
    const Inputs in{state, line, amount};
    if (code >= phrases::DiceNumberBase && code <= phrases::DiceNumberBase + 1000)
        return DiceCondition(in, code - phrases::DiceNumberBase);
    const auto condition = static_cast<ConditionCode>(code);
    switch (condition) {
        case ConditionCode::LastAnswerWasYes:
            // The answer comes from the context, not the game state. A value that is neither Yes
            // nor No leaves both conditions false.
            return Same(context.LastAnswer == static_cast<int32_t>(MessageBoxAnswer::Yes));
        case ConditionCode::LastAnswerWasNo:
            return Same(context.LastAnswer == static_cast<int32_t>(MessageBoxAnswer::No));
        case ConditionCode::Flag:
        case ConditionCode::AnyFlag:
        case ConditionCode::AllFlags:
        case ConditionCode::TotalTrueFlags:
        case ConditionCode::TotalFalseFlags:
            return FlagCondition(in, condition);
        default:
            return ProgressCondition(in, condition);
    }
}

}  // namespace rv
