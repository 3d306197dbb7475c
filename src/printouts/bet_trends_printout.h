#pragma once

namespace rv {

class Game;

// The Bet Trends window's Print: after "Confirm ready to print?", the game's roll count and every
// bet's name in three columns with its current streak beside it, losses as negative numbers. False
// when the player declined.
bool PrintBetTrends(Game& game);

}  // namespace rv
