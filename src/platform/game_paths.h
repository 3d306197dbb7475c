#pragma once

#include <filesystem>
#include <string>

#include "game/game.h"

namespace rv {

// The folders the user's own data folder may go in, when the program folder cannot be written,
// in the order they are tried. An empty one is skipped.
struct UserFolders {
    std::filesystem::path DataHome;     // $XDG_DATA_HOME
    std::filesystem::path Home;         // $HOME
    std::filesystem::path AccountHome;  // the home folder of the user's account entry
    std::filesystem::path Temporary;    // the shared temporary folder: only a private folder in it
};

// The folders of this user and this process's environment.
UserFolders UserFoldersFromEnvironment();

struct ResolvedGamePaths {
    GamePaths Paths;
    // Why no data folder could be used; empty when Paths is good.
    std::string Problem;
};

// The program folder is the executable's folder. The data folder, where every fixed writable file
// lives, is the program folder when it can be written, else "Rolvenna" in the user's data folder
// (~/.local/share), else a folder of this user's own in the temporary folder. A data folder outside
// the program folder must belong to the user alone (no link, no other owner, nobody else may write
// to it); one that does not is refused, with the reason in Problem.
ResolvedGamePaths ResolveGamePaths(const std::filesystem::path& executable,
                                   const UserFolders& user = UserFoldersFromEnvironment());

// The running executable's path.
std::filesystem::path CurrentExecutablePath();

}  // namespace rv
