#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "vocab/bet_numbers.h"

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

// The bet statistics of the game: every decided wager, actual and phantom, and each bet's streak.
struct StatsState {
    // The amount wagered on each decided bet (with vig paid up front), won (net of vig) and lost
    // (as a positive amount). Each row starts a cache line, so that a booking, which writes a row's
    // count and sum and its last-roll columns, touches one line and not two.
    alignas(64) BetStatistics BetDecidedStat{};
    alignas(64) BetStatistics BetWonStat{};
    alignas(64) BetStatistics BetLostStat{};
    // Row 1: the current streak of actual decisions, n wins (n > 0) or n losses (n < 0) in a row.
    // Row 0: row 1 as it stood before the current roll.
    std::array<std::array<int32_t, StatBetRows>, 2> BetTrend{};

    bool operator==(const StatsState&) const = default;
};

}  // namespace rv
