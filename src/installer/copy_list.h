#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/installer_error.h"

namespace rv::installer {

// The folders beside the programs that are copied whole, unlike any other subfolder: the help
// pages, and the Qt libraries and plugins the distribution carries so that the installed game runs
// where Qt is not installed.
inline constexpr std::array<const char*, 3> BundledFolderNames = {"help", "lib", "plugins"};

struct CopyEntry {
    std::filesystem::path Relative;  // below the source folder
    // A file the game writes while it runs (a saved game, a script, a log, the hot-keys): an
    // existing one in the target belongs to the player and is kept.
    bool PlayerFile = false;
    bool operator==(const CopyEntry&) const = default;
};

// True for the names of the files the game writes while it runs, compared without regard to case.
bool IsPlayerFile(std::string_view name);

// The files to copy, in name order: every plain file of the source folder that is not hidden
// (its name starts with "."), except the installer itself and "autorun.inf" (names compared
// exactly), and every plain file of the bundled folders. Other subfolders are left out.
std::vector<CopyEntry> GameFilesToCopy(const std::filesystem::path& source, std::error_code& error);

struct CopyOutcome {
    int Copied = 0;
    int Kept = 0;  // player files already in the target, left as they were
    std::optional<InstallerError> Error;
    // For an error, what the player is told after the fixed text: the file or folder and the cause.
    std::string Problem;
};

// Copies the game files into the target folder. Program files, sounds and help pages replace the
// ones there (each through a temporary file renamed over the old one, so a running game's program
// is replaced cleanly); a player file already there is kept. `progress` hears (done, total) after
// each file. The first failure ends the copy; what was copied stays. A target that is not an
// absolute path is refused before anything is copied.
CopyOutcome CopyGameFiles(const std::filesystem::path& source, const std::filesystem::path& target,
                          const std::function<void(int, int)>& progress);

}  // namespace rv::installer
