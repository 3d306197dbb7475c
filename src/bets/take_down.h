#pragma once

#include <cstdint>

namespace rv {

class Game;

// Takes the whole bet (1..83) off the table: exactly what PlaceBet(game, bet, -amount) does to the
// game, its result left aside. A decided bet is taken down this way dozens of times a roll in
// Hyper-Drive, so the takedown that no table rule, limit, held vig or bankroll can meet is made
// directly; any other is left to PlaceBet.
void TakeDownWholeBet(Game& game, int32_t bet);

}  // namespace rv
