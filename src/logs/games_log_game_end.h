#pragma once

namespace rv {

class Game;

// Where a game ends (the table's New, the Auto-Bet "Reset table" actions), the finished game goes to
// the current Games Log. A game that cannot be recorded is never a reason to stop: the failure is
// recorded as the last error and told to the player, and play goes on. Outside Hyper-Drive the player
// is told at once; a Hyper-Drive run counts the games it could not record and tells them once, when
// it ends (ReportUnrecordedGames), so that a failing disk does not hold up every game of the run.
// Outside Hyper-Drive each game reaches the disk before the log counts it; a Hyper-Drive run leaves
// that to its end (SyncGamesLogAfterRun), so that its games cost no wait for the disk.
void RecordFinishedGame(Game& game);

// Makes the games a Hyper-Drive run appended reach the disk; a failure is kept as the last error.
void SyncGamesLogAfterRun(Game& game);

// Tells the player about the games of the Hyper-Drive run that could not be recorded, if any.
void ReportUnrecordedGames(Game& game);

}  // namespace rv
