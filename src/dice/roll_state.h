#pragma once

#include <string>

namespace rv {

// The state of play kept by the roll, and the flags that run and stop the roll loop.
struct RollState {
    bool RollInProgress = false;
    bool KeepRolling = false;
    bool HyperDriveOn = false;
    // Why the last run of rolls stopped; empty when the player stopped it or nothing stopped it.
    std::string StopReason;

    bool operator==(const RollState&) const = default;
};

}  // namespace rv
