#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/trim_blanks.h"
#include "installer/installer_error.h"

namespace rv::installer {

// The installer's own folder, where it finds the game files: the executable's folder with a
// trailing "/". Its case is kept: the file system tells names apart by case.
std::string SourceFolderOf(const std::filesystem::path& executable);

// The folder the chooser offers first: "Rolvenna" in the home folder; empty when there is no home
// folder (or only the root), so that the player names one.
std::string DefaultInstallFolder(const std::string& home);

enum class FolderCheck { Accepted, MissingName, FolderError };

struct FolderAcceptance {
    FolderCheck Result = FolderCheck::MissingName;
    std::string InstallFolder;  // always ending in "/" when accepted
    std::optional<InstallerError> Error;
    // For a folder error, what the player is told after the fixed text: the folder and the cause.
    std::string Problem;
    bool Created = false;
};

// Why a folder is no place for the game's files, or empty when it may take them: the root, the
// system's own folders ("/usr", "/bin", "/etc" and the like) and the home folder itself hold other
// files than one program's, and copying the game and its bundled libraries into them would mix the
// two beyond taking apart. `folder` is absolute; "." and ".." and links are followed.
std::string NotAProgramFolderCause(const std::string& folder, const std::string& home);

// Checks the folder typed or chosen in the chooser and creates it when it is missing. Only the
// last level is created: a missing parent is a folder error, as is a text that is no absolute path
// ("~" stands for the home folder), names something that is not a folder, or names a folder that
// is no place for the game (NotAProgramFolderCause).
FolderAcceptance AcceptInstallFolder(std::string_view typed, const std::string& home);

// Where the folder list opens for a target text: the folder it names, or the nearest folder above
// it that exists; else the home folder; else the root.
std::string StartingFolder(std::string_view typed, const std::string& home);

}  // namespace rv::installer
