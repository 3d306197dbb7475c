#pragma once

#include <cstdint>

namespace rv {

// What the rest of the program sees of a running Auto-Bet script.
struct ScriptState {
    bool AutoBetRunning = false;
    int32_t CurrentAutoBetLine = 0;
    // Time of day in seconds when the last pass (or dialog) ended; the pacing between passes counts from it.
    double AutoBetTimeStamp = 0;

    bool operator==(const ScriptState&) const = default;
};

}  // namespace rv
