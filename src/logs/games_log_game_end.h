#pragma once

namespace rv {

class Game;

// Where a game ends (the table's New, the Auto-Bet "Reset table" actions), the finished game goes to
// the current Games Log. A game that cannot be recorded is never a reason to stop: the failure is
// recorded as the last error and told to the player, and play goes on. Outside Hyper-Drive the player
// is told at once; a Hyper-Drive run counts the games it could not record and tells them once, when
// it ends (ReportUnrecordedGames), so that a failing disk does not hold up every game of the run.
void RecordFinishedGame(Game& game);

// Tells the player about the games of the Hyper-Drive run that could not be recorded, if any.
void ReportUnrecordedGames(Game& game);

}  // namespace rv
