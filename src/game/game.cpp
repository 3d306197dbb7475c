#include "game/game.h"

#include "game/game_caches.h"
#include "game/game_files.h"
#include "game/settlement_input_setters.h"

namespace rv {
namespace {

// Where the windows of the Statistics menu first open, until a game file tells where they were: the
// Flag Values window at the top left corner of the screen, the others one step further down and to
// the right each, in the menu's order, so that none opens over another's title bar. A step is 30
// pixels, a title bar's height and a little more.
void SetFirstStatisticsWindowPlaces(WindowPlaces& windows) {
    constexpr float StepTwips = 30 * 15;
    // The Flag Values window first, then the others as the menu lists them.
    WindowPlace* const steps[] = {
        &windows.FlagValuesWindow, &windows.GamesLogWindow,   &windows.EventsLogWindow,
        &windows.SummaryWindow,    &windows.BankrollWindow,   &windows.RollTotalsWindow,
        &windows.RollFreqsWindow,  &windows.BetResultsWindow, &windows.BetTrendsWindow,
        &windows.ChipStacksWindow,
    };
    float place = 0;
    for (WindowPlace* window : steps) {
        window->Left = window->Top = place;
        place += StepTwips;
    }
}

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
    SetFirstStatisticsWindowPlaces(State.Windows);
    SetFirstPadPlace(State.Windows.RollPadWindow);
}

Game::~Game() = default;

void Game::ReplaceState(GameState state) {
    State = std::move(state);
    StateReplaced(*this);
}

}  // namespace rv
