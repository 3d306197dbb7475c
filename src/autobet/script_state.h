#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "autobet/script_store.h"

namespace rv {

inline constexpr int32_t ChipStackCount = 100;

// What the rest of the program sees of the Auto-Bet script and its run.
struct ScriptState {
    bool AutoBetRunning = false;
    int32_t CurrentAutoBetLine = 0;
    // Time of day in seconds when the last pass (or dialog) ended; the pacing between passes counts from it.
    double AutoBetTimeStamp = 0;
    // The Auto-Bet window's "Show Line Numbers" option: numbers beside the script view and in its printout.
    bool ShowLineNumbersOn = false;

    ScriptStore Store;

    // Auto-Bets run after every roll; Show Steps shows each line as it runs.
    bool AutoBetActive = false;
    bool ShowStepsOn = false;
    // The names of chip stacks 0..99.
    std::array<std::string, ChipStackCount> ChipStackName{};

    bool operator==(const ScriptState&) const = default;
};

}  // namespace rv
