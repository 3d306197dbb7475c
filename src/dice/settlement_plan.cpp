/*
 * Flattens the decisions of one dice roll into a list of steps, with the phantom result of a
 * decision written into its step wherever the figures give one. Lists are kept by dice, point and
 * bar number, so a roll that comes again reuses its list until the lists are dropped. A token
 * names the current set of lists; last-roll rows noted under it can be cleared by walking the same
 * list again, and a new token cuts that link.
 */
#include "dice/settlement_plan.h"

#include <atomic>
#include <cassert>
#include <limits>

#include "bets/bet_numbers.h"
#include "bets/bet_payoff.h"
#include "bets/phantom_payoffs.h"
#include "dice/roll_decisions.h"

namespace rv {
namespace {

// The capacity is checked only in builds with assertions, so a change that lengthens a roll's list
// must keep it within Capacity.
void Add(RollPlan& plan, const PlanStep& step) {
    assert(plan.Count < RollPlan::Capacity);
    plan.Steps[plan.Count++] = step;
}

// A decision with its phantom result written in when the figures give it and it fits; otherwise the
// step figures it when it settles.
void AddDecision(RollPlan& plan, const PhantomPayoffs& figures, int32_t decision, int32_t bet,
                 const SettleRoll& roll, uint8_t flags) {
    // It starts as Settle, so a decision that fails the test below is still figured when it
    // settles.
    PlanStep step{PlanStepKind::Settle, static_cast<uint8_t>(bet), static_cast<int8_t>(decision), flags, 0};
    if (bet >= bet::FirstDontComePoint && bet <= bet::FirstComeOdds + 5)
        step.Flags |= PlanStep::RecordedOnlyWhenMarked;
    // The roll books the wager and the size of the result as amounts above 0.
    Money result;
    // Figure holds a size in 32 bits. The lowest 32-bit value is shut out because its negation,
    // 2147483648, would not fit.
    if (figures.FiguredResult(bet, decision, roll, result) && !result.IsZero() &&
        result.Units() > std::numeric_limits<int32_t>::min() &&
        result.Units() <= std::numeric_limits<int32_t>::max() && figures.Wager(bet) > Money()) {
        step.Kind = PlanStepKind::Book;
        if (result > Money())
            step.Flags |= PlanStep::ResultWon;
        // The sign lives in ResultWon alone: a result of -10000 units is stored as 10000 without
        // the flag.
        step.Figure = static_cast<int32_t>(result > Money() ? result.Units() : -result.Units());
    }
    Add(plan, step);
}

void BuildPlan(RollPlan& plan, const PhantomPayoffs& figures, int32_t die1, int32_t die2, int32_t previousPoint,
           int32_t barNumber) {
    // A Count of 0 or more also marks the plan as built, which is what lets Plan return it without
    // building.
    plan.Count = 0;
    const SettleRoll roll{die1, die2, previousPoint};
    const RollSteps& steps = RollDecisions(die1, die2, previousPoint, barNumber);
    for (int32_t i = 0; i < steps.Count; ++i) {
        const RollStep& step = steps.Steps[i];
        switch (step.Kind) {
            case RollStepKind::Settle:
                if (step.Bet == bet::Field)
                    Add(plan, {PlanStepKind::AutoStop});
                AddDecision(plan, figures, step.Decision, step.Bet, roll, 0);
                break;
            case RollStepKind::Move:
                Add(plan, {PlanStepKind::Move, step.Bet, 0, 0, step.ToBet});
                break;
            case RollStepKind::PassEvent:
                Add(plan, {PlanStepKind::PassEvent});
                break;
            case RollStepKind::MissEvent:
                Add(plan, {PlanStepKind::MissEvent});
                break;
            case RollStepKind::BarredMissEvent:
                Add(plan, {PlanStepKind::BarredMissEvent});
                break;
            case RollStepKind::NaturalLine:
                Add(plan, {PlanStepKind::NaturalLine});
                break;
        }
    }
    // A hop bet named by the dice has booked its phantom win above by now, unless it was not working
    // or its result was 0; every other hop bet loses.
    plan.HopLosersFrom = plan.Count;
    // Whether a hop win was booked is known only while the roll settles, so each loss is planned
    // here and the flag leaves the choice to that moment.
    for (int32_t bet = bet::FirstHop; bet <= bet::LastBet; ++bet)
        AddDecision(plan, figures, -1, bet, roll, PlanStep::UnlessPhantomWon);
}

}  // namespace

const RollPlan& SettlementPlans::Build(const PhantomPayoffs& figures, int32_t die1, int32_t die2,
                                       int32_t previousPoint, int32_t barNumber) {
    assert(die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6);
    // A negative point turns into a huge unsigned number and so fails the range test too.
    const uint32_t point = static_cast<uint32_t>(previousPoint);
    if (point >= PointClasses.size() || PointClasses[point] < 0) {
        // The next such roll overwrites this plan, so the reference holds only until then.
        BuildPlan(m_oddPoint, figures, die1, die2, previousPoint, barNumber);
        return m_oddPoint;
    }
    if (!m_plans)
        m_plans = std::make_unique<RollPlan[]>(PlanCount);
    // Must match the index in Plan. Dice 3 and 4, point 6 (class 3) and bar 12 give ((2 * 6 + 3) *
    // 7 + 3) * 2 + 1 = 217.
    RollPlan& plan =
        m_plans[(((die1 - 1) * 6 + die2 - 1) * 7 + PointClasses[point]) * 2 + (barNumber == 2 ? 0 : 1)];
    BuildPlan(plan, figures, die1, die2, previousPoint, barNumber);
    return plan;
}

void SettlementPlans::Clear() {
    // Taken even when no plans exist yet, so rows noted under the old token no longer match.
    m_token = NewToken();
    if (!m_plans)
        return;
    for (int32_t i = 0; i < PlanCount; ++i)
        m_plans[i].Count = -1;
}

uint64_t SettlementPlans::NewToken() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void SettlementPlans::ClearPlannedRows(StatsState& stats) const {
    const LastRollRows::Planned& planned = stats.LastRoll.PlannedRows();
    // The token test also keeps the loop below off a dropped plan, whose Count of -1 would put its
    // end before its beginning.
    if (planned.Index < 0 || planned.Token != m_token || planned.Index >= PlanCount || !m_plans)
        return;
    const RollPlan& plan = m_plans[planned.Index];
    constexpr auto P = static_cast<int32_t>(WagerKind::Phantom);
    // Every row a booking step names, booked or not: a row not booked holds 0 there already.
    for (const PlanStep& step : plan) {
        if (step.Kind != PlanStepKind::Book)
            continue;
        auto& decided = stats.BetDecidedStat[P][step.Bet];
        auto& result = ((step.Flags & PlanStep::ResultWon) != 0 ? stats.BetWonStat : stats.BetLostStat)[P][step.Bet];
        decided[CountLastRoll] = decided[AmountLastRoll] = Money();
        result[CountLastRoll] = result[AmountLastRoll] = Money();
    }
    stats.LastRoll.ForgetPlanned();
}

}  // namespace rv
