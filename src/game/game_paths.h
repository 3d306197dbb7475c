#pragma once

#include <filesystem>

#include "common/file_write_guard.h"

namespace rv {

// The folders and fixed files of a run.
struct GamePaths {
    std::filesystem::path ProgramFolder;  // the executable's folder: sounds, help, generator checks
    std::filesystem::path DataFolder;     // where every fixed writable file lives
    std::filesystem::path HelpFilePath;
    // Set when another running copy of the program holds the data folder and this copy opened it
    // read-only: the folder's files are read from here, and DataFolder is then a private folder of
    // this run that takes every file this copy writes on its own (working copies, logs).
    std::filesystem::path SharedDataFolder;
    // Every file this run makes, writes, renames or deletes is asked of it first: in a copy that opened
    // the data folder read-only it guards that folder and the files of the other copy's game.
    FileWriteGuard WriteGuard;
};

// Whether this copy opened the data folder read-only, another copy holding it.
inline bool DataFolderIsReadOnly(const GamePaths& paths) {
    return !paths.SharedDataFolder.empty();
}

// The folder whose files a game file links by relative paths: the data folder the player chose.
inline const std::filesystem::path& LinkedFilesFolder(const GamePaths& paths) {
    return paths.SharedDataFolder.empty() ? paths.DataFolder : paths.SharedDataFolder;
}

}  // namespace rv
