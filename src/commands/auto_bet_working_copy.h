#pragma once

namespace rv {

class Game;

// Writes the script's working copy "active.tmp" without making it the script's file, as the
// Auto-Bet window closes on changed lines. A failed write is told and the script stays as it is in
// memory.
void SaveAutoBetWorkingCopy(Game& game);

}  // namespace rv
