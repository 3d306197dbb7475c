#pragma once

#include <cstdint>
#include <string>

#include "common/money.h"

namespace rv {

// What the program keeps of the Games Log for the rest of the run, never saved: the counts of the
// last statistics run, the break-points and bar width the player chose, the raw data's top game, and
// the log whose games a Hyper-Drive run has yet to make reach the disk.
struct GamesLogRun {
    // The number of games in the current Games Log as last read.
    int64_t GamesLogGameCount = 0;
    // The games the last statistics run included.
    int64_t IncludedGameCount = 0;
    // A game's net below the low break-point is Lost, above the high one Won, else Broke-even.
    Money BreakPointLow;
    Money BreakPointHigh;
    // Histogram columns per bar: 1, 5, 25 or 105; 0 until the Games Log window first opens.
    int32_t HistogramBarWidth = 0;
    // The game at the top of the raw data.
    int64_t RawDataTopGame = 1;

    // The log a Hyper-Drive run appended to without making each game reach the disk; empty when none.
    std::string UnsyncedGamesLog;
};

}  // namespace rv
