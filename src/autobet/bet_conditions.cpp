#include "autobet/bet_conditions.h"

#include <optional>
#include <string_view>

#include "autobet/item_values.h"
#include "autobet/phrases/phrases.h"
#include "common/trim_blanks.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

using phrases::BetQuantifier;
using phrases::WhatCode;

// Element numbers that are no bet: the average bankroll and the available bankroll.
constexpr int32_t AverageBankrollElement = -1;
constexpr int32_t AvailableBankrollElement = -2;

std::optional<ItemRange> Single(int32_t code, int32_t element) {
    return ItemRange{code, BetQuantifier::Single, element, element};
}

// The items that name the same bets whatever the game: empty for a code no rule names and for the
// shooter's point and a chip stack named by another's value, which ResolveItem follows.
std::optional<ItemRange> ResolveUnchangingItem(int32_t code, int32_t number) {
    if (code >= 0 && code < 100)
        return Single(code, code);
    if (const std::optional<phrases::BetGroup> group = phrases::ConditionGroupBets(code))
        return ItemRange{code, group->Quantifier, group->Bets.First, group->Bets.Last};
    switch (code) {
        case 1400:
            return Single(code, bet::Bankroll);
        case 1401: {
            std::optional<ItemRange> item = Single(code, AverageBankrollElement);
            item->Rolls = number;
            return item;
        }
        case 1410:
            return Single(code, AvailableBankrollElement);
        case 1600:
            return Single(code, ChipStackBet(number));
        default:
            return std::nullopt;
    }
}

// Empty when the item names nothing now: a referenced chip stack outside the stacks, a bet on the
// shooter's point with no point, a code no rule names.
std::optional<ItemRange> ResolveItem(const GameState& state, int32_t code, int32_t number) {
    if (const std::optional<int32_t> base = phrases::ShootersPointBase(code)) {
        const std::optional<int32_t> bet = phrases::ShootersPointBet(*base, state.Roll.Point);
        return bet ? Single(code, *bet) : std::nullopt;
    }
    if (code == 1601) {
        const int32_t stack = ReferencedChipStack(state.Bets.BetAmount.All(), ChipStackBet(number));
        return stack == 0 ? std::nullopt : Single(code, stack);
    }
    return ResolveUnchangingItem(code, number);
}

// An element's results: whether its test holds now, and whether it held before this roll.
struct NowAndBefore {
    bool Now = false;
    bool Before = false;
};

// The number of a group's bets with money on them, now and before the roll, compared with the amount
// by the verbs Number, NumberMoreThan and NumberLessThan.
NowAndBefore CompareCounts(WhatCode verb, int32_t countNow, int32_t countBefore, Money amount) {
    const auto compare = [verb, amount](int32_t count) {
        const Money value = Money::Whole(count);
        return verb == WhatCode::Number           ? value == amount
               : verb == WhatCode::NumberMoreThan ? value > amount
                                                  : value < amount;
    };
    return {compare(countNow), compare(countBefore)};
}

struct Evaluation {
    const GameState& State;
    const ScriptLine& Line;
    const ConditionContext& Context;
    Money Amount;

    Money Average(const ItemRange& item, bool before) const {
        return ComputeBankrollAverage(State.Bankroll, before, State.Bankroll.BankrollPointCount, item.Rolls,
                                      State.Counters.RollCount[0], State.Bets.BetAmount[bet::Bankroll]);
    }
    Money Value(const ItemRange& item, int32_t element, bool before) const {
        if (element == AverageBankrollElement)
            return Average(item, before);
        if (element == AvailableBankrollElement)
            return State.Bets.BetAmount[bet::Bankroll] - State.Bets.TotalBet;
        const auto& amounts = before ? State.Bets.BetAmountAtLastRoll : State.Bets.BetAmount.All();
        return amounts[static_cast<size_t>(element)];
    }
    Money Now(int32_t element) const { return State.Bets.BetAmount[static_cast<size_t>(element)]; }
    Money AtLastRoll(int32_t element) const {
        return State.Bets.BetAmountAtLastRoll[static_cast<size_t>(element)];
    }
    // A bet's run now (row 1) or before this roll (row 0); the runs cover bet numbers 0..100 only.
    int32_t Run(int32_t element, int row) const {
        if (element < 0 || element >= StatBetRows)
            throw TrappedError(ErrorCode::SubscriptOutOfRange);
        return State.Stats.BetTrend[static_cast<size_t>(row)][static_cast<size_t>(element)];
    }
    bool Compare(Money value, Money amount) const { return CompareByWhatCode(value, Line.Verb, amount); }

    ConditionResult Totals(const ItemRange& item) const;
    // Totals for the verbs that read only the group's amounts (IsGroupAmountsVerb).
    ConditionResult AmountTotals(const ItemRange& item) const;
    NowAndBefore CompareWithItem(const ItemRange& subject, int32_t element, Money now, Money before) const;
    NowAndBefore Element(const ItemRange& subject, int32_t element) const;
    ConditionResult Scan(const ItemRange& subject);
};

struct GroupTotals {
    Money Now;
    Money Before;
};

GroupTotals TotalsOf(const Evaluation& e, const ItemRange& item) {
    GroupTotals totals;
    for (int32_t bet = item.First; bet <= item.Last; ++bet) {
        totals.Now += e.Now(bet);
        totals.Before += e.AtLastRoll(bet);
    }
    return totals;
}

NowAndBefore Evaluation::CompareWithItem(const ItemRange& subject, int32_t element, Money now,
                                         Money before) const {
    const std::optional<ItemRange> item = ResolveItem(State, Line.Target, Line.TargetNumber);
    if (!item)
        return {};
    if (item->Quantifier == BetQuantifier::Total) {
        const GroupTotals totals = TotalsOf(*this, *item);
        return {Compare(now, totals.Now), Compare(before, totals.Before)};
    }
    bool trueBefore = false;
    bool falseBefore = false;
    bool nowTrue = false;
    const bool overlaps = item->Contains(element) && item->Code != 1401;
    for (int32_t k = item->First; k <= item->Last; ++k) {
        // An element is not compared with itself (nor with the rest of its own subject).
        if (overlaps && subject.Contains(k))
            continue;
        const Money itemNowValue = Value(*item, k, false);
        const Money itemBeforeValue = Value(*item, k, true);
        const bool itemNow = Compare(now, itemNowValue);
        const bool itemBefore = Compare(before, itemBeforeValue);
        if (!item->IsGroup()) {
            (itemBefore ? trueBefore : falseBefore) = true;
        } else {
            if (before > Money() && itemBeforeValue > Money())
                (itemBefore ? trueBefore : falseBefore) = true;
            if (now.IsZero() || itemNowValue.IsZero())
                continue;
        }
        if (itemNow) {
            nowTrue = true;
            if (item->Code < 1100 && Context.WhileBlock)
                break;
        }
        if (item->Quantifier == BetQuantifier::All && !itemNow) {
            nowTrue = false;
            break;
        }
    }
    const bool beforeTrue = item->Quantifier == BetQuantifier::All ? trueBefore && !falseBefore : trueBefore;
    return {nowTrue, beforeTrue};
}

NowAndBefore Evaluation::Element(const ItemRange& subject, int32_t element) const {
    const Money a = Amount;
    switch (static_cast<WhatCode>(Line.Verb)) {
        case WhatCode::HasWon: {
            const int32_t now = Run(element, 1);
            const int32_t before = Run(element, 0);
            if (a.IsZero())
                return {now > 0 && now > before, false};
            return {Money::Whole(now) == a, Money::Whole(before) == a};
        }
        case WhatCode::HasWonMoreThan:
            return {Money::Whole(Run(element, 1)) > a, Money::Whole(Run(element, 0)) > a};
        case WhatCode::HasWonLessThan:
            return {Money::Whole(Run(element, 1)) < a, Money::Whole(Run(element, 0)) < a};
        case WhatCode::HasNotWon: {
            const int32_t now = Run(element, 1);
            const int32_t before = Run(element, 0);
            if (a.IsZero())
                return {now <= before, false};
            return {Money::Whole(now) != a, Money::Whole(before) != a};
        }
        case WhatCode::HasLost: {
            const int32_t now = Run(element, 1);
            const int32_t before = Run(element, 0);
            if (a.IsZero())
                return {now < 0 && now < before, false};
            return {Money::Whole(now) == -a, Money::Whole(before) == -a};
        }
        case WhatCode::HasLostMoreThan:
            return {Money::Whole(Run(element, 1)) < -a, Money::Whole(Run(element, 0)) < -a};
        case WhatCode::HasLostLessThan:
            return {Money::Whole(Run(element, 1)) > -a, Money::Whole(Run(element, 0)) > -a};
        case WhatCode::HasNotLost: {
            const int32_t now = Run(element, 1);
            const int32_t before = Run(element, 0);
            if (a.IsZero())
                return {now >= before, false};
            return {Money::Whole(now) != -a, Money::Whole(before) != -a};
        }
        case WhatCode::EqualToAmount:
        case WhatCode::NotEqualToAmount:
        case WhatCode::GreaterThanAmount:
        case WhatCode::NotGreaterThanAmount:
        case WhatCode::LessThanAmount:
        case WhatCode::NotLessThanAmount:
            return {Compare(Value(subject, element, false), a), Compare(Value(subject, element, true), a)};
        case WhatCode::EqualToItem:
        case WhatCode::NotEqualToItem:
        case WhatCode::GreaterThanItem:
        case WhatCode::NotGreaterThanItem:
        case WhatCode::LessThanItem:
        case WhatCode::NotLessThanItem:
            return CompareWithItem(subject, element, Value(subject, element, false),
                                   Value(subject, element, true));
        case WhatCode::IsNamed:
        case WhatCode::IsNotNamed: {
            // The subject's own chip stack carries the name tested; a name has no before, so a naming
            // condition holds before exactly when it holds now.
            if (!IsChipStack(element))
                throw TrappedError(ErrorCode::SubscriptOutOfRange);
            const bool named = TrimmedView(Line.Name) ==
                               TrimmedView(State.Script.ChipStackName[static_cast<size_t>(element - 100)]);
            const bool holds = (Line.Verb == static_cast<int32_t>(WhatCode::IsNamed)) == named;
            return {holds, holds};
        }
        default:
            return {};
    }
}

ConditionResult Evaluation::Scan(const ItemRange& subject) {
    const bool comparesWithItem = phrases::ComparesWithItem(Line.Verb) || phrases::JudgesStackName(Line.Verb);
    bool trueBefore = false;
    bool falseBefore = false;
    bool blockTrue = false;
    for (int32_t element = subject.First; element <= subject.Last; ++element) {
        const NowAndBefore result = Element(subject, element);
        // After a comparison with an item the amount counts as 1, so empty bets stop counting.
        if (comparesWithItem)
            Amount = Money::Whole(1);
        if (!subject.IsGroup()) {
            (result.Before ? trueBefore : falseBefore) = true;
        } else {
            if (AtLastRoll(element) > Money() || Amount.IsZero())
                (result.Before ? trueBefore : falseBefore) = true;
            if (Now(element).IsZero() && !Amount.IsZero())
                continue;
        }
        if (result.Now) {
            blockTrue = true;
            if (subject.Code < 1100 && (Now(element) > Money() || element == bet::Bankroll) &&
                Context.WhileBlock)
                break;
        }
        if (subject.Quantifier == BetQuantifier::All && !result.Now) {
            blockTrue = false;
            break;
        }
    }
    // Just now occurred: a single item or an any group when nothing counted was true before, an all
    // group also when something counted was false before; before the game's first roll, always.
    if (!blockTrue)
        return {};
    const bool allGroup = subject.Quantifier == BetQuantifier::All;
    return {true, !trueBefore || (allGroup ? falseBefore : State.Counters.RollCount[0] == 0)};
}

ConditionResult Evaluation::Totals(const ItemRange& item) const {
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t countNow = 0;
    int32_t countBefore = 0;
    GroupTotals totals;
    for (int32_t bet = item.First; bet <= item.Last; ++bet) {
        if (IsBet(bet)) {
            // Both sums are taken without a branch on the run's sign, which follows the dice.
            const int32_t run = Run(bet, 1);
            wins += run > 0 ? run : 0;
            losses += run > 0 ? 0 : run;
        }
        totals.Now += Now(bet);
        totals.Before += AtLastRoll(bet);
        countNow += Now(bet) > Money() ? 1 : 0;
        countBefore += AtLastRoll(bet) > Money() ? 1 : 0;
    }
    const Money a = Amount;
    const auto verb = static_cast<WhatCode>(Line.Verb);
    bool nowTrue = false;
    bool beforeTrue = false;
    if (verb >= WhatCode::HasWon && verb <= WhatCode::HasLostMoreThan) {
        // Before holds unless some run in the group changed on this roll.
        beforeTrue = true;
        for (int32_t bet = item.First; bet <= item.Last; ++bet)
            beforeTrue = beforeTrue && Run(bet, 0) == Run(bet, 1);
    }
    switch (verb) {
        case WhatCode::HasWon:
            nowTrue = Money::Whole(wins) == a;
            break;
        case WhatCode::HasWonMoreThan:
            nowTrue = Money::Whole(wins) > a;
            break;
        case WhatCode::HasLost:
            nowTrue = Money::Whole(-losses) == a || a.IsZero();
            break;
        case WhatCode::HasLostMoreThan:
            nowTrue = Money::Whole(-losses) > a;
            break;
        case WhatCode::Number:
        case WhatCode::NumberMoreThan:
        case WhatCode::NumberLessThan: {
            const NowAndBefore counted =
                CompareCounts(static_cast<WhatCode>(Line.Verb), countNow, countBefore, a);
            nowTrue = counted.Now;
            beforeTrue = counted.Before;
            break;
        }
        default:
            if (phrases::ComparesWithAmount(Line.Verb)) {
                nowTrue = Compare(totals.Now, a);
                beforeTrue = Compare(totals.Before, a);
            } else if (phrases::ComparesWithItem(Line.Verb)) {
                const NowAndBefore result = CompareWithItem(item, item.Last + 1, totals.Now, totals.Before);
                nowTrue = result.Now;
                beforeTrue = result.Before;
            }
            break;
    }
    return {nowTrue, nowTrue && !beforeTrue};
}

ConditionResult Evaluation::AmountTotals(const ItemRange& item) const {
    return GroupAmountsCondition(State, item, Line.Verb, Amount);
}

}  // namespace

bool IsBetConditionSubject(int32_t code) {
    // Every condition line asks this, so the codes are sorted by range first: the bets below 100, the
    // groups from 1000 to 1299, and a few single codes above.
    if (code < 1000)
        return code >= 0 && code < 100;
    if (code < 1300)
        return phrases::ConditionGroupBets(code).has_value();
    return code == 1400 || code == 1401 || code == 1600 || code == 1601 ||
           phrases::ShootersPointBase(code).has_value();
}

ConditionResult EvaluateBetCondition(const GameState& state, const ScriptLine& line, Money amount,
                                     const ConditionContext& context) {
    const std::optional<ItemRange> subject = ResolveItem(state, line.Subject, line.SubjectNumber);
    if (!subject)
        return {};
    Evaluation evaluation{state, line, context, amount};
    if (subject->Quantifier == BetQuantifier::Total)
        return evaluation.Totals(*subject);
    return evaluation.Scan(*subject);
}

std::optional<ItemRange> FixedBetSubject(int32_t code, int32_t number) {
    // The shooter's point and a chip stack named by another's value follow the game; a chip-stack
    // number outside the stacks is an error of the pass, raised when the line runs.
    if (phrases::ShootersPointBase(code) || code == 1601 || (code == 1600 && (number < 0 || number > 99)))
        return std::nullopt;
    return ResolveUnchangingItem(code, number);
}

ConditionResult EvaluateBetConditionOn(const GameState& state, const ScriptLine& line, Money amount,
                                       const ConditionContext& context, const ItemRange& subject) {
    Evaluation evaluation{state, line, context, amount};
    if (subject.Quantifier != BetQuantifier::Total)
        return evaluation.Scan(subject);
    if (IsGroupAmountsVerb(line.Verb))
        return evaluation.AmountTotals(subject);
    return evaluation.Totals(subject);
}

namespace {

// Whether a sum of amounts of a group could leave Money's range: amounts below 2^55 units each cannot
// carry a sum of the whole table out of it. Such sums are taken without the overflow test of Money's
// additions; any other amounts are added again in Totals' order, so that an overflow is trapped alike.
void TrapOverflowOfLargeSums(const Money* now, const Money* before, int32_t width, uint64_t bits) {
    static_assert(bet::TableSize < 256);
    if ((bits >> 55) == 0)
        return;
    Money totalNow;
    Money totalBefore;
    for (int32_t k = 0; k < width; ++k) {
        totalNow += now[k];
        totalBefore += before[k];
    }
}

// What the amounts verbs read of a group, now and before the roll: the totals (wrapping sums, the true
// sums whenever TrapOverflowOfLargeSums lets the line go on) or the number of bets holding money, and
// every amount's bits or-ed together for that test.
struct GroupAmountFigures {
    uint64_t Now = 0;
    uint64_t Before = 0;
    uint64_t Bits = 0;
};

// The totals (`Counts` false) or the counts, in one pass without a branch. `Width` 0: the group's
// width, read at run time; the groups of six bets, nearly all, get a loop the compiler lays out in
// full.
template <bool Counts, int32_t Width>
GroupAmountFigures FiguresOf(const Money* now, const Money* before, int32_t width) {
    GroupAmountFigures f;
    const int32_t count = Width > 0 ? Width : width;
    for (int32_t k = 0; k < count; ++k) {
        const int64_t n = now[k].Units();
        const int64_t b = before[k].Units();
        f.Now += Counts ? uint64_t{n > 0} : static_cast<uint64_t>(n);
        f.Before += Counts ? uint64_t{b > 0} : static_cast<uint64_t>(b);
        f.Bits |= static_cast<uint64_t>(n) | static_cast<uint64_t>(b);
    }
    return f;
}

template <bool Counts>
GroupAmountFigures FiguresOf(const Money* now, const Money* before, int32_t width) {
    return width == 6 ? FiguresOf<Counts, 6>(now, before, width) : FiguresOf<Counts, 0>(now, before, width);
}

}  // namespace

ConditionResult GroupAmountsCondition(const GameState& state, const ItemRange& group, int32_t verb,
                                      Money amount) {
    const Money* now = state.Bets.BetAmount.All().data() + group.First;
    const Money* before = state.Bets.BetAmountAtLastRoll.data() + group.First;
    const int32_t width = group.Last - group.First + 1;
    if (phrases::ComparesWithAmount(verb)) {
        const GroupAmountFigures totals = FiguresOf<false>(now, before, width);
        TrapOverflowOfLargeSums(now, before, width, totals.Bits);
        // The comparison verbs 11..16: the relation of the verb, tested in place.
        const auto relation =
            static_cast<phrases::Relation>(verb - static_cast<int32_t>(WhatCode::EqualToAmount));
        const auto holds = [relation, amount](uint64_t total) {
            return phrases::Holds(relation, Money::FromUnits(static_cast<int64_t>(total)), amount);
        };
        const bool nowTrue = holds(totals.Now);
        return {nowTrue, nowTrue && !holds(totals.Before)};
    }
    const GroupAmountFigures counts = FiguresOf<true>(now, before, width);
    TrapOverflowOfLargeSums(now, before, width, counts.Bits);
    const NowAndBefore counted = CompareCounts(static_cast<WhatCode>(verb), static_cast<int32_t>(counts.Now),
                                               static_cast<int32_t>(counts.Before), amount);
    return {counted.Now, counted.Now && !counted.Before};
}

ConditionResult GroupRunChangeCondition(const GameState& state, const ItemRange& group, bool won) {
    const auto& now = state.Stats.BetTrend[1];
    const auto& before = state.Stats.BetTrend[0];
    const bool all = group.Quantifier == BetQuantifier::All;
    // The first bet that did (for any) or did not (for all) decides; otherwise every bet went alike.
    for (int32_t bet = group.First; bet <= group.Last; ++bet) {
        const int32_t n = now[static_cast<size_t>(bet)];
        const int32_t b = before[static_cast<size_t>(bet)];
        const bool changed = won ? n > 0 && n > b : n < 0 && n < b;
        if (changed != all)
            return {changed, changed};
    }
    const bool holds = all && group.First <= group.Last;
    return {holds, holds};
}

}  // namespace rv
