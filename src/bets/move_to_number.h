#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

class Game;

// PlaceBet(game, number, amount, BetMove::ComeBetToNumber) for a Come or Don't Come bet just taken out
// of its box, made directly in Hyper-Drive when the number is empty and PlaceBet's steps can only put
// the whole amount there: no notice can be shown, the move lifts the rules against betting on a point,
// the amount is whole units between the minimum and the maximum, pays in whole units (or the
// adjustment is off) and fits the bankroll. A move is made on most rolls of a game with Come bets.
// False, with nothing in the game changed, leaves the placement to PlaceBetAndDraw.
bool PutMovedBetDirectly(Game& game, int32_t number, Money amount);

}  // namespace rv
