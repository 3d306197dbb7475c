#pragma once

#include <string>

namespace rv {

class Game;

// The probability editor's "&Print": the totals, the combinations and the two dice's faces in boxes
// as the grid shows them, under the file's name and the display mode (with N as typed in the
// rolls-out-of box). Asks "Confirm ready to print?" first; returns whether the page was made.
bool PrintProbabilities(Game& game, const std::string& rollsOutOfText);

}  // namespace rv
