#pragma once

#include "settle/last_roll_rows.h"
#include "settle/phantom_marker_bits.h"
#include "settle/phantom_room.h"

namespace rv {

// What the game's session keeps about the statistics tables of its state so that a roll writes them
// quickly: the rows the current roll has written, the room left for unchecked phantom bookings and
// which phantom Come and Don't Come bets hold a marker.
// It describes the tables it was kept for, so whoever replaces the state calls StateReplaced.
struct StatsBookkeeping {
    LastRollRows LastRoll;
    PhantomRoom Room;
    PhantomMarkerBits Markers;
};

}  // namespace rv
