#pragma once

#include <cstdint>

#include "common/money.h"
#include "payoffs/comps.h"
#include "payoffs/dice_odds.h"

namespace rv {

struct DiceState;
struct GameState;
struct StatsState;

// The dice the house advantage of the statistics windows is figured with: the probability matrix
// while the dice follow it, else fair dice.
DiceOdds DiceOddsInForce(const DiceState& dice);

// The decided action the comps are figured from: each bet's actual decided amount and count.
CompActionTable DecidedCompAction(const StatsState& stats);

// The game's rolls at the simulated roll rate, as Money. Throws TrappedError(DivisionByZero) for a
// rate of 0, which only a damaged game file can hold.
Money SimulatedHours(const GameState& state);

}  // namespace rv
