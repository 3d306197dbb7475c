#pragma once

#include <cstdint>

namespace rv {

class PhantomPayoffs;
struct PhantomBookings;
struct RollPlan;
struct StatsBookkeeping;
struct StatsState;

// The parts of a game the tally reads and writes: the phantom payoffs with their settlement plans,
// the statistics tables and what is kept about them.
struct PhantomTallyParts {
    PhantomPayoffs& Phantoms;
    StatsState& Stats;
    StatsBookkeeping& Bookkeeping;
};

// In Hyper-Drive a roll's phantom $1 results are not booked one by one: the roll is counted in its
// class (its settlement plan and which of the plan's steps booked), and the statistics tables are
// written from the counts when something reads them. Every reader calls BringStatisticsUpToDate,
// which writes them; the roll itself writes them before it books anything in the ordinary way.

// Counts the roll settled by `plan`, one of the game's settlement plans, whose Book steps named by
// `booked` booked their phantom results.
void CountPhantomBookings(const PhantomTallyParts& parts, RollPlan& plan, const PhantomBookings& booked);

// Writes the counted rolls into the statistics tables, as booking each result at its roll would have
// left them. `lastRollColumns`: the current roll's columns show the current roll's results when it was
// counted; false while a roll is under way, which has cleared them already.
void WritePhantomTallies(const PhantomTallyParts& parts, bool lastRollColumns);

// Takes room for `bookings` phantom bookings of a roll to be counted (see TakePhantomRoom), writing
// the counted rolls first when the rows must be looked at again.
bool TakePhantomRoom(const PhantomTallyParts& parts, int64_t bookings);

}  // namespace rv
