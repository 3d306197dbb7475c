#pragma once

#include <cstdint>

#include "vocab/bet_numbers.h"
#include "vocab/stats_state.h"

namespace rv {

// Which of the phantom Come and Don't Come bets (7..30) hold a marker, a bit each by bet number, so
// that a counted roll reads the markers of its decided bets at once instead of row by row. It is kept
// for the tables of one generation (LastRollRows::Generation): within a generation the markers are
// written only by UpdatePhantomMarkers, which keeps the bits in step; for tables of another
// generation they are figured afresh from the rows when next asked.
class PhantomMarkerBits {
public:
    static constexpr int32_t First = bet::FirstDontComePoint;
    static constexpr int32_t Last = bet::FirstComeOdds + 5;
    static_assert(First >= 0 && Last < 64);

    uint64_t Of(const StatsState& stats, uint64_t generation) {
        if (m_generation != generation) [[unlikely]] {
            m_bits = FromRows(stats);
            m_generation = generation;
        }
        return m_bits;
    }
    // The markers of `bets` were set (or cleared). Bits kept for other tables than these are figured
    // afresh when next asked, whatever this makes of them.
    void Written(uint64_t bets, bool set) { m_bits = set ? m_bits | bets : m_bits & ~bets; }
    // Every marker of 7..30 was cleared in the tables of `generation`.
    void Cleared(uint64_t generation) {
        m_bits = 0;
        m_generation = generation;
    }

    static uint64_t FromRows(const StatsState& stats) {
        const auto& phantom = stats.BetDecidedStat[static_cast<int32_t>(WagerKind::Phantom)];
        uint64_t bits = 0;
        for (int32_t bet = First; bet <= Last; ++bet)
            bits |= uint64_t{!phantom[bet][PhantomMarker].IsZero()} << bet;
        return bits;
    }

private:
    uint64_t m_bits = 0;
    // 0, which names no tables, until first figured.
    uint64_t m_generation = 0;
};

}  // namespace rv
