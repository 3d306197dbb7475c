#pragma once

#include <cstdint>

namespace rv {

// What the runs of rolls keep between them.
struct RollRunSession {
    // Set when a bet the bankroll could not cover ended an auto-roll run: its notice is the one the run
    // shows, and no other follows it while the roll goes on.
    bool BankrollShortfallEndedRun = false;
    // Clock-polling passes per 10 ms, measured at start-up.
    int32_t TimingLoopCount = 0;
};

}  // namespace rv
