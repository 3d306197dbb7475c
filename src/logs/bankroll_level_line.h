#pragma once

#include <cstdint>

#include "vocab/bankroll_history.h"

namespace rv {

// The level line (moving average) of every point of the graph shown, each as the roll that added the
// point figures it when the Bankroll window shows the line. A Hyper-Drive run adds a point every roll
// while the window reads the graph only a few times a second, so the run leaves the line to be figured
// here when it is read. Nothing when the line is off. `rollCount` is the game's roll count, which
// includes the last point's roll.
void FigureLevelLine(BankrollHistory& history, int32_t rollCount);

}  // namespace rv
