#pragma once

#include "stats/summary_figures.h"

namespace rv {

class Game;

// The Summary window's Print: after "Confirm ready to print?", one page with the title, the date,
// the game's files and the figures the window shows, in the colours of the colour-printer setting.
// It prints the figures as given; it does not figure them again. False when the player declined.
bool PrintSummary(Game& game, const SummaryFigures& shown);

}  // namespace rv
