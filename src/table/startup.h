#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "vocab/generators.h"

namespace rv {

class Clock;
class Game;

// What start-up needs of the windows around it.
struct StartupWindows {
    // Creates (if need be) and shows the table window.
    std::function<void()> ShowTableWindow;
    // Shows the About box modally as the splash.
    std::function<void()> ShowSplash;
    // Shows the platform's own message box and ends the program: the sixth trapped error.
    std::function<void(const std::string& text)> GiveUp;
};

// The program's start, in its fixed order: folders and fixed paths, the timing calibration, the
// generators seeded, the fair dice, the hot-keys, the previous run's game from "default.crp", the
// working copy of the script, the table window and the splash, and the come-out calls. Five trapped errors
// are tolerated; the sixth ends the program (false).
bool RunStartup(Game& game, const StartupWindows& windows);

// Clock-polling passes per 10 ms, measured over 100 ms: the Hyper-Drive throttle's unit.
int32_t CalibrateTimingLoop(const Clock& clock);

}  // namespace rv
