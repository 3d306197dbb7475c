#pragma once

#include <cstdint>
#include <string>

#include "vocab/stats_state.h"

namespace rv {

// Where the Bet Trends window and its printout list a bet: bets 1..30 in the first column, 31..55
// in the second and 56..83 in the third, one text row each from the top of its column.
struct BetTrendPlace {
    int32_t Column = 0;
    int32_t Row = 0;
};
BetTrendPlace BetTrendPlaceOf(int32_t bet);

// The rows of the longest column: the listing's height and its separator lines.
inline constexpr int32_t BetTrendRows = 30;

// The names end where "Don't Come 10 Odds   " would, the longest name with three blanks.
inline constexpr const char* BetTrendNameField = "Don't Come 10 Odds   ";

// A bet's current streak of actual decisions, BetTrend row 1: wins in a row above 0, losses below.
int32_t CurrentBetTrend(const StatsState& stats, int32_t bet);

// The streak as the window shows it: a blank where a negative number has its minus sign (" 3",
// "-1"); empty for a bet without a streak.
std::string BetTrendText(int32_t streak);

// Light red for losses, light blue for wins.
int32_t BetTrendColor(int32_t streak);

}  // namespace rv
