#pragma once

#include <cstdint>

namespace rv {

class Game;

// The Configure window's "&Print" on the Payoffs and Advantage tabs: on one page, the payoff tables
// (the list's 75 bets beside the 21 Field rows) when the Payoffs tab shows, else the house
// advantage of all 83 bets with both column sets. Asks "Confirm ready to print?" first; returns
// whether the page was made.
bool PrintPayoffsOrAdvantage(Game& game, int32_t configureTab);

}  // namespace rv
