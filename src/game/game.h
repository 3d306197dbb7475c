#pragma once

#include <cstdint>
#include <memory>

#include "game/game_paths.h"
#include "game/session_state.h"
#include "game/state_bookkeeping.h"
#include "vocab/game_state.h"
#include "vocab/ports.h"

namespace rv {

struct GameCaches;
struct GameFiles;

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
    // The files the game holds open (game/game_files.h): only the routines that use them see them.
    friend GameFiles& Files(Game& game);
    friend const GameFiles& Files(const Game& game);
    std::unique_ptr<GameFiles> m_files;
};

}  // namespace rv
