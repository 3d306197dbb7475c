#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The state of play kept by the roll, and the flags that run and stop the roll loop.
struct RollState {
    // 0 when the next roll is a come-out roll, else the point: 4, 5, 6, 8, 9 or 10.
    int32_t Point = 0;
    // The point when the current roll was made (0: a come-out roll; the decisions test it), and as
    // it stood one roll earlier.
    int32_t PreviousPoint = 0;
    int32_t PointBeforePrevious = 0;
    // The pad has put the next roll's dice into Die1 and Die2, and the last roll's into PreviousDie1 and
    // PreviousDie2.
    bool ManualRollPending = false;
    // The total of the last roll.
    int32_t DiceTotal = 7;
    // Set while the game has changes that are not saved.
    bool GameModified = false;
    bool RollInProgress = false;
    bool KeepRolling = false;
    bool HyperDriveOn = false;
    // Why the last run of rolls stopped; empty when the player stopped it or nothing stopped it.
    std::string StopReason;
    // The Bankroll window's speed bar: 0 (fastest) to 10; Hyper-Drive waits throttle² × 10 ms a roll.
    int32_t HyperDriveThrottle = 0;

    // The game file the game came from; empty for the default game and a new game.
    std::string GameFilePath;

    bool operator==(const RollState&) const = default;
};

}  // namespace rv
