#pragma once

#include <cstdint>

#include "payoffs/advantage.h"
#include "payoffs/dice_odds.h"
#include "vocab/payoff_tables.h"
#include "vocab/settings.h"

namespace rv {

// The figures of a Pass Line, Pass Line Odds, Don't Pass or Don't Pass Odds bet, followed from the
// moment it is made until it is decided, per unit wagered and before any rounding. Reads only the totals of
// the dice odds. The line bets are paid at the rows of their Come and Don't Come twins (their own rows play
// no part) and are never charged vig. Throws TrappedError(DivisionByZero) when a payoff row it reads has a
// Wager of 0 or the dice can never decide the bet.
AdvantageSums FigureLineBet(int32_t bet, const PayoffTables& payoffs, const GameSettings& settings,
                            const DiceOdds& dice);

}  // namespace rv
