#include "commands/action_step.h"

#include "autobet/item_values.h"
#include "autobet/pass_state.h"
#include "autobet/phrases/phrases.h"
#include "bets/table_bets.h"
#include "game/game.h"

namespace rv {
namespace {

using phrases::ArithmeticVerb;
using phrases::RunKind;
using phrases::ValueForm;

// With automatic removal of Place bets on and a Pass Line bet standing, the Place groups pass over
// the Place bet on the point and on any number that holds a Come bet.
bool AutoRemovedPlaceBet(const GameState& state, int32_t c) {
    if (!IsPlaceBet(c) || !state.AutoPlay.AutoRemovePlaceBetsOn ||
        state.Bets.BetAmount[bet::PassLine] <= Money())
        return false;
    constexpr std::array<int32_t, 6> Numbers = {4, 5, 6, 8, 9, 10};
    const int32_t index = c - bet::FirstPlace;
    return state.Bets.BetAmount[static_cast<size_t>(ComePointOnPlaceBet(c))] > Money() ||
           Numbers[static_cast<size_t>(index)] == state.Roll.Point;
}

// The run slot of bet c, cleared when it belongs to an earlier run.
RunSlot& SlotOf(PassState& pass, int32_t c) {
    auto& stamps = pass.RunStamp.Value;
    if (!pass.RunStampsCleared) {
        stamps.fill(0);
        pass.RunStampsCleared = true;
    }
    const auto index = static_cast<size_t>(c);
    if (stamps[index] != pass.CurrentRun) {
        stamps[index] = pass.CurrentRun;
        pass.Runs.Value[index] = RunSlot{Money(), 0, Money()};
    }
    return pass.Runs.Value[index];
}

// x \ y of whole amounts, truncated toward zero.
Money WholeQuotient(Money numerator, Money divisor) {
    const int64_t d = divisor.Units() / Money::Scale;
    if (d == 0)
        throw TrappedError(ErrorCode::DivisionByZero);
    return Money::Whole(numerator.Units() / Money::Scale / d);
}

// The value taken by a run form in this turn, or nothing when the rule passes it over.
std::optional<Money> TakeRunValue(RunSlot& slot, RunKind kind, Money v) {
    if (v <= Money())
        return std::nullopt;
    switch (kind) {
        case RunKind::Highest:
            if (!slot.Running.IsZero() && v <= slot.Running)
                return std::nullopt;
            slot.Running = v;
            return v;
        case RunKind::Lowest:
            if (!slot.Running.IsZero() && v >= slot.Running)
                return std::nullopt;
            slot.Running = v;
            return v;
        case RunKind::Average:
            slot.Running += v;
            ++slot.Count;
            return WholeQuotient(NearestWhole(slot.Running), Money::Whole(slot.Count));
        case RunKind::None:
            break;
    }
    return std::nullopt;
}

Money QuotientToFourPlaces(Money numerator, Money divisor) {
    return Money::FromDouble(Ratio(numerator, divisor));
}

// One turn of a bet action on bet or chip stack c.
void RunBetArithmetic(Game& game, PassState& pass, const ScriptLine& line, int32_t c) {
    const GameState& state = game.State;
    const ArithmeticVerb verb = phrases::ArithmeticVerbOf(line.Verb);
    const ValueForm form = phrases::ValueFormOf(line.Verb);
    const RunKind run = phrases::RunKindOf(form);
    const Money a = line.Amount;
    const Money b = state.Bets.BetAmount[static_cast<size_t>(c)];
    const bool last = form == ValueForm::PercentOfLast || form == ValueForm::HighestOfLast ||
                      form == ValueForm::LowestOfLast || form == ValueForm::AverageOfLast;

    // The value: the typed amount, a percent of the item, or the run's choice among the items.
    Money value = a;
    Money base;
    if (form == ValueForm::PercentOf || form == ValueForm::PercentOfLast) {
        value = last ? PercentOfLastValue(state, line.Subject, line.SubjectNumber, a)
                     : PercentOfValue(state, line.Subject, line.SubjectNumber, a);
    } else if (run != RunKind::None) {
        RunSlot& slot = SlotOf(pass, c);
        const bool fresh = run == RunKind::Average ? slot.Count == 0 : slot.Running.IsZero();
        if (fresh && verb != ArithmeticVerb::Bet)
            slot.Base = b;
        const Money v = last ? AutoBetValueOfLast(state, line.Subject, line.SubjectNumber)
                             : AutoBetValueOf(state, line.Subject, line.SubjectNumber);
        const std::optional<Money> taken = TakeRunValue(slot, run, v);
        if (!taken)
            return;
        value = *taken;
        base = slot.Base;
    }

    switch (verb) {
        case ArithmeticVerb::Bet:
            ClearBetDirectly(game.State.Bets, c);
            PlaceScriptChange(game, c, value);
            return;
        case ArithmeticVerb::Add:
        case ArithmeticVerb::Subtract: {
            const Money change = verb == ArithmeticVerb::Add ? value : -value;
            // A run of lines leaves the bet at base plus (minus) the chosen value, not the sum of them.
            if (run != RunKind::None)
                SetBetDirectly(game.State.Bets, c, base);
            PlaceScriptChange(game, c, change);
            return;
        }
        case ArithmeticVerb::MultiplyBy:
            PlaceScriptChange(game, c, (run != RunKind::None ? base : b) * value - b);
            return;
        case ArithmeticVerb::DivideBy:
            if (run != RunKind::None) {
                const Money divisor = run == RunKind::Average ? value : NearestWhole(value);
                PlaceScriptChange(game, c, WholeQuotient(NearestWhole(base), divisor) - b);
                return;
            }
            if (form == ValueForm::TypedAmount ? value.IsZero() : value <= Money())
                return;
            PlaceScriptChange(game, c, QuotientToFourPlaces(b, value) - b);
            return;
        case ArithmeticVerb::None:
            return;
    }
}

// RunBetArithmetic for a line that puts, adds or subtracts its typed amount: the same steps, without
// the value forms and runs, which such a line does not use.
void RunTypedAmountChange(Game& game, const ScriptLine& line, int32_t c) {
    const ArithmeticVerb verb = phrases::ArithmeticVerbOf(line.Verb);
    if (verb == ArithmeticVerb::Bet) {
        ClearBetDirectly(game.State.Bets, c);
        PlaceScriptChange(game, c, line.Amount);
        return;
    }
    PlaceScriptChange(game, c, verb == ArithmeticVerb::Add ? line.Amount : -line.Amount);
}

}  // namespace

void ClearBetDirectly(BetsState& bets, int32_t c) {
    if (IsBet(c))
        bets.TotalBet -= bets.BetAmount[static_cast<size_t>(c)];
    bets.BetAmount.Set(static_cast<size_t>(c), Money());
}

void SetBetDirectly(BetsState& bets, int32_t c, Money amount) {
    if (IsBet(c))
        bets.TotalBet += amount - bets.BetAmount[static_cast<size_t>(c)];
    bets.BetAmount.Set(static_cast<size_t>(c), amount);
}

void PlaceScriptChange(Game& game, int32_t c, Money change) {
    // During a pass the table draws changed bets as arranged piles, so no landing point is needed.
    PlaceBetAndDraw(game, c, change, 0, 0);
}

void RunResolvedActionStep(Game& game, PassState& pass, int32_t lineNumber, const ScriptLine& line,
                           const ResolvedAction& action) {
    if (action.StartsRun)
        ++pass.CurrentRun;
    ActionLineTurns turns;
    if (action.OncePerLine) {
        RunCommand(game, pass, line, lineNumber, 0, turns);
        return;
    }
    const Expansion expansion = action.TargetsFollowGame ? ExpandTarget(game.State, line) : action.Targets;
    for (int32_t c = expansion.First; c <= expansion.Last; ++c) {
        if (expansion.SkipsPlace6And8 && (c == bet::FirstPlace + 2 || c == bet::FirstPlace + 3))
            continue;
        if (expansion.SkipsAutoRemovedPlaceBets && AutoRemovedPlaceBet(game.State, c))
            continue;
        if (action.Arithmetic) {
            if (!IsBet(c) && !IsChipStack(c))
                continue;
            if (action.TypedAmountChange)
                RunTypedAmountChange(game, line, c);
            else
                RunBetArithmetic(game, pass, line, c);
        } else {
            RunCommand(game, pass, line, lineNumber, c, turns);
        }
    }
}

void RunActionStep(Game& game, PassState& pass, int32_t lineNumber, const ScriptLine& line) {
    const ScriptStore& store = game.State.Script.Store;

    // A run of the highest, lowest and average forms ends where the line before is not an action of
    // the same code aimed at the same target.
    if (lineNumber > 1) {
        const ScriptLine& before = store.Line(lineNumber - 1);
        if (before.Kind != LineKind::Action || before.Verb != line.Verb || before.Target != line.Target ||
            before.TargetNumber != line.TargetNumber)
            ++pass.CurrentRun;
    }

    const bool arithmetic = phrases::IsBetArithmetic(line.Verb);
    if (!arithmetic && !phrases::IsPerTargetCommand(line.Verb)) {
        ActionLineTurns turns;
        RunCommand(game, pass, line, lineNumber, 0, turns);
        return;
    }
    const Expansion expansion = ExpandTarget(game.State, line);
    ActionLineTurns turns;
    for (int32_t c = expansion.First; c <= expansion.Last; ++c) {
        if (expansion.SkipsPlace6And8 && (c == bet::FirstPlace + 2 || c == bet::FirstPlace + 3))
            continue;
        if (expansion.SkipsAutoRemovedPlaceBets && AutoRemovedPlaceBet(game.State, c))
            continue;
        if (arithmetic) {
            // A bet action changes bets and chip stacks only; a line without a target changes nothing.
            if (IsBet(c) || IsChipStack(c))
                RunBetArithmetic(game, pass, line, c);
        } else {
            RunCommand(game, pass, line, lineNumber, c, turns);
        }
    }
}

}  // namespace rv
