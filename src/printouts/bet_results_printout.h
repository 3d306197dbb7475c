#pragma once

#include "stats/bet_results_figures.h"

namespace rv {

class Game;

// What the Bet Results printout is asked to print: the figures the window shows, for its selection
// and kind of wager.
struct BetResultsPrintRequest {
    const BetResultsFigures& Shown;
    const BetSelection& Selected;
    bool Phantom = false;
};

enum class BetResultsPrinted { NothingSelected, Declined, Printed };

// The Bet Results window's Print: with no bet selected it says so and prints nothing; otherwise,
// after "Confirm ready to print?", the heading sentence, the selected bets' names in a box, the
// wager and roll figures and the grid of the window as it shows it.
BetResultsPrinted PrintBetResults(Game& game, const BetResultsPrintRequest& request);

}  // namespace rv
