#pragma once

#include <string>

namespace rv {

// What the Bet Results window keeps while it is closed.
struct BetResultsSession {
    // The bets chosen and the kind of wager ("S" or " " for each bet in list order, then "1" for the
    // phantom wagers, else "0"); empty until the window first closes.
    std::string BetResultsSelection;
};

}  // namespace rv
