#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

class Game;

// Sets an odds bet (44, 47, 13..18, 25..30) to the largest amount the table allows, silently: the odds
// come down and the most the rules, the maximum odds, the whole-payoff adjustment and the bankroll
// allow goes back up.
void TakeFullOdds(Game& game, int32_t oddsBet);
// The same for a caller that has just asked for the odds bet's maximum in the state the odds are taken
// from, which the takedown then need not ask for again.
void TakeFullOdds(Game& game, int32_t oddsBet, Money maximum);

// Full odds behind every Pass Line and Come point bet; leaves the table's current spot at 31.
void AutoTakeFullOdds(Game& game);
// Full odds behind every Don't Pass and Don't Come point bet; leaves the table's current spot at 19.
void AutoLayFullOdds(Game& game);

}  // namespace rv
