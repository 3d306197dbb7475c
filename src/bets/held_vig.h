#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

class Game;
struct GameState;

// The vig a Buy or Lay bet holds, as PlaceBet keeps it with the bet's amount.

// The vig a Buy or Lay bet holds at the amount; 0 for other bets and for an amount of 0.
Money VigAt(const GameState& state, int32_t bet, Money amount);
// Keeps `vig`, the vig a Buy or Lay bet holds for its new amount, keeps the total bet in step when the
// vig is taken up front, and tells the player how it changed.
void ChangeHeldVig(Game& game, int32_t bet, Money vig);
// The vig of a Buy or Lay bet refigured for its amount; other bets hold none.
void UpdateHeldVigOf(Game& game, int32_t bet);

}  // namespace rv
