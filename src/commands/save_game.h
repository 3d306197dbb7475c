#pragma once

#include <string>
#include <string_view>

namespace rv {

class Game;

// True when the path names the default game "default.crp" (its file name, in any letter case).
bool IsDefaultGameFile(std::string path);

// The table window's caption for a game file: "Rolvenna" for the default game, else the file name
// in lower case in parentheses after it.
std::string GameCaption(std::string path);

// Writes the whole game to the game file at `path`. The file is written beside the target and
// renamed over it, so a failure leaves the old file whole. Saving the default game also writes an
// unsaved script to "default.bet" and a changed matrix to "default.prb" and links them; these are
// replaced together with the game file (see default_game_companions.h). On success
// the game is named after the file and no longer marked unsaved; on failure the player is told, the
// game stays marked unsaved and the result is false. A companion that cannot take its place once the
// game file is written does not undo the save: it waits, whole, for the next opening of the game,
// and the player is told which file.
bool SaveGame(Game& game, std::string path);
// SaveGame that leaves a failure to write to its caller: the TrappedError is thrown, and nothing is
// told (a save refused into a read-only data folder is still told, and answers false).
bool SaveGameOrThrow(Game& game, std::string path);

}  // namespace rv
