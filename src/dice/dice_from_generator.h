#pragma once

#include <cstdint>

#include "vocab/dice_roll.h"
#include "vocab/dice_state.h"

namespace rv {

// Fair dice from the chosen generator, Die1 drawn first. rollsBefore is the number of rolls of the
// game made before this one; RNG #6 and #7 alternate on it (the first roll of a game takes the
// even branch). Ran3 draws advance ran3State.
DiceRoll DiceFromGenerator(DiceState& dice, int32_t& ran3State, RngKind kind, int32_t rollsBefore);

// The number 1..100001 the probability walk turns into dice.
int32_t MatrixNumberFromGenerator(DiceState& dice, int32_t& ran3State, RngKind kind, int32_t rollsBefore);

}  // namespace rv
