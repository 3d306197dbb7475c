#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "stats/stats_state.h"

namespace rv {

class PhantomPayoffs;

// What one step of a roll's settlement does.
enum class PlanStepKind : uint8_t {
    // A decision whose phantom $1 result is known and not 0: a bet with money is settled by
    // SettleBet; a working bet without money books the result as its phantom wager, unless it is a
    // phantom Come or Don't Come bet on a number that is not recorded now.
    Book,
    // A decision to settle as SettleDecision does, figuring its phantom result then.
    Settle,
    Move,             // the Come or Don't Come bet in its box moves to the number in Figure
    PassEvent,        // the shooter passes
    MissEvent,        // the shooter misses
    BarredMissEvent,  // the barred craps total on the come-out
    NaturalLine,      // the "Pass (natural)" line of an 11 on the come-out
};

struct PlanStep {
    // Flags.
    static constexpr uint8_t RecordedOnlyWhenMarked = 1;  // bets 7..30: PhantomRecorded decides
    // A hop bet the dice named, which loses unless its win was booked this roll. (The won row of a
    // hop bet the dice did not name holds nothing this roll, so its loss needs no such look.)
    static constexpr uint8_t UnlessPhantomWon = 2;
    static constexpr uint8_t ResultWon = 4;      // Book: the phantom result is a win
    static constexpr uint8_t AutoStopFirst = 8;  // the Field: Auto-Play's stop on a number comes first
    // Book: this step has booked since the tables were last written other than by booking, so its rows'
    // highest amounts are at least its amounts and their lowest at most (and above 0), as bookings
    // keep them: the next booking need not look. Only a Book step ever carries it, so the flag tells
    // the kind too.
    static constexpr uint8_t Saturated = 16;

    PlanStepKind Kind = PlanStepKind::Settle;
    uint8_t Bet = 0;
    int8_t Decision = 0;  // 1 wins, -1 loses, 2 odds win, -2 odds lose
    uint8_t Flags = 0;
    // Book: the size of the phantom result in ten-thousandths, above 0. Move: the bet moved to.
    int32_t Figure = 0;
};

// The steps of one roll class, in the order the table plays them: the decisions of the roll, then
// the hop bets that lose.
struct RollPlan {
    static constexpr int32_t Capacity = 104;
    int32_t Count = -1;  // -1 until built
    // The generation of the statistics the Saturated flags were set for.
    uint64_t SaturatedGeneration = 0;
    // The phantom rows the Book steps name, a bit per bet: the decided, won and lost rows.
    enum RowSet : int32_t { DecidedRows = 0, WonRows = 1, LostRows = 2 };
    std::array<std::array<uint64_t, 2>, 3> Rows{};
    // Whether every Book step's wager and result are at most PhantomRoom::SmallAmount, so that the
    // phantom room may be taken for its bookings.
    bool SmallAmounts = true;
    std::array<PlanStep, Capacity> Steps{};

    const PlanStep* begin() const { return Steps.data(); }
    const PlanStep* end() const { return Steps.data() + Count; }
    PlanStep* begin() { return Steps.data(); }
    PlanStep* end() { return Steps.data() + Count; }
    // Drops the Saturated flags when they were set for other tables.
    void SaturatedFor(uint64_t generation) {
        if (SaturatedGeneration == generation)
            return;
        for (PlanStep& step : *this)
            step.Flags &= ~PlanStep::Saturated;
        SaturatedGeneration = generation;
    }
};

// The settlement of every roll of the dice under every point and bar number, with the phantom
// figures in force written into its steps, so that the roll walks one flat list instead of working
// out each decision's figure. A plan is built the first time its roll comes and dropped whenever the
// phantom figures are figured again. A copy starts empty: it is a cache, not a state.
class SettlementPlans {
public:
    SettlementPlans() : m_token(NewToken()) {}
    SettlementPlans(const SettlementPlans&) : m_token(NewToken()) {}
    SettlementPlans& operator=(const SettlementPlans&) {
        Clear();
        return *this;
    }

    // The plan of the dice thrown under the point (0: a come-out roll) with the bar number, for the
    // phantom figures given.
    RollPlan& Plan(const PhantomPayoffs& figures, int32_t die1, int32_t die2, int32_t previousPoint,
                   int32_t barNumber) {
        const uint32_t point = static_cast<uint32_t>(previousPoint);
        if (m_plans && point < PointClasses.size() && PointClasses[point] >= 0) {
            RollPlan& plan = m_plans[(((die1 - 1) * 6 + die2 - 1) * 7 + PointClasses[point]) * 2 +
                                     (barNumber == 2 ? 0 : 1)];
            if (plan.Count >= 0)
                return plan;
        }
        return Build(figures, die1, die2, previousPoint, barNumber);
    }
    void Clear();

    // Where the plan is found again, for the last-roll rows of the statistics: the rows its phantom
    // results may write are cleared with it before the next roll. A plan of no point number is built
    // afresh each time and cannot be found again.
    LastRollRows::Planned Where(const RollPlan& plan) const {
        if (&plan == &m_oddPoint)
            return {};
        return {m_token, static_cast<int32_t>(&plan - m_plans.get())};
    }
    // Clears the last-roll columns of the rows that the plan the statistics name may have written,
    // when it is one of these plans; BeginRollStatistics clears every row otherwise.
    void ClearPlannedRows(StatsState& stats) const;
    // Clears the last-roll columns of the rows the plan `planned` names and `next` (when given) does
    // not: the roll of `next` books or clears each of its own. False, having cleared nothing, when
    // `planned` is not one of these plans.
    bool ClearPlannedRowsBut(StatsState& stats, const LastRollRows::Planned& planned,
                             const RollPlan* next) const;

private:
    static uint64_t NewToken();

    // By die 1, die 2, the point (0 and the six points) and the bar number (2 or 12).
    static constexpr int32_t PlanCount = 6 * 6 * 7 * 2;
    // 0 for the come-out, 1..6 for the points 4..10, -1 for what is no point.
    static constexpr std::array<int8_t, 11> PointClasses = {0, -1, -1, -1, 1, 2, 3, -1, 4, 5, 6};

    const RollPlan* Find(const LastRollRows::Planned& planned) const;
    RollPlan& Build(const PhantomPayoffs& figures, int32_t die1, int32_t die2, int32_t previousPoint,
                    int32_t barNumber);
    // Names this set of plans: a new one whenever the plans are dropped.
    uint64_t m_token;
    std::unique_ptr<RollPlan[]> m_plans;
    // A point that is no point number is planned afresh each time.
    RollPlan m_oddPoint;
};

}  // namespace rv
