#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "vocab/bet_bits.h"
#include "vocab/bet_numbers.h"
#include "vocab/stats_state.h"

namespace rv {

class PhantomPayoffs;

// What one step of a roll's settlement does: a Book step, or a step of the roll's decisions whose
// kind follows in RollStepKind's order.
enum class PlanStepKind : uint8_t {
    // A decision whose phantom $1 result is known and not 0: a working bet books the result as its
    // phantom wager, unless it is a phantom Come or Don't Come bet on a number that is not recorded
    // now; a bet with money is settled besides.
    Book,
    // A decision to settle as SettleDecision does, figuring its phantom result then.
    Settle,
    Move,             // the Come or Don't Come bet in its box moves to the number in Figure
    PassEvent,        // the shooter passes
    MissEvent,        // the shooter misses
    BarredMissEvent,  // the barred craps total on the come-out
    NaturalLine,      // the "Pass (natural)" line of an 11 on the come-out
};

inline constexpr int32_t RollPlanCapacity = 104;

struct PlanStep {
    // Flags.
    static constexpr uint8_t RecordedOnlyWhenMarked = 1;  // bets 7..30: PhantomRecorded decides
    // A hop bet the dice named, which loses unless its win was booked this roll. (The won row of a
    // hop bet the dice did not name holds nothing this roll, so its loss needs no such look.)
    static constexpr uint8_t UnlessPhantomWon = 2;
    static constexpr uint8_t ResultWon = 4;       // Book: the phantom result is a win
    static constexpr uint8_t AutoStopFirst = 8;   // the Field: Auto-Play's stop on a number comes first
    static constexpr uint8_t NothingBooked = 16;  // Settle: the phantom result is known to be 0

    PlanStepKind Kind = PlanStepKind::Settle;
    uint8_t Bet = 0;
    int8_t Decision = 0;  // 1 wins, -1 loses, 2 odds win, -2 odds lose
    uint8_t Flags = 0;
    // Book: the size of the phantom result in ten-thousandths, above 0. Move: the bet moved to.
    int32_t Figure = 0;
};

// Which plain Book steps of a plan booked their phantom result in a roll, a bit by the step's bet: a
// bet has at most one plain step in a plan. The marked ones are named apart.
struct PhantomBookings {
    BetBits Bets;
    BetBits Marked;

    bool Has(int32_t bet) const { return Bets.Has(bet) || Marked.Has(bet); }
};

// Rolls counted instead of booking their phantom results.
struct CountedRolls {
    int64_t Rolls = 0;      // 0: none
    uint64_t LastRoll = 0;  // when the latest came, in the order of the counted rolls

    void Count(uint64_t roll) {
        ++Rolls;
        LastRoll = roll;
    }
};

// The rolls of one class that a Hyper-Drive run has counted: the plan they were settled by and which
// of its plain Book steps booked (a bit by bet), but for the marked ones. Rolls of the same plan book
// the same results whenever the same steps book, so the results of all of them are written into the
// statistics at once, when something reads them. A tally counting no rolls is free.
struct PhantomTally : CountedRolls {
    BetBits Booked;
};
inline constexpr int32_t MarkedBetCount = bet::FirstComeOdds + 6 - bet::FirstDontComePoint;

// The steps of one roll class, in the order the table plays them: the decisions of the roll, then
// the hop bets that lose.
struct RollPlan {
    static constexpr int32_t Capacity = RollPlanCapacity;
    static constexpr int32_t Tallies = 4;
    // What every counted roll reads comes first, in the plan's first few cache lines: the plans take
    // far more memory than the processor's nearest caches hold.
    int32_t Count = -1;  // -1 until built
    // The Book steps but the losses of hop bets the dice named: their number, their bets and steps, in
    // order (PlainBet, PlainStep), their bets as a set, and the place of each bet's among them
    // (PlainOfBet, -1: none). A counted roll settles only the money on them, and notes which booked their
    // phantom results (a bit each in PhantomBookings, by bet). The marked ones, phantom Come and Don't
    // Come bets on a number, are recorded only while one stands there, which follows the rolls before:
    // they are counted by bet, in Marked (by bet from FirstDontComePoint).
    int32_t PlainCount = 0;
    // Every other step, in order, with the number of plain steps before it, for the loss of a hop bet
    // the dice named the plain step of its win (-1 when it has none), and for a move the box it moves
    // from (0 for other steps).
    int32_t ActionCount = 0;
    // Whether every Book step's wager and result are at most PhantomRoom::SmallAmount, so that the
    // phantom room may be taken for its bookings.
    bool SmallAmounts = true;
    // Whether the plan's phantom results may be counted: the plan is kept until its figures change.
    bool Countable = true;
    // The tally the plan's latest roll was counted in: the next roll of the plan mostly books the same
    // steps, so it is looked at first.
    uint8_t LatestTally = 0;
    BetBits PlainBets;
    BetBits MarkedBets;
    std::array<PhantomTally, Tallies> Tally{};
    struct Action {
        uint8_t Step = 0;
        uint8_t PlainBefore = 0;
        int8_t WinPlain = -1;
        uint8_t MoveFrom = 0;
    };
    std::array<Action, Capacity> Actions{};
    std::array<uint8_t, Capacity> PlainBet{};
    std::array<uint8_t, Capacity> PlainStep{};
    std::array<int8_t, bet::LastBet + 1> PlainOfBet{};
    std::array<PlanStep, Capacity> Steps{};
    // The rolls in which each marked bet booked. Which marked bets book follows the rolls before, so
    // each is counted on its own rather than as part of the roll's class.
    std::array<CountedRolls, MarkedBetCount> Marked{};

    const PlanStep* begin() const { return Steps.data(); }
    const PlanStep* end() const { return Steps.data() + Count; }
    PlanStep* begin() { return Steps.data(); }
    PlanStep* end() { return Steps.data() + Count; }
};

// The settlement of every roll of the dice under every point and bar number, with the phantom
// figures in force written into its steps, so that the roll walks one flat list instead of working
// out each decision's figure. A plan is built the first time its roll comes and dropped whenever the
// phantom figures are figured again. A copy starts empty: it is a cache, not a state.
//
// In Hyper-Drive the plans also count the rolls of each class (PhantomTally) until the statistics
// are read; WritePhantomTallies then books them.
class SettlementPlans {
public:
    SettlementPlans() = default;
    SettlementPlans(const SettlementPlans&) {}
    SettlementPlans& operator=(const SettlementPlans&) {
        Clear();
        return *this;
    }

    // The plan of the dice thrown under the point (0: a come-out roll) with the bar number, for the
    // phantom figures given.
    RollPlan& Plan(const PhantomPayoffs& figures, int32_t die1, int32_t die2, int32_t previousPoint,
                   int32_t barNumber) {
        const int32_t index = PlanIndex(die1, die2, previousPoint, barNumber);
        if (m_plans && index >= 0 && m_plans[index].Count >= 0)
            return m_plans[index];
        return Build(figures, die1, die2, previousPoint, barNumber);
    }
    // Drops every plan. No roll may be left counted: its results are written first.
    void Clear();

    // Counts a roll of the plan, one of these plans, whose Book steps named by `booked` booked their
    // results into the tables named `tables` (LastRollRows::Generation). Rolls counted for other
    // tables are dropped: those tables were replaced. False, counting nothing, when the plan has no
    // free tally: OldestTally is written then.
    [[gnu::always_inline]] bool Count(RollPlan& plan, const PhantomBookings& booked, uint64_t tables) {
        if (tables != m_tables) [[unlikely]] {
            DropCounted();
            m_tables = tables;
        }
        // A plan's tallies hold different bookings, so the latest one, when it holds these, is their
        // only tally.
        PhantomTally* counted = &plan.Tally[plan.LatestTally];
        if (counted->Rolls == 0 || !(counted->Booked == booked.Bets)) [[unlikely]] {
            counted = TallyFor(plan, booked.Bets);
            if (counted == nullptr)
                return false;
            if (counted->Rolls == 0) {
                counted->Booked = booked.Bets;
                NoteCounted(plan);
            }
            plan.LatestTally = static_cast<uint8_t>(counted - plan.Tally.data());
        }
        counted->Count(m_rolls);
        if (!booked.Marked.Empty()) {
            booked.Marked.ForEach([&](int32_t bet) {
                plan.Marked[static_cast<size_t>(bet - bet::FirstDontComePoint)].Count(m_rolls);
            });
        }
        return true;
    }
    // The tally of the plan whose latest roll came first.
    static PhantomTally& OldestTally(RollPlan& plan) {
        return *std::min_element(
            plan.Tally.begin(), plan.Tally.end(),
            [](const PhantomTally& a, const PhantomTally& b) { return a.LastRoll < b.LastRoll; });
    }
    // A roll begins: the rolls counted so far are no longer the current roll.
    void BeginRoll() { ++m_rolls; }
    bool IsCurrentRoll(uint64_t roll) const { return roll == m_rolls; }
    // Whether rolls are counted for the tables named `tables`.
    bool HasCountedRolls(uint64_t tables) const {
        return tables == m_tables && std::any_of(m_countedPlans.begin(), m_countedPlans.end(),
                                                 [](uint64_t word) { return word != 0; });
    }
    // Frees every tally without writing it.
    void DropCounted();
    // Each plan holding counted rolls, for writing them; then every tally is free again.
    template <typename Write>
    void TakeCounted(Write write) {
        for (size_t word = 0; word < m_countedPlans.size(); ++word) {
            for (uint64_t bits = m_countedPlans[word]; bits != 0; bits &= bits - 1) {
                RollPlan& plan = m_plans[word * 64 + static_cast<size_t>(std::countr_zero(bits))];
                write(plan);
                plan.Tally = {};
                plan.Marked = {};
            }
            m_countedPlans[word] = 0;
        }
    }
    // Whether a result of the roll `roll`, written now into the row of the phantom table (0 decided,
    // 1 won, 2 lost) and bet, is the latest the row has been given by counted rolls: tallies are
    // written in any order, and a row's last amount is that of its latest booking.
    bool LatestForRow(int32_t table, int32_t bet, uint64_t roll) {
        uint64_t& written = m_rowRoll[static_cast<size_t>(table * StatBetRows + bet)];
        if (roll < written)
            return false;
        written = roll;
        return true;
    }

private:
    // By die 1, die 2, the point (0 and the six points) and the bar number (2 or 12).
    static constexpr int32_t PlanCount = 6 * 6 * 7 * 2;
    // The plan of a roll in m_plans; -1 for a point that is no point number.
    static int32_t PlanIndex(int32_t die1, int32_t die2, int32_t previousPoint, int32_t barNumber) {
        // 0 for the come-out, 1..6 for the points 4..10, -1 for what is no point.
        static constexpr std::array<int8_t, 11> PointClasses = {0, -1, -1, -1, 1, 2, 3, -1, 4, 5, 6};
        const auto point = static_cast<uint32_t>(previousPoint);
        if (point >= PointClasses.size() || PointClasses[point] < 0) [[unlikely]]
            return -1;
        return (die1 * 6 + die2 - 7) * 14 + PointClasses[point] * 2 + (barNumber != 2);
    }

    // The tally of the same bookings, or else the first free one; null when there is neither.
    static PhantomTally* TallyFor(RollPlan& plan, const BetBits& booked) {
        PhantomTally* free = nullptr;
        for (PhantomTally& tally : plan.Tally) {
            if (tally.Rolls > 0 && tally.Booked == booked)
                return &tally;
            if (tally.Rolls == 0 && free == nullptr)
                free = &tally;
        }
        return free;
    }
    RollPlan& Build(const PhantomPayoffs& figures, int32_t die1, int32_t die2, int32_t previousPoint,
                    int32_t barNumber);
    void NoteCounted(const RollPlan& plan) {
        const auto index = static_cast<uint32_t>(&plan - m_plans.get());
        m_countedPlans[index >> 6] |= uint64_t{1} << (index & 63);
    }
    std::unique_ptr<RollPlan[]> m_plans;
    // The plans holding counted rolls, a bit by plan.
    std::array<uint64_t, (PlanCount + 63) / 64> m_countedPlans{};
    // By phantom table and bet: the latest counted roll whose result is written into the row.
    std::array<uint64_t, 3 * StatBetRows> m_rowRoll{};
    uint64_t m_rolls = 0;   // the number of the current roll, counting from any start
    uint64_t m_tables = 0;  // the tables the counted rolls belong to
    // A point that is no point number is planned afresh each time; its rolls are never counted.
    RollPlan m_oddPoint;
};

}  // namespace rv
