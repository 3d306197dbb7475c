#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/data_folder_lock.h"
#include "game/events_log_file.h"
#include "game/session_state.h"
#include "game/state_bookkeeping.h"
#include "vocab/game_state.h"
#include "vocab/ports.h"

namespace rv {

struct GameCaches;

// The folders and fixed files of a run.
struct GamePaths {
    std::filesystem::path ProgramFolder;  // the executable's folder: sounds, help, generator checks
    std::filesystem::path DataFolder;     // where every fixed writable file lives
    std::filesystem::path HelpFilePath;
    // Set when another running copy of the program holds the data folder and this copy opened it
    // read-only: the folder's files are read from here, and DataFolder is then a private folder of
    // this run that takes every file this copy writes on its own (working copies, logs).
    std::filesystem::path SharedDataFolder;
};

// Whether this copy opened the data folder read-only, another copy holding it.
inline bool DataFolderIsReadOnly(const GamePaths& paths) {
    return !paths.SharedDataFolder.empty();
}

// The folder whose files a game file links by relative paths: the data folder the player chose.
inline const std::filesystem::path& LinkedFilesFolder(const GamePaths& paths) {
    return paths.SharedDataFolder.empty() ? paths.DataFolder : paths.SharedDataFolder;
}

// One game: its state, its folders and the ports through which it reaches the player.
// Orchestrating routines take a Game&; routines that work on one subsystem take that struct.
class Game {
public:
    Game(const rv::Ports& ports, GamePaths paths);
    ~Game();

    GameState State;
    // What is kept about the state to play it quickly; ReplaceState renews it.
    StateBookkeeping Bookkeeping;
    SessionState Session;
    rv::Ports Ports;
    GamePaths Paths;
    // This copy's claim on the data folder, held for the whole run.
    rv::DataFolderLock FolderLock;
    // The open Events Log and its index, buffered while play runs.
    EventsLogWriter EventsLog;

    // Puts another state in place (a game opened, a state a test sets) and renews everything kept
    // about the state before, so that no figure kept for it is taken for this one.
    void ReplaceState(GameState state);

    // The version of the settlement inputs of the state, which the kept figures are kept by.
    uint64_t SettlementVersion() const { return Bookkeeping.SettlementVersion.Value(); }

private:
    // The figures kept for speed (game/game_caches.h): only the routines that read them see them.
    friend GameCaches& Caches(Game& game);
    friend const GameCaches& Caches(const Game& game);
    std::unique_ptr<GameCaches> m_caches;
};

}  // namespace rv
