#include "settle/phantom_tally.h"

#include "game/game.h"
#include "settle/bet_statistics.h"
#include "settle/phantom_payoffs.h"
#include "settle/settlement_plan.h"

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
void WriteStep(Game& game, const PlanStep& step, const CountedRolls& counted, bool lastRollColumns) {
    SettlementPlans& plans = game.Phantoms.Plans();
    StatsState& stats = game.State.Stats;
    const bool lastRollWritten = lastRollColumns && plans.IsCurrentRoll(counted.LastRoll);
    const int32_t bet = step.Bet;
    const bool won = (step.Flags & PlanStep::ResultWon) != 0;
    BookTimes(stats.BetDecidedStat[PhantomKind][bet], game.Phantoms.Wager(bet), counted.Rolls,
              plans.LatestForRow(0, bet, counted.LastRoll), lastRollWritten);
    BookTimes((won ? stats.BetWonStat : stats.BetLostStat)[PhantomKind][bet], Money::FromUnits(step.Figure),
              counted.Rolls, plans.LatestForRow(won ? 1 : 2, bet, counted.LastRoll), lastRollWritten);
    if (lastRollWritten)
        game.Bookkeeping.Stats.LastRoll.Add(won ? LastRollRows::WonRows : LastRollRows::LostRows, PhantomKind,
                                            bet);
}

const PlanStep& PlainStepOf(const RollPlan& plan, int32_t bet) {
    return plan.Steps[plan.PlainStep[static_cast<size_t>(plan.PlainOfBet[static_cast<size_t>(bet)])]];
}

// The rolls of one tally into the tables.
void WriteTally(Game& game, const RollPlan& plan, const PhantomTally& tally, bool lastRollColumns) {
    tally.Booked.ForEach(
        [&](int32_t bet) { WriteStep(game, PlainStepOf(plan, bet), tally, lastRollColumns); });
}

// Every roll counted by the plan: its tallies and its marked bets.
void WritePlan(Game& game, const RollPlan& plan, bool lastRollColumns) {
    for (const PhantomTally& tally : plan.Tally) {
        if (tally.Rolls > 0)
            WriteTally(game, plan, tally, lastRollColumns);
    }
    plan.MarkedBets.ForEach([&](int32_t bet) {
        const CountedRolls& marked = plan.Marked[static_cast<size_t>(bet - bet::FirstDontComePoint)];
        if (marked.Rolls > 0)
            WriteStep(game, PlainStepOf(plan, bet), marked, lastRollColumns);
    });
}

}  // namespace

void CountPhantomBookings(Game& game, RollPlan& plan, const PhantomBookings& booked) {
    SettlementPlans& plans = game.Phantoms.Plans();
    const uint64_t tables = game.Bookkeeping.Stats.LastRoll.Generation();
    if (plans.Count(plan, booked, tables)) [[likely]]
        return;
    // The plan's oldest tally makes room.
    PhantomTally& oldest = SettlementPlans::OldestTally(plan);
    WriteTally(game, plan, oldest, false);
    oldest = {};
    plans.Count(plan, booked, tables);
}

void WritePhantomTallies(Game& game, bool lastRollColumns) {
    SettlementPlans& plans = game.Phantoms.Plans();
    if (!plans.HasCountedRolls(game.Bookkeeping.Stats.LastRoll.Generation())) {
        // Rolls counted for tables since replaced are dropped.
        plans.DropCounted();
        return;
    }
    plans.TakeCounted([&](const RollPlan& plan) { WritePlan(game, plan, lastRollColumns); });
}

bool TakePhantomRoom(Game& game, int64_t bookings) {
    StatsBookkeeping& bookkeeping = game.Bookkeeping.Stats;
    if (bookkeeping.Room.Take(bookings, bookkeeping.LastRoll.Generation())) [[likely]]
        return true;
    // The rows are looked at again as they stand with the counted rolls in them.
    WritePhantomTallies(game, false);
    return TakePhantomRoom(game.State.Stats, bookkeeping, bookings);
}

}  // namespace rv
