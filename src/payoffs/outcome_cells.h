#pragma once

#include <array>
#include <cstdint>

#include "vocab/payoff_tables.h"
#include "vocab/settings.h"

namespace rv {

// A bet's net result per unit wagered on each of the 36 dice combinations, by
// (die1 - 1) * 6 + (die2 - 1): the net win when the roll wins the bet, -1 when it loses the whole
// wager, 0 when the roll does not decide it (the bet stays up, travels to its number or pushes).
using OutcomeCells = std::array<double, 36>;

inline constexpr int32_t OutcomeCellOf(int32_t die1, int32_t die2) {
    return (die1 - 1) * 6 + (die2 - 1);
}

// The cells of one roll for every bet but the four line bets (Pass Line, Don't Pass and their odds),
// which are followed over their whole life instead. Vig enters only the Lay and Buy bets, at the
// exact rates: the vig rounding settings play no part. Throws TrappedError(DivisionByZero) when a
// payoff row it reads has a Wager of 0, or the vig makes the outlay 0.
OutcomeCells FigureOutcomeCells(int32_t bet, const PayoffTables& payoffs, const GameSettings& settings);

}  // namespace rv
