#pragma once

#include <filesystem>

#include "game/game_paths.h"

namespace rv {

// Whether `file` is one of the files a read-only copy of the program keeps for itself in its private
// folder and that end with the run, as its start-up question tells: its Events Log and the index of
// it, its Games Log, its hot keys and its working copies. Anything else there (a log the player saved
// under a name of his own, a printout) is the player's, and is kept. False in a copy that holds its
// data folder.
bool EndsWithReadOnlyRun(const GamePaths& paths, const std::filesystem::path& file);

}  // namespace rv
