#pragma once

namespace rv {

class Game;

// Hyper-Drive leaves some statistics to be written when they are read. Everything that reads the
// statistics (a window, a printout, an Auto-Bet pass, a save, the end of a run) calls this first.
void BringStatisticsUpToDate(Game& game);

}  // namespace rv
