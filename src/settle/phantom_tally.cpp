#include "settle/phantom_tally.h"

#include "settle/bet_statistics.h"
#include "settle/phantom_payoffs.h"
#include "settle/settlement_plan.h"
#include "settle/stats_bookkeeping.h"
#include "vocab/stats_state.h"

namespace rv {
namespace {

constexpr int32_t PhantomKind = static_cast<int32_t>(WagerKind::Phantom);

// `times` bookings of the same amount, above 0, into a row: what as many BookPositiveStatistic calls
// leave, with the row's last amount written only when these are its latest bookings, and the current
// roll's columns only when asked. The phantom room taken for each counted roll keeps every sum in range.
void BookTimes(std::array<Money, StatCategories>& row, Money amount, int64_t times, bool latest,
               bool lastRoll) {
    row[CountTotal] += Money::FromUnits(times * OneBooking.Units());
    row[AmountTotal] += Money::FromUnits(times * amount.Units());
    if (amount > row[AmountHigh])
        row[AmountHigh] = amount;
    if (row[AmountLow].IsZero() || row[AmountLow] > amount)
        row[AmountLow] = amount;
    if (latest)
        row[AmountLast] = amount;
    if (lastRoll)
        WriteLastRollColumns(row, OneBooking, amount);
}

// The counted bookings of a Book step into the tables.
void WriteStep(const PhantomTallyParts& parts, const PlanStep& step, const CountedRolls& counted,
               bool lastRollColumns) {
    SettlementPlans& plans = parts.Phantoms.Plans();
    StatsState& stats = parts.Stats;
    const bool lastRollWritten = lastRollColumns && plans.IsCurrentRoll(counted.LastRoll);
    const int32_t bet = step.Bet;
    const bool won = (step.Flags & PlanStep::ResultWon) != 0;
    BookTimes(stats.BetDecidedStat[PhantomKind][bet], parts.Phantoms.Wager(bet), counted.Rolls,
              plans.LatestForRow(0, bet, counted.LastRoll), lastRollWritten);
    BookTimes((won ? stats.BetWonStat : stats.BetLostStat)[PhantomKind][bet], Money::FromUnits(step.Figure),
              counted.Rolls, plans.LatestForRow(won ? 1 : 2, bet, counted.LastRoll), lastRollWritten);
    if (lastRollWritten)
        parts.Bookkeeping.LastRoll.Add(won ? LastRollRows::WonRows : LastRollRows::LostRows, PhantomKind,
                                       bet);
}

const PlanStep& PlainStepOf(const RollPlan& plan, int32_t bet) {
    return plan.Steps[plan.PlainStep[static_cast<size_t>(plan.PlainOfBet[static_cast<size_t>(bet)])]];
}

// The rolls of one tally into the tables.
void WriteTally(const PhantomTallyParts& parts, const RollPlan& plan, const PhantomTally& tally,
                bool lastRollColumns) {
    tally.Booked.ForEach(
        [&](int32_t bet) { WriteStep(parts, PlainStepOf(plan, bet), tally, lastRollColumns); });
}

// Every roll counted by the plan: its tallies and its marked bets.
void WritePlan(const PhantomTallyParts& parts, const RollPlan& plan, bool lastRollColumns) {
    for (const PhantomTally& tally : plan.Tally) {
        if (tally.Rolls > 0)
            WriteTally(parts, plan, tally, lastRollColumns);
    }
    plan.MarkedBets.ForEach([&](int32_t bet) {
        const CountedRolls& marked = plan.Marked[static_cast<size_t>(bet - bet::FirstDontComePoint)];
        if (marked.Rolls > 0)
            WriteStep(parts, PlainStepOf(plan, bet), marked, lastRollColumns);
    });
}

}  // namespace

void CountPhantomBookings(const PhantomTallyParts& parts, RollPlan& plan, const PhantomBookings& booked) {
    SettlementPlans& plans = parts.Phantoms.Plans();
    const uint64_t tables = parts.Bookkeeping.LastRoll.Generation();
    if (plans.Count(plan, booked, tables)) [[likely]]
        return;
    // The plan's oldest tally makes room.
    PhantomTally& oldest = SettlementPlans::OldestTally(plan);
    WriteTally(parts, plan, oldest, false);
    oldest = {};
    plans.Count(plan, booked, tables);
}

void WritePhantomTallies(const PhantomTallyParts& parts, bool lastRollColumns) {
    SettlementPlans& plans = parts.Phantoms.Plans();
    if (!plans.HasCountedRolls(parts.Bookkeeping.LastRoll.Generation())) {
        // Rolls counted for tables since replaced are dropped.
        plans.DropCounted();
        return;
    }
    plans.TakeCounted([&](const RollPlan& plan) { WritePlan(parts, plan, lastRollColumns); });
}

bool TakePhantomRoom(const PhantomTallyParts& parts, int64_t bookings) {
    StatsBookkeeping& bookkeeping = parts.Bookkeeping;
    if (bookkeeping.Room.Take(bookings, bookkeeping.LastRoll.Generation())) [[likely]]
        return true;
    // The rows are looked at again as they stand with the counted rolls in them.
    WritePhantomTallies(parts, false);
    return TakePhantomRoom(parts.Stats, bookkeeping, bookings);
}

}  // namespace rv
