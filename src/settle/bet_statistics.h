#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>

#include "common/money.h"
#include "settle/stats_bookkeeping.h"
#include "vocab/saturating_count.h"
#include "vocab/stats_state.h"

namespace rv {

struct GameState;

// Books one decided wager. `wager` is $1 for the phantom kind and the bet's amount for the actual
// kind; `result` is what the decision made (winnings net of vig above 0, minus the loss below 0).
// A result of 0 records nothing; a phantom Don't Come (or Come, unless Put bets are allowed) on a
// number is recorded only while a phantom bet stands there. The vig paid up front is added to the
// wager booked.
void RecordBetResult(StatsState& stats, StatsBookkeeping& bookkeeping, const GameState& state, WagerKind kind,
                     int32_t bet, Money wager, Money result);

// The wager as booked: the wager plus the vig paid up front on a Lay or Buy bet in charge-all mode.
Money DecidedWager(const GameState& state, WagerKind kind, int32_t bet, Money wager);

// Whether a phantom result of the bet is recorded now.
inline bool PhantomRecorded(const StatsState& stats, bool putBetsOn, int32_t bet) {
    if (bet < bet::FirstDontComePoint || bet > bet::FirstComeOdds + 5)
        return true;
    const bool marked = !stats.BetDecidedStat[0][bet][PhantomMarker].IsZero();
    return marked || (bet >= bet::FirstComePoint && putBetsOn);
}

// The one a booking adds to a row's counts. Named, since Clang 14 leaves a money literal inside a
// template as a call to the literal, which exists only at compile time.
inline constexpr Money OneBooking = 1_m;

// The current roll's two columns, which stand side by side, written with one store: a roll writes and
// clears them in dozens of rows.
inline void WriteLastRollColumns(std::array<Money, StatCategories>& row, Money count, Money amount) {
    static_assert(AmountLastRoll == CountLastRoll + 1);
    const int64_t pair[2] = {count.Units(), amount.Units()};
    std::memcpy(static_cast<void*>(&row[CountLastRoll]), pair, sizeof pair);
}
inline void ClearLastRollColumns(std::array<Money, StatCategories>& row) {
    WriteLastRollColumns(row, Money(), Money());
}

// One figure into a row of a table: the count and sum, the extremes, the last amount and the
// current roll's columns. `Positive`: the amount is known to be above 0. `Covered`: the row's
// extremes are known to stay as they are (see BookActualResult). Always put inline, for the bookings
// that must not be left to a call whatever their caller's size; the others go through BookStatistic.
template <bool Positive, bool Covered = false>
[[gnu::always_inline]] inline void BookRowStatistic(std::array<Money, StatCategories>& row, Money amount) {
    row[CountTotal] += OneBooking;
    row[AmountTotal] += amount;
    // A covering booking is one whose amount the extremes take in already; tables replaced without a
    // word to the session would break that.
    assert(!Covered ||
           (row[AmountHigh] >= amount &&
            (!(Positive || amount > Money()) || (!row[AmountLow].IsZero() && row[AmountLow] <= amount))));
    if constexpr (!Covered) {
        if (amount > row[AmountHigh])
            row[AmountHigh] = amount;
        if ((Positive || amount > Money()) && (row[AmountLow].IsZero() || row[AmountLow] > amount))
            row[AmountLow] = amount;
    }
    row[AmountLast] = amount;
    row[CountLastRoll] = OneBooking;
    row[AmountLastRoll] = amount;
}

inline void BookStatistic(std::array<Money, StatCategories>& row, Money amount) {
    BookRowStatistic<false>(row, amount);
}

// Looks at every phantom row of the tables and fills the room when each count and sum is at most
// PhantomRoom::Ceiling. False when there is no room.
bool FillPhantomRoom(const StatsState& stats, StatsBookkeeping& bookkeeping);

// Takes room for `bookings` phantom bookings of at most PhantomRoom::SmallAmount each, looking at the
// rows again when the tables are new or the room is used up. False, leaving no room, when the rows
// do not give that much: the bookings are then made with checked adds, as always.
inline bool TakePhantomRoom(const StatsState& stats, StatsBookkeeping& bookkeeping, int64_t bookings) {
    PhantomRoom& room = bookkeeping.Room;
    const uint64_t generation = bookkeeping.LastRoll.Generation();
    if (room.Take(bookings, generation)) [[likely]]
        return true;
    return !room.FoundFull(generation) && FillPhantomRoom(stats, bookkeeping) &&
           room.Take(bookings, generation);
}

// Steps 4 to 6 of recording: the decided wager into the decided table, the result into the won or
// the lost table. The result is not 0 and the filters have been applied. Inline: every decision of
// every working bet books its phantom wager, dozens a roll.
inline void BookBetResult(StatsState& stats, StatsBookkeeping& bookkeeping, WagerKind kind, int32_t bet,
                          Money decidedWager, Money result) {
    const auto k = static_cast<int32_t>(kind);
    const bool won = result > Money();
    if (kind == WagerKind::Phantom)
        bookkeeping.Room.Spend(decidedWager, result);
    bookkeeping.LastRoll.Add(
        LastRollRows::Entry(won ? LastRollRows::WonRows : LastRollRows::LostRows, k, bet));
    BookStatistic(stats.BetDecidedStat[k][bet], decidedWager);
    if (won)
        BookStatistic(stats.BetWonStat[k][bet], result);
    else
        BookStatistic(stats.BetLostStat[k][bet], -result);
}

// BookBetResult for the actual wager of a bet with money, which every such bet a roll decides books:
// always put inline, with the known sign of the result taken once. The won or lost amount is above 0
// (the size of a loss is taken, as BookBetResult takes it, after the decided row is written).
//
// `Covered`: the same wager and result were booked into the bet's rows before, and the tables have
// been written only by bookings since (they still bear the name they had then, see
// LastRollRows::Generation). A booking sets a row's highest amount to at least its amount and, for an
// amount above 0, its lowest to at most it and above 0; later bookings only raise the highest and
// lower the lowest, never to 0. So booking the same amounts again leaves both extremes as they are,
// and they are not compared.
//
// `Listed`: the caller has listed the bet's streak entry (LastRollRows::Trend), which names its actual
// rows as well, so the result rows are not listed again.
template <bool Covered = false, bool Listed = false>
[[gnu::always_inline]] inline void BookActualResult(StatsState& stats, StatsBookkeeping& bookkeeping,
                                                    int32_t bet, Money decidedWager, Money result) {
    constexpr auto k = static_cast<int32_t>(WagerKind::Actual);
    if (result > Money()) {
        if constexpr (!Listed)
            bookkeeping.LastRoll.Add(LastRollRows::WonRows, k, bet);
        BookRowStatistic<false, Covered>(stats.BetDecidedStat[k][bet], decidedWager);
        BookRowStatistic<true, Covered>(stats.BetWonStat[k][bet], result);
    } else {
        if constexpr (!Listed)
            bookkeeping.LastRoll.Add(LastRollRows::LostRows, k, bet);
        BookRowStatistic<false, Covered>(stats.BetDecidedStat[k][bet], decidedWager);
        BookRowStatistic<true, Covered>(stats.BetLostStat[k][bet], -result);
    }
}

// A bet's streak after an actual decision with the net result. Inline: every bet with money a roll
// decides updates its streak. `Listed`: the caller has listed the streak entry already.
template <bool Listed = false>
inline void UpdateBetTrend(StatsState& stats, StatsBookkeeping& bookkeeping, int32_t bet, Money net) {
    // Listed so that the next roll brings only this row's previous streak up to date.
    if constexpr (!Listed)
        bookkeeping.LastRoll.Add(LastRollRows::Trend, 1, bet);
    // A streak holds at the end of the count's range rather than turning round.
    int32_t& trend = stats.BetTrend[1][bet];
    if (net > Money())
        trend = trend < 0 ? 1 : trend + (trend < LargestCount);
    else if (net < Money())
        trend = trend > 0 ? -1 : trend - (trend > -LargestCount);
}

// Before each roll's dice: the streaks as they stand become the previous streaks, and the last-roll
// columns of every table are cleared for bets 0..83 of both kinds.
void BeginRollStatistics(StatsState& stats, StatsBookkeeping& bookkeeping);

// Before each roll's dice, from the previous roll's total and the point it was thrown under: the
// phantom Come and Don't Come bets decided by that total come off their number, and when the point
// stood the phantom bets made on it move there. A 7 clears every marker.
void UpdatePhantomMarkers(StatsState& stats, StatsBookkeeping& bookkeeping, int32_t previousTotal,
                          int32_t previousPoint);

// Adds categories 1..7 of the actual rows first..last of the three tables into their total row
// (bet 0), clearing the total row first when asked. The phantom kind is never summed.
void SumBetStatistics(StatsState& stats, int32_t first, int32_t last, bool reset);

}  // namespace rv
