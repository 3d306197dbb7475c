#include "game/game.h"

#include "game/game_caches.h"
#include "game/game_files.h"
#include "game/settlement_input_setters.h"

namespace rv {

Game::Game(const rv::Ports& ports, GamePaths paths)
    : Ports(ports),
      Paths(std::move(paths)),
      m_caches(std::make_unique<GameCaches>()),
      m_files(std::make_unique<GameFiles>()) {
    MarkSettlementInputsWritten(*this);
}

Game::~Game() = default;

void Game::ReplaceState(GameState state) {
    State = std::move(state);
    StateReplaced(*this);
}

}  // namespace rv
