#pragma once

namespace rv {

class Game;

// The Roll Totals window's Print: after "Confirm ready to print?", one page with the chart as the
// window shows it (its row set, probabilities and scale), the table of figures and the legend.
void PrintRollTotals(Game& game);

}  // namespace rv
