#include "platform/game_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace rv {
namespace {

bool IsWritableFolder(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path AbsoluteOrNothing(const char* text) {
    if (text == nullptr || *text == '\0')
        return {};
    std::filesystem::path path(text);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path AccountHomeFolder() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return AbsoluteOrNothing(found->pw_dir);
}

// A folder of this user alone: a real folder (not a link), owned by the user, that nobody else
// may write to; the temporary one, which others could reach, also not readable by others.
bool IsUsersOwnFolder(const std::filesystem::path& folder, mode_t forbiddenModeBits) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & forbiddenModeBits) == 0;
}

std::string RefusedFolderText(const std::filesystem::path& folder) {
    return "Rolvenna cannot keep its files in this folder, because it does not belong to you alone (it "
           "is a link, has another owner, or others may write to it):\n\n" +
           folder.string() + "\n\nRemove or rename it, or start Rolvenna from a folder you can write to.";
}

}  // namespace

UserFolders UserFoldersFromEnvironment() {
    std::error_code ignored;
    return {.DataHome = AbsoluteOrNothing(std::getenv("XDG_DATA_HOME")),
            .Home = AbsoluteOrNothing(std::getenv("HOME")),
            .AccountHome = AccountHomeFolder(),
            .Temporary = std::filesystem::temp_directory_path(ignored)};
}

ResolvedGamePaths ResolveGamePaths(const std::filesystem::path& executable, const UserFolders& user) {
    ResolvedGamePaths resolved;
    GamePaths& paths = resolved.Paths;
    paths.ProgramFolder = executable.parent_path();
    // Help is a folder of HTML pages, one per topic, beside the program.
    paths.HelpFilePath = paths.ProgramFolder / "help";
    paths.DataFolder = paths.ProgramFolder;
    if (IsWritableFolder(paths.DataFolder))
        return resolved;

    std::error_code ignored;
    const std::filesystem::path& home = !user.Home.empty() ? user.Home : user.AccountHome;
    const std::filesystem::path dataHome = !user.DataHome.empty() ? user.DataHome
                                           : home.empty()         ? home
                                                                  : home / ".local" / "share";
    if (!dataHome.empty()) {
        paths.DataFolder = dataHome / "Rolvenna";
        std::filesystem::create_directories(paths.DataFolder, ignored);
        if (!IsUsersOwnFolder(paths.DataFolder, S_IWGRP | S_IWOTH))
            resolved.Problem = RefusedFolderText(paths.DataFolder);
        return resolved;
    }
    // No home folder at all: a folder of the user's own in the shared temporary folder, made
    // private; one that someone else planted there is refused, never used.
    if (user.Temporary.empty()) {
        resolved.Problem = "Rolvenna found no folder to keep its files in: no home folder is set.";
        return resolved;
    }
    paths.DataFolder = user.Temporary / ("rolvenna-" + std::to_string(::geteuid()));
    ::mkdir(paths.DataFolder.c_str(), 0700);
    if (!IsUsersOwnFolder(paths.DataFolder, S_IRWXG | S_IRWXO))
        resolved.Problem = RefusedFolderText(paths.DataFolder);
    return resolved;
}

std::filesystem::path CurrentExecutablePath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() / "rv51c" : path;
}

}  // namespace rv
