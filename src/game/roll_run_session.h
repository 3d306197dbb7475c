#pragma once

#include <cstdint>
#include <optional>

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
    // The roll the recorder wrote into the dice roll file while RollBeingSettled was set: its number and
    // the roll it overwrote (none when it was added at the end), so that a roll taken back leaves the
    // file as it was too.
    struct RecordedRoll {
        int32_t Number = 0;
        std::optional<uint8_t> Overwritten;
    };
    std::optional<RecordedRoll> RollRecordedWhileSettled;
};

}  // namespace rv
