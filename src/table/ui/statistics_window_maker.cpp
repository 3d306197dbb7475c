/*
 * Turns a saved-window value into a newly made window. Each window gets the game, the shared
 * refresh and the table as its parent. Nothing is remembered or shown here: every call for a known
 * value makes another window, so keeping a single one is up to the caller. StatisticsWindows::Make
 * makes the same choice from its own members.
 */
#include "table/ui/statistics_window_maker.h"

#include "autobet/ui/frmFlags.h"
#include "autobet/ui/frmStackValues.h"
#include "dice/ui/frmDiceRollFiles.h"
#include "dice/ui/frmRYON.h"
#include "logs/ui/frmBankroll.h"
#include "logs/ui/frmEventsLog.h"
#include "logs/ui/frmGames.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/frmBetTrends.h"
#include "stats/ui/frmRollFreqs.h"
#include "stats/ui/frmRollTotals.h"
#include "stats/ui/frmSummary.h"

namespace rv {

// The table is passed as the parent, so a window still alive when the table is destroyed goes with
// it.
QWidget* MakeStatisticsWindow(SavedWindow window, Game& game, StatisticsRefresh& refresh,
                              StatisticsWindows& windows, QWidget& table) {
    switch (window) {
        case SavedWindow::Summary:
            return new frmSummary(game, refresh, &table);
        case SavedWindow::BetResults:
            return new frmBetResults(game, refresh, &table);
        case SavedWindow::BetTrends:
            return new frmBetTrends(game, refresh, &table);
        case SavedWindow::RollTotals:
            return new frmRollTotals(game, refresh, &table);
        case SavedWindow::RollFreqs:
            return new frmRollFreqs(game, refresh, &table);
        case SavedWindow::Bankroll:
            // The Bankroll window is the one that also takes the set of windows.
            return new frmBankroll(game, refresh, windows, &table);
        case SavedWindow::EventsLog:
            return new frmEventsLog(game, refresh, &table);
        case SavedWindow::GamesLog:
            return new frmGames(game, refresh, &table);
        case SavedWindow::RollPad:
            return new frmRYON(game, refresh, &table);
        case SavedWindow::DiceRollFiles:
            return new frmDiceRollFiles(game, refresh, &table);
        case SavedWindow::FlagValues:
            return new frmFlags(game, refresh, &table);
        case SavedWindow::ChipStacks:
            return new frmStackValues(game, refresh, &table);
        // Any other value yields nullptr, so the result must be checked before use.
        default:
            return nullptr;
    }
}

}  // namespace rv
