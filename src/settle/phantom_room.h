#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

// How many more phantom bookings are known to leave every count and sum of the phantom rows far from
// overflowing, so that the roll may book its phantom $1 results with plain adds instead of checking
// each one. Rows whose counts and sums are at most Ceiling take Bookings bookings of at most
// SmallAmount each before any of them comes within SmallAmount of the largest amount: Ceiling +
// Bookings × SmallAmount is 2^62 + 2^61. A booking of a larger amount empties the room.
//
// It is kept by the game's session (see StatsBookkeeping). The room holds for one generation of the
// tables (LastRollRows::Generation), which only bookings change, and bookings only add to the sums: so
// a game read from a file or any other write, which names the tables anew, leaves no room until the
// rows are looked at again.
class PhantomRoom {
public:
    static constexpr int64_t SmallAmount = int64_t{1} << 31;
    static constexpr int64_t Ceiling = int64_t{1} << 62;
    static constexpr int64_t Bookings = int64_t{1} << 30;

    // Takes `bookings` bookings of at most SmallAmount each from the room of the tables named
    // `generation`; false, leaving no room, when it does not hold that many.
    bool Take(int64_t bookings, uint64_t generation) {
        if (m_generation != generation || m_bookingsLeft < bookings) {
            m_bookingsLeft = 0;
            return false;
        }
        m_bookingsLeft -= bookings;
        return true;
    }
    // One booking made otherwise than through Take: the decided wager and the result, a win above 0
    // or a loss below, which is booked as its size.
    void Spend(Money wager, Money result) {
        if (wager.Units() > SmallAmount || result.Units() > SmallAmount || result.Units() < -SmallAmount)
            m_bookingsLeft = 0;
        else if (m_bookingsLeft > 0)
            --m_bookingsLeft;
    }
    void Empty() { m_bookingsLeft = 0; }

    // Whether the rows of the tables named `generation` were found too full to give any room: they are
    // not looked at again until the tables are named anew.
    bool FoundFull(uint64_t generation) const { return m_fullGeneration == generation; }
    // The rows of the tables named `generation` were looked at: `roomy` when every count and sum was
    // at most Ceiling.
    void Fill(uint64_t generation, bool roomy) {
        m_generation = roomy ? generation : 0;
        m_fullGeneration = roomy ? 0 : generation;
        m_bookingsLeft = roomy ? Bookings : 0;
    }

private:
    uint64_t m_generation = 0;  // 0, which no tables are named, while there is no room
    uint64_t m_fullGeneration = 0;
    int64_t m_bookingsLeft = 0;
};

}  // namespace rv
