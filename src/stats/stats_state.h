#pragma once

#include <array>
#include <cstdint>

#include "bets/bet_numbers.h"
#include "common/money.h"

namespace rv {

// Which wager a bet result belongs to: the continuous phantom $1 wager that every decision of a
// working bet settles, or the money actually on the bet.
enum class WagerKind : int32_t { Phantom = 0, Actual = 1 };

// The columns of the bet-statistics tables.
enum BetStatCategory : int32_t {
    PhantomMarker =
        0,  // phantom kind, bets 7..30 only: 1 while a phantom Come or Don't Come bet stands there
    CountTotal = 1,
    AmountTotal = 2,
    AmountHigh = 3,
    AmountLow = 4,  // the smallest non-zero amount; 0 until the first
    AmountLast = 5,
    CountLastRoll = 6,
    AmountLastRoll = 7,
};

inline constexpr int32_t StatBetRows = 101;  // bet numbers 0..100; row 0 is the total row
inline constexpr int32_t StatCategories = 8;

// One table of bet statistics by wager kind, bet number and category.
using BetStatistics = std::array<std::array<std::array<Money, StatCategories>, StatBetRows>, 2>;

// The (kind, bet) rows whose last-roll columns or streak the current roll has written, so that the
// next roll clears and copies only those instead of every row. It is bookkeeping about the figures,
// not a figure: two states with the same tables compare equal whatever it holds. Code that writes the
// tables or the streaks other than by booking a result starts from a fresh StatsState (a game read
// from a file, a new game) or calls MarkAllWritten.
class LastRollRows {
public:
    // Every row counts as written until the first clearing, so that tables read from a game file
    // are cleared whole once.
    bool AllWritten() const { return m_allWritten; }
    // Runs for every booked wager, so it only appends: a row written twice is listed twice and
    // cleared twice, which is harmless. Should a roll ever write more rows than the list holds, every
    // row is cleared instead.
    void Add(int32_t kind, int32_t bet) {
        if (m_count < static_cast<int32_t>(m_rows.size()))
            m_rows[m_count++] = {static_cast<uint8_t>(kind), static_cast<uint8_t>(bet)};
        else
            m_allWritten = true;
    }
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (int32_t i = 0; i < m_count; ++i)
            visit(m_rows[i].Kind, m_rows[i].Bet);
    }
    void Clear() {
        m_count = 0;
        m_allWritten = false;
    }
    void MarkAllWritten() { m_allWritten = true; }

    bool operator==(const LastRollRows&) const { return true; }

private:
    struct Row {
        uint8_t Kind;
        uint8_t Bet;
    };
    bool m_allWritten = true;
    int32_t m_count = 0;
    std::array<Row, 2 * StatBetRows> m_rows{};
};

// The bet statistics of the game: every decided wager, actual and phantom, and each bet's streak.
struct StatsState {
    // The amount wagered on each decided bet (with vig paid up front), won (net of vig) and lost
    // (as a positive amount).
    BetStatistics BetDecidedStat{};
    BetStatistics BetWonStat{};
    BetStatistics BetLostStat{};
    // Row 1: the current streak of actual decisions, n wins (n > 0) or n losses (n < 0) in a row.
    // Row 0: row 1 as it stood before the current roll.
    std::array<std::array<int32_t, StatBetRows>, 2> BetTrend{};

    LastRollRows LastRoll;

    bool operator==(const StatsState&) const = default;
};

}  // namespace rv
