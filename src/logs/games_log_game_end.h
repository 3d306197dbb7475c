#pragma once

namespace rv {

class Game;

// Where the table's New ends a game, the finished game goes to the current Games Log. A game that
// cannot be recorded is no reason to keep the player from the new game: the failure is recorded as the
// last error and told, and the new game starts. Outside Hyper-Drive each game reaches the disk before the
// log counts it; a Hyper-Drive run leaves that to its end (SyncGamesLogAfterRun), so that its games cost
// no wait for the disk.
void RecordFinishedGame(Game& game);

// Where a script's "Reset table" ends a game, the same; but a game that cannot be recorded throws
// TrappedError (BadRecordNumber when the file is not a Games Log), which ends the script's pass with its
// abort message and stops the rolling: a run that goes on would play every further game unrecorded.
void RecordFinishedGameOfScript(Game& game);

// Makes the games a Hyper-Drive run appended reach the disk; a failure is kept as the last error.
void SyncGamesLogAfterRun(Game& game);

}  // namespace rv
