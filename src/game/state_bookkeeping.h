#pragma once

#include "settle/settlement_inputs.h"
#include "settle/stats_bookkeeping.h"
#include "vocab/bankroll_history.h"

namespace rv {

class Game;

// What the game's session keeps about its state so that the roll need not look at all of it: the
// version of the settlement inputs, the statistics rows the current roll has written with the room for
// phantom bookings, and the running sum of the bankroll's moving average. None of it is part of the
// game: the state stays a plain value that the game file saves and tests compare whole. Each part
// describes the state it was kept for, so code that replaces the state calls Game::ReplaceState.
struct StateBookkeeping {
    SettlementInputsVersion SettlementVersion;
    StatsBookkeeping Stats;
    BankrollAverageWindow BankrollAverage;
};

// The game's state was rewritten in place other than through its routines (a new game); a state put
// in place whole goes through Game::ReplaceState, which calls this. Renews everything kept about it, so that
// no figure kept for the state before is taken for this one. Rolls counted for the statistics of the state
// before are dropped.
void StateReplaced(Game& game);

}  // namespace rv
