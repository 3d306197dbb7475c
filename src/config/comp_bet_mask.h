#pragma once

#include <array>
#include <cstdint>

#include "vocab/bet_numbers.h"
#include "vocab/settings.h"

namespace rv {

// Whether each bet 1..83 counts in comps (element 0 is not read).
using CompBetChoices = std::array<bool, bet::LastBet + 1>;

// The mask of the choices: one bit per bet, the bits that belong to no bet left clear.
CompBetMaskWords CompBetMaskOf(const CompBetChoices& choices);

// Whether a bet counts by default: every bet but the odds bets (Don't Come odds 13..18, Come odds
// 25..30, Pass Line odds 44 and Don't Pass odds 47).
bool CompBetCountsByDefault(int32_t bet);

}  // namespace rv
