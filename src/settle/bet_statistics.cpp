#include "settle/bet_statistics.h"

#include <algorithm>
#include <cassert>

#include "vocab/game_state.h"

namespace rv {
namespace {

#ifndef NDEBUG
// Whether every last-roll column of the tables holds 0, as clearing the rows the last roll listed must
// leave them. Tables replaced or written other than by booking without a word to the session would
// keep figures of another roll in rows nobody listed.
bool LastRollColumnsClear(const StatsState& stats) {
    for (const BetStatistics* table : {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat}) {
        for (const auto& kind : *table) {
            // Row 0 holds sums of the others, which a reader may have left there.
            for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
                if (!kind[bet][CountLastRoll].IsZero() || !kind[bet][AmountLastRoll].IsZero())
                    return false;
            }
        }
    }
    return true;
}
#endif

}  // namespace

Money DecidedWager(const GameState& state, WagerKind kind, int32_t bet, Money wager) {
    const GameSettings& settings = state.Settings;
    const bool phantom = kind == WagerKind::Phantom;
    if (IsLayBet(bet) && settings.LayVigAllBetsOn) {
        if (!phantom)
            return wager + state.Bets.LayVigHeld[bet - bet::FirstLay];
        const Payoff& row = state.Payoffs.BetPayoff[bet];
        return wager + Money::FromDouble(settings.LayVigRate.ToDouble() * Ratio(row.Win, row.Wager));
    }
    if (IsBuyBet(bet) && settings.BuyVigAllBetsOn)
        return wager + (phantom ? settings.BuyVigRate : state.Bets.BuyVigHeld[bet - bet::FirstBuy]);
    return wager;
}

void RecordBetResult(StatsState& stats, StatsBookkeeping& bookkeeping, const GameState& state, WagerKind kind,
                     int32_t bet, Money wager, Money result) {
    assert(IsBet(bet));
    if (result.IsZero())
        return;
    if (kind == WagerKind::Phantom && !PhantomRecorded(stats, state.Settings.PutBetsOn, bet))
        return;
    BookBetResult(stats, bookkeeping, kind, bet, DecidedWager(state, kind, bet, wager), result);
}

bool FillPhantomRoom(const StatsState& stats, StatsBookkeeping& bookkeeping) {
    constexpr auto P = static_cast<int32_t>(WagerKind::Phantom);
    int64_t highest = 0;
    for (const BetStatistics* table : {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat}) {
        for (const auto& row : (*table)[P])
            highest = std::max({highest, row[CountTotal].Units(), row[AmountTotal].Units()});
    }
    const bool roomy = highest <= PhantomRoom::Ceiling;
    bookkeeping.Room.Fill(bookkeeping.LastRoll.Generation(), roomy);
    return roomy;
}

void BeginRollStatistics(StatsState& stats, StatsBookkeeping& bookkeeping) {
    // Only the rows the last roll wrote can hold anything in the last-roll columns or a streak that
    // differs from the previous one.
    LastRollRows& rows = bookkeeping.LastRoll;
    if (!rows.Empty()) {
        // Streaks are only written for the actual kind. A streak entry names the bet's actual result
        // rows as well (see LastRollRows::Trend); those not written hold 0 in their last-roll columns
        // already, as an unwritten streak equals the previous one, so clearing them changes nothing.
        // The actual rows of a bet with a streak entry are cleared with its streak, below, and not
        // with its won or lost rows first.
        constexpr auto A = static_cast<int32_t>(WagerKind::Actual);
        for (int32_t kind = 0; kind < 2; ++kind) {
            auto& decided = stats.BetDecidedStat[kind];
            auto& won = stats.BetWonStat[kind];
            auto& lost = stats.BetLostStat[kind];
            const auto clearWon = [&](int32_t bet) {
                ClearLastRollColumns(decided[bet]);
                ClearLastRollColumns(won[bet]);
            };
            const auto clearLost = [&](int32_t bet) {
                ClearLastRollColumns(decided[bet]);
                ClearLastRollColumns(lost[bet]);
            };
            if (kind == A) {
                rows.ForEachBetWithout(LastRollRows::WonRows, kind, LastRollRows::Trend, clearWon);
                rows.ForEachBetWithout(LastRollRows::LostRows, kind, LastRollRows::Trend, clearLost);
            } else {
                rows.ForEachBet(LastRollRows::WonRows, kind, clearWon);
                rows.ForEachBet(LastRollRows::LostRows, kind, clearLost);
            }
        }
        rows.ForEachBet(LastRollRows::Trend, A, [&](int32_t bet) {
            stats.BetTrend[0][bet] = stats.BetTrend[1][bet];
            ClearLastRollColumns(stats.BetDecidedStat[A][bet]);
            ClearLastRollColumns(stats.BetWonStat[A][bet]);
            ClearLastRollColumns(stats.BetLostStat[A][bet]);
        });
    }
    rows.Clear();
    assert(LastRollColumnsClear(stats));
}

void UpdatePhantomMarkers(StatsState& stats, StatsBookkeeping& bookkeeping, int32_t previousTotal,
                          int32_t previousPoint) {
    auto& phantom = stats.BetDecidedStat[static_cast<int32_t>(WagerKind::Phantom)];
    if (previousTotal == 7) {
        // Tables written other than by booking may hold markers on any bet, so the first 7 for them
        // clears every row; after it only the markers of the numbers can be set. Each is cleared
        // whether set or not: which are set follows the rolls, and a store costs less than a wrong
        // guess of a test.
        if (bookkeeping.LastRoll.MarkersOnlyOnNumbers()) {
            // A fixed run of rows, written out store by store rather than counted through a loop.
#pragma GCC unroll 24
            for (int32_t bet = bet::FirstDontComePoint; bet <= bet::FirstComeOdds + 5; ++bet)
                phantom[bet][PhantomMarker] = Money();
        } else {
            for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
                phantom[bet][PhantomMarker] = Money();
        }
        bookkeeping.LastRoll.NoteMarkersOnlyOnNumbers();
        bookkeeping.Markers.Cleared(bookkeeping.LastRoll.Generation());
        return;
    }
    if (!IsPointNumber(previousTotal))
        return;
    const int32_t index = PointIndex(previousTotal);
    const Money marker = previousPoint != 0 ? 1_m : Money();
    static constexpr int32_t Firsts[] = {bet::FirstDontComePoint, bet::FirstDontComeOdds, bet::FirstComePoint,
                                         bet::FirstComeOdds};
    static constexpr uint64_t FirstBits = [] {
        uint64_t bits = 0;
        for (int32_t first : Firsts)
            bits |= uint64_t{1} << first;
        return bits;
    }();
    for (int32_t first : Firsts)
        phantom[first + index][PhantomMarker] = marker;
    bookkeeping.Markers.Written(FirstBits << index, previousPoint != 0);
}

void SumBetStatistics(StatsState& stats, int32_t first, int32_t last, bool reset) {
    assert(first >= 1 && last < StatBetRows);
    const auto actual = static_cast<int32_t>(WagerKind::Actual);
    for (BetStatistics* table : {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat}) {
        auto& total = (*table)[actual][0];
        if (reset) {
            for (int32_t category = CountTotal; category < StatCategories; ++category)
                total[category] = Money();
        }
        for (int32_t bet = first; bet <= last; ++bet) {
            for (int32_t category = CountTotal; category < StatCategories; ++category)
                total[category] += (*table)[actual][bet][category];
        }
    }
}

}  // namespace rv
