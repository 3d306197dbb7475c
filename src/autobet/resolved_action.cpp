/*
 * Turns the target code of an action line into the range of numbers it stands for, and works out
 * ahead of the run what a line settles by itself. ResolveAction sorts the line by its verb, then
 * asks TargetFollowsGame whether the numbers can be fixed now, and only then calls ExpandTarget. A
 * target that follows the game keeps an empty Targets and has to go through ExpandTarget with the
 * real state when the line runs.
 */
#include "autobet/resolved_action.h"

#include <optional>

#include "autobet/item_values.h"
#include "autobet/phrases/phrases.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"
#include "vocab/script_store.h"

namespace rv {
namespace {

using phrases::ArithmeticVerb;
using phrases::ValueForm;

// The targets that follow the game: the shooter's point, and a chip stack by number (an error when
// the number names no stack) or by reference.
bool TargetFollowsGame(const ScriptLine& line) {
    // The tests keep the order of those in ExpandTarget, so both functions judge a number by the
    // same case. A target whose expansion reads the state must give true here, or ResolveAction
    // would expand it against a default GameState.
    const int32_t target = line.Target;
    const int32_t action = line.Verb;
    if ((action == 90 || action == 110) && target >= 0 && target <= 5)
        return false;
    if ((target >= 1 && target <= bet::LastBet) || (target >= 1000 && target <= 1009))
        return false;
    if (phrases::ShootersPointBase(target))
        return true;
    if (phrases::IsLegacyAllTheNumbers(target, line.DisplayText))
        return false;
    return target == 1600 || target == 1601;
}

}  // namespace

Expansion ExpandTarget(const GameState& state, const ScriptLine& line) {
    const int32_t target = line.Target;
    const int32_t action = line.Verb;
    if ((action == 90 || action == 110) && target >= 0 && target <= 5)
        return {target, target};
    if (target >= 1 && target <= bet::LastBet)
        return {target, target};
    if (target >= 1000 && target <= 1009) {
        const phrases::BetRange range = phrases::ActionGroupBets(target);
        // The last flag tells the groups apart by number: 1005 leaves it false, 1006 to 1009 set
        // it.
        return {range.First, range.Last, range.SkipsPlace6And8, target >= 1006};
    }
    if (const std::optional<int32_t> base = phrases::ShootersPointBase(target)) {
        // When the present point gives no bet, the default range 0 to -1 is returned, which holds
        // no number.
        const std::optional<int32_t> bet = phrases::ShootersPointBet(*base, state.Roll.Point);
        return bet ? Expansion{*bet, *bet} : Expansion{};
    }
    if (phrases::IsLegacyAllTheNumbers(target, line.DisplayText))
        return {2, 89};
    switch (target) {
        case 1600: {
            const int32_t stack = ChipStackBet(line.TargetNumber);
            return {stack, stack};
        }
        case 1601: {
            const int32_t stack =
                ReferencedChipStack(state.Bets.BetAmount.All(), ChipStackBet(line.TargetNumber));
            return stack == 0 ? Expansion{} : Expansion{stack, stack};
        }
        case 1602:
            return {bet::FirstChipStack, bet::LastChipStack};
        case 2001:
            return {2, 89};
        default:
            break;
    }
    if (target > 2001)
        return {target - phrases::RollEventBase, target - phrases::RollEventBase};
    // This is the single number 0, not an empty range; 1603, for example, ends here.
    return {0, 0};
}

ResolvedAction ResolveAction(const ScriptLine* before, const ScriptLine& line) {
    ResolvedAction action;
    action.StartsRun =
        before != nullptr && (before->Kind != LineKind::Action || before->Verb != line.Verb ||
                              before->Target != line.Target || before->TargetNumber != line.TargetNumber);
    action.Arithmetic = phrases::IsBetArithmetic(line.Verb);
    const ArithmeticVerb verb = phrases::ArithmeticVerbOf(line.Verb);
    action.TypedAmountChange =
        phrases::ValueFormOf(line.Verb) == ValueForm::TypedAmount &&
        (verb == ArithmeticVerb::Bet || verb == ArithmeticVerb::Add || verb == ArithmeticVerb::Subtract);
    action.OncePerLine = !action.Arithmetic && !phrases::IsPerTargetCommand(line.Verb);
    action.TargetsFollowGame = TargetFollowsGame(line);
    // A line that runs once has no use for a range, so its Targets stays empty too.
    if (!action.OncePerLine && !action.TargetsFollowGame) {
        // The state is read only for the targets that follow the game.
        static const GameState unused{};
        action.Targets = ExpandTarget(unused, line);
    }
    return action;
}

}  // namespace rv
