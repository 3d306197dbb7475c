#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

struct GameSettings;
struct GameState;
struct PayoffTables;

// The largest whole number of units not above the amount. The unit is above 0.
Money FloorToUnit(Money amount, Money unit);

// The vig of a Buy bet (37..42) of the amount: the amount times the Buy rate, rounded to the unit by
// the Buy rounding, and never less than one unit for an amount above 0. 0 for other bets.
Money ComputeBuyVig(const GameSettings& settings, Money unit, int32_t bet, Money amount);

// The vig of a Lay bet (1..6): the Lay rate times what the lay would win, rounded as the Buy vig is.
Money ComputeLayVig(const GameSettings& settings, const PayoffTables& payoffs, Money unit, int32_t bet,
                    Money amount);

// The most that may stand on the bet, a whole number of units. For an odds bet this also chooses the
// odds multiple in use.
Money ComputeMaxBet(GameState& state, int32_t bet);

// Sets the odds multiple in use for an odds bet: by the number of a Come or Don't Come odds bet, by the
// point for the line odds (left as it was while no point is on).
void ChooseOddsMultiple(GameState& state, int32_t oddsBet);

// The maximum of an odds bet before it is turned into an amount: the odds bet itself for the Pass Line
// and Come odds (p3 = Win, p4 = Wager of its row), the amount the lay odds would win for the Don't Pass
// and Don't Come odds (p3 = Wager, p4 = Win).
Money ComputeMaxOdds(GameState& state, int32_t oddsBet, int32_t flatBet, Money p3, Money p4);

}  // namespace rv
