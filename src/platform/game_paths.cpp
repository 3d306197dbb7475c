#include "platform/game_paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace rv {
namespace {

bool IsWritableFolder(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = dataHome && *dataHome ? std::filesystem::path(dataHome)
                                 : home && *home       ? std::filesystem::path(home) / ".local" / "share"
                                                       : std::filesystem::temp_directory_path();
    return base / "Rolvenna";
}

}  // namespace

GamePaths ResolveGamePaths(const std::filesystem::path& executable) {
    GamePaths paths;
    paths.ProgramFolder = executable.parent_path();
    paths.DataFolder = paths.ProgramFolder;
    if (!IsWritableFolder(paths.DataFolder)) {
        paths.DataFolder = UserDataFolder();
        std::error_code ignored;
        std::filesystem::create_directories(paths.DataFolder, ignored);
    }
    // Help is a folder of HTML pages, one per topic, beside the program.
    paths.HelpFilePath = paths.ProgramFolder / "help";
    return paths;
}

std::filesystem::path CurrentExecutablePath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() / "rv51c" : path;
}

}  // namespace rv
