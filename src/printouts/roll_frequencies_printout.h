#pragma once

namespace rv {

class Game;

// The Roll Frequencies window's Print: after "Confirm ready to print?", the figures of the chosen
// outcome under the window's captions and the counts of its 200 gaps. `skewedShown` is the
// window's choice of probability while the probability matrix is in use.
void PrintRollFrequencies(Game& game, bool skewedShown);

}  // namespace rv
