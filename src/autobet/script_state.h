#pragma once

#include <cstdint>
#include <string>

#include "autobet/script_store.h"

namespace rv {

// What the rest of the program sees of the Auto-Bet script and its run.
struct ScriptState {
    bool AutoBetRunning = false;
    int32_t CurrentAutoBetLine = 0;
    // Time of day in seconds when the last pass (or dialog) ended; the pacing between passes counts from it.
    double AutoBetTimeStamp = 0;
    // The Auto-Bet window's "Show Line Numbers" option: numbers beside the script view and in its printout.
    bool ShowLineNumbersOn = false;

    ScriptStore Store;

    // 1 while the script runs after every roll.
    int32_t AutoBetActive = 0;
    // The script file and activation as they stood at the end of the last roll, for the Events Log's
    // activation lines.
    std::string LastRollAutoBetFile;
    int32_t LastRollAutoBetActive = 0;

    bool operator==(const ScriptState&) const = default;
};

}  // namespace rv
