#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "vocab/script_store.h"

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
    // The Auto-Bet window's Active box: the roll runs a pass only while it is on.
    bool AutoBetActive = false;
    // The pass stops at each line and shows it in the Steps window while this is on.
    bool ShowStepsOn = false;
    // A hot-key's Auto-Bet file is the script for the length of one pass.
    bool TempAutoBetFileOn = false;
    // The names of chip stacks 0..99; the amounts are BetAmount 100..199.
    std::array<std::string, ChipStackCount> ChipStackName{};

    ScriptStore Store;

    // The script file and activation as they stood at the end of the last roll, for the Events Log's
    // activation lines.
    std::string LastRollAutoBetFile;
    bool LastRollAutoBetActive = false;

    bool operator==(const ScriptState&) const = default;
};

}  // namespace rv
