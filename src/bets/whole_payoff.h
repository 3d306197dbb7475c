#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

struct GameState;
class PendingLimitText;

// Moves a change of a bet to one that leaves an amount paying in whole betting units, in the
// direction the Auto-Play biases ask for and within the bet's minimum and maximum; adds to the pending
// limit text when no such amount fits or the limits bind. Returns the change to make. Used only while
// the Auto-Play adjustment is not Manual.
Money AutoAdjustBetForProperPayoff(const GameState& state, int32_t bet, Money change, Money maximum,
                                   Money minimum, PendingLimitText& text);

// Whether AutoAdjustBetForProperPayoff surely leaves the change as asked: the whole bet taken down, a
// bet without a payoff unit, or a new amount that is a whole number of payoff units as integers show.
// PlaceBet asks it to skip the adjustment; false means only that the adjustment must be worked.
bool ProperPayoffKeepsChange(const GameState& state, int32_t bet, Money change);

}  // namespace rv
