/*
 * Maps a bet to its place in the three-column listing and turns its current streak into text and
 * colour.
 */
#include "stats/bet_trends_figures.h"

#include <cassert>

#include "common/picture_format.h"
#include "vocab/bet_numbers.h"

namespace rv {

BetTrendPlace BetTrendPlaceOf(int32_t bet) {
    assert(IsBet(bet));
    // Testing from the highest column down needs only lower bounds: bet 40 gives column 1, row 9.
    if (bet >= 56)
        return {2, bet - 56};
    if (bet >= 31)
        return {1, bet - 31};
    return {0, bet - 1};
}

int32_t CurrentBetTrend(const StatsState& stats, int32_t bet) {
    return stats.BetTrend[1][static_cast<size_t>(bet)];
}

std::string BetTrendText(int32_t streak) {
    if (streak == 0)
        return {};
    return (streak < 0 ? "" : " ") + std::to_string(streak);
}

int32_t BetTrendColor(int32_t streak) {
    return streak < 0 ? PaletteLightRed : PaletteLightBlue;
}

}  // namespace rv
