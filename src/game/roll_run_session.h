#pragma once

#include <cstdint>

#include "vocab/game_state.h"

namespace rv {

// What the runs of rolls keep between them.
struct RollRunSession {
    // Set when a bet the bankroll could not cover ended an auto-roll run: its notice is the one the run
    // shows, and no other follows it while the roll goes on.
    bool BankrollShortfallEndedRun = false;
    // Clock-polling passes per 10 ms, measured at start-up.
    int32_t TimingLoopCount = 0;
    // Set while a roll outside Hyper-Drive is made and settled, from before its dice are drawn until
    // its bets are settled and the bankroll booked; StateBeforeRoll then holds the game as it stood
    // before the roll. The dice's flight and the roll's questions let the window system's events run in
    // that time, and a run cut off there keeps that game rather than one half settled.
    bool RollBeingSettled = false;
    GameState StateBeforeRoll;
};

}  // namespace rv
