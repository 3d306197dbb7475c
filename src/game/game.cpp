#include "game/game.h"

#include "game/game_caches.h"
#include "game/game_files.h"
#include "game/settlement_input_setters.h"

namespace rv {
namespace {

// The roll-your-own pad first opens beside the table, level with its top: the top left corner of the
// screen lies over the table's title bar and menu bar, which the pad, kept above the table, would hide.
void SetFirstPadPlace(WindowPlace& pad) {
    constexpr float GapTwips = 10 * 15;
    pad.Left = TableWindowFirstLeft + TableWindowDesignWidth + GapTwips;
    pad.Top = TableWindowFirstTop;
}

}  // namespace

Game::Game(const rv::Ports& ports, GamePaths paths)
    : Ports(ports),
      Paths(std::move(paths)),
      m_caches(std::make_unique<GameCaches>()),
      m_files(std::make_unique<GameFiles>()) {
    MarkSettlementInputsWritten(*this);
    // The other windows that follow the game have no place until they are first shown: they then
    // open beside the table, wherever it stands (table/first_window_places.h).
    SetFirstPadPlace(State.Windows.RollPadWindow);
}

Game::~Game() = default;

void Game::ReplaceState(GameState state) {
    State = std::move(state);
    StateReplaced(*this);
}

}  // namespace rv
