#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The state of play kept by the roll, and the flags that run and stop the roll loop.
struct RollState {
    // 0 when the next roll is a come-out roll, else the point: 4, 5, 6, 8, 9 or 10.
    int32_t Point = 0;
    // The total of the last roll.
    int32_t DiceTotal = 7;
    // Set while the game has changes that are not saved.
    bool GameModified = false;
    bool RollInProgress = false;
    bool KeepRolling = false;
    bool HyperDriveOn = false;
    // Why the last run of rolls stopped; empty when the player stopped it or nothing stopped it.
    std::string StopReason;

    // The points of the two rolls before (0 for a come-out).
    int32_t PreviousPoint = 0;
    int32_t PointBeforePrevious = 0;
    // The Bankroll window's Hyper-Drive speed bar, 0..10.
    int32_t HyperDriveThrottle = 0;
    // The Auto-Bet file and Auto-Bet state at the end of the previous roll, to log their changes.
    std::string LastRollAutoBetFile;
    bool LastRollAutoBetActive = false;
    // The game file the game came from; empty for the default game and a new game.
    std::string GameFilePath;

    bool operator==(const RollState&) const = default;
};

}  // namespace rv
