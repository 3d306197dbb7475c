#pragma once

namespace rv {

class Game;

// The Dice Roll Files window's printout: the rolls of the open file (or its selection) in columns
// as the output options choose, highlighted combinations in colour, after the checks and the
// confirmation. Nothing is printed when a check fails or the player says No.
void PrintDiceRolls(Game& game);

}  // namespace rv
