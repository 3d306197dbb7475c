#include "settle/settlement_plan.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "settle/bet_payoff.h"
#include "settle/bet_statistics.h"
#include "settle/phantom_payoffs.h"
#include "settle/roll_decisions.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// The steps that are no decision carry over into the plan as they are.
constexpr PlanStepKind PlanKindOf(RollStepKind kind) {
    return static_cast<PlanStepKind>(static_cast<int>(kind) + 1);
}
static_assert(PlanKindOf(RollStepKind::Settle) == PlanStepKind::Settle &&
              PlanKindOf(RollStepKind::NaturalLine) == PlanStepKind::NaturalLine);

void Add(RollPlan& plan, const PlanStep& step) {
    assert(plan.Count < RollPlan::Capacity);
    plan.Steps[plan.Count++] = step;
}

// A decision with its phantom result written in when the figures give it and it fits; otherwise the
// step figures it when it settles.
void AddDecision(RollPlan& plan, const PhantomPayoffs& figures, int32_t decision, int32_t bet,
                 const SettleRoll& roll, uint8_t flags) {
    PlanStep step{PlanStepKind::Settle, static_cast<uint8_t>(bet), static_cast<int8_t>(decision), flags, 0};
    if (bet >= bet::FirstDontComePoint && bet <= bet::FirstComeOdds + 5)
        step.Flags |= PlanStep::RecordedOnlyWhenMarked;
    // The roll books the wager and the size of the result as amounts above 0.
    Money result;
    const bool figured = figures.FiguredResult(bet, decision, roll, result);
    if (figured && result.IsZero())
        step.Flags |= PlanStep::NothingBooked;
    if (figured && !result.IsZero() && result.Units() > std::numeric_limits<int32_t>::min() &&
        result.Units() <= std::numeric_limits<int32_t>::max() && figures.Wager(bet) > Money()) {
        step.Kind = PlanStepKind::Book;
        if (result > Money())
            step.Flags |= PlanStep::ResultWon;
        step.Figure = static_cast<int32_t>(result > Money() ? result.Units() : -result.Units());
        if (figures.Wager(bet).Units() > PhantomRoom::SmallAmount)
            plan.SmallAmounts = false;
    }
    Add(plan, step);
}

// The plain Book steps apart from the others, for the counted roll. Rolls are counted only in
// Hyper-Drive, where Auto-Play's stop on a number never comes: the Field is a plain step there.
void SplitPlainSteps(RollPlan& plan) {
    plan.PlainCount = 0;
    plan.ActionCount = 0;
    plan.PlainBets = {};
    plan.MarkedBets = {};
    plan.PlainOfBet.fill(-1);
    for (int32_t i = 0; i < plan.Count; ++i) {
        const PlanStep& step = plan.Steps[i];
        if (step.Kind == PlanStepKind::Book && (step.Flags & PlanStep::UnlessPhantomWon) == 0) {
            // A roll decides a bet once: its phantom bookings are known by bet.
            assert(!plan.PlainBets.Has(step.Bet));
            plan.PlainBets.Add(step.Bet);
            if ((step.Flags & PlanStep::RecordedOnlyWhenMarked) != 0)
                plan.MarkedBets.Add(step.Bet);
            plan.PlainOfBet[step.Bet] = static_cast<int8_t>(plan.PlainCount);
            plan.PlainBet[plan.PlainCount] = step.Bet;
            plan.PlainStep[plan.PlainCount] = static_cast<uint8_t>(i);
            ++plan.PlainCount;
            continue;
        }
        RollPlan::Action& action = plan.Actions[plan.ActionCount++];
        action = {static_cast<uint8_t>(i), static_cast<uint8_t>(plan.PlainCount), -1,
                  static_cast<uint8_t>(step.Kind == PlanStepKind::Move ? step.Bet : 0)};
        if ((step.Flags & PlanStep::UnlessPhantomWon) == 0)
            continue;
        for (int32_t k = 0; k < plan.PlainCount; ++k) {
            const PlanStep& win = plan.Steps[plan.PlainStep[k]];
            if (win.Bet == step.Bet && (win.Flags & PlanStep::ResultWon) != 0)
                action.WinPlain = static_cast<int8_t>(k);
        }
    }
}

void BuildPlan(RollPlan& plan, const PhantomPayoffs& figures, int32_t die1, int32_t die2,
               int32_t previousPoint, int32_t barNumber) {
    plan.Count = 0;
    plan.SmallAmounts = true;
    plan.Countable = true;
    plan.Tally = {};
    plan.Marked = {};
    const SettleRoll roll{die1, die2, previousPoint};
    const RollSteps& steps = RollDecisions(die1, die2, previousPoint, barNumber);
    // A hop bet named by the dice books its phantom win here, unless it is not working or its result
    // is 0; every other hop bet loses.
    std::array<bool, bet::LastBet + 1> named{};
    for (int32_t i = 0; i < steps.Count; ++i) {
        const RollStep& step = steps.Steps[i];
        if (step.Kind != RollStepKind::Settle) {
            Add(plan, {PlanKindOf(step.Kind), step.Bet, 0, 0, step.ToBet});
            continue;
        }
        AddDecision(plan, figures, step.Decision, step.Bet, roll,
                    step.Bet == bet::Field ? PlanStep::AutoStopFirst : 0);
        named[step.Bet] = step.Bet >= bet::FirstHop;
    }
    for (int32_t bet = bet::FirstHop; bet <= bet::LastBet; ++bet)
        AddDecision(plan, figures, -1, bet, roll, named[bet] ? PlanStep::UnlessPhantomWon : 0);
    // A Settle step figures its result when it settles, of any size, and the room is only told of it
    // after the booking: a Book step of the same bet in the same roll could then meet its rows beyond
    // the room's reach. No roll decides a bet both ways, but the room is not taken if one should.
    std::array<uint8_t, bet::LastBet + 1> kinds{};
    for (const PlanStep& step : plan) {
        if (step.Kind == PlanStepKind::Book || step.Kind == PlanStepKind::Settle)
            kinds[step.Bet] |= step.Kind == PlanStepKind::Book ? 1 : 2;
    }
    if (std::find(kinds.begin(), kinds.end(), uint8_t{3}) != kinds.end())
        plan.SmallAmounts = false;
    SplitPlainSteps(plan);
}

}  // namespace

RollPlan& SettlementPlans::Build(const PhantomPayoffs& figures, int32_t die1, int32_t die2,
                                 int32_t previousPoint, int32_t barNumber) {
    assert(die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6);
    const int32_t index = PlanIndex(die1, die2, previousPoint, barNumber);
    if (index < 0) {
        BuildPlan(m_oddPoint, figures, die1, die2, previousPoint, barNumber);
        m_oddPoint.Countable = false;
        return m_oddPoint;
    }
    if (!m_plans)
        m_plans = std::make_unique<RollPlan[]>(PlanCount);
    RollPlan& plan = m_plans[index];
    BuildPlan(plan, figures, die1, die2, previousPoint, barNumber);
    return plan;
}

void SettlementPlans::Clear() {
    DropCounted();
    if (!m_plans)
        return;
    for (int32_t i = 0; i < PlanCount; ++i)
        m_plans[i].Count = -1;
}

void SettlementPlans::DropCounted() {
    TakeCounted([](const RollPlan&) {});
}

}  // namespace rv
