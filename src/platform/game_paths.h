#pragma once

#include <filesystem>

#include "game/game.h"

namespace rv {

// The program folder is the executable's folder. The data folder, where every fixed writable file
// lives, is the program folder when it can be written, else ~/.local/share/Rolvenna/.
GamePaths ResolveGamePaths(const std::filesystem::path& executable);

// The running executable's path.
std::filesystem::path CurrentExecutablePath();

}  // namespace rv
