/*
 * Keeps at most one window for each saved-window value, in a slot indexed by that value. Show
 * reuses the window in the slot or makes it, ShowModal replaces it and waits until the new one is
 * gone, and Find only looks. The slots are QPointers, which turn null when their window is
 * destroyed, so a window that deletes itself is simply made again next time.
 */
#include "stats/ui/statistics_windows.h"

#include <QApplication>
#include <QEventLoop>

#include "autobet/ui/frmFlags.h"
#include "autobet/ui/frmStackValues.h"
#include "dice/ui/frmDiceRollFiles.h"
#include "dice/ui/frmRYON.h"
#include "game/game.h"
#include "logs/ui/frmBankroll.h"
#include "logs/ui/frmEventsLog.h"
#include "logs/ui/frmGames.h"
#include "stats/ui/frmBetResults.h"
#include "stats/ui/frmBetTrends.h"
#include "stats/ui/frmRollFreqs.h"
#include "stats/ui/frmRollTotals.h"
#include "stats/ui/frmSummary.h"
#include "stats/ui/statistics_refresh.h"

namespace rv {

// Makes a new window at each call and does not store it; Show and ShowModal put the result in the
// slot.
QWidget* StatisticsWindows::Make(SavedWindow window) {
    switch (window) {
        case SavedWindow::Summary:
            return new frmSummary(m_game, m_refresh, &m_table);
        case SavedWindow::BetResults:
            return new frmBetResults(m_game, m_refresh, &m_table);
        case SavedWindow::BetTrends:
            return new frmBetTrends(m_game, m_refresh, &m_table);
        case SavedWindow::RollTotals:
            return new frmRollTotals(m_game, m_refresh, &m_table);
        case SavedWindow::RollFreqs:
            return new frmRollFreqs(m_game, m_refresh, &m_table);
        case SavedWindow::Bankroll:
            return new frmBankroll(m_game, m_refresh, *this, &m_table);
        case SavedWindow::EventsLog:
            return new frmEventsLog(m_game, m_refresh, &m_table);
        case SavedWindow::GamesLog:
            return new frmGames(m_game, m_refresh, &m_table);
        case SavedWindow::RollPad:
            return new frmRYON(m_game, m_refresh, &m_table);
        case SavedWindow::DiceRollFiles:
            return new frmDiceRollFiles(m_game, m_refresh, &m_table);
        case SavedWindow::FlagValues:
            return new frmFlags(m_game, m_refresh, &m_table);
        case SavedWindow::ChipStacks:
            return new frmStackValues(m_game, m_refresh, &m_table);
        default:
            return nullptr;
    }
}

QWidget* StatisticsWindows::Show(SavedWindow window) {
    // The hourglass while the window is made and comes up.
    struct WaitCursor {
        // Override cursors stack, so each one set needs its own restore; the destructor gives it
        // on every way out of Show, the early return included.
        WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    } waiting;
    // A reference to the slot itself, so assigning to it below keeps the window for later calls.
    QPointer<QWidget>& kept = m_windows[static_cast<size_t>(window)];
    if (kept.isNull())
        kept = Make(window);
    if (kept.isNull())
        return nullptr;
    // Showing a window that is already open does not bring it to the front, hence the raise and
    // the activation.
    kept->show();
    kept->raise();
    kept->activateWindow();
    return kept;
}

void StatisticsWindows::ShowModal(SavedWindow window, const std::function<void(QWidget&)>& prepare) {
    QPointer<QWidget>& kept = m_windows[static_cast<size_t>(window)];
    // Closing may destroy the window at once, only hide it or put its deletion off. The delete
    // makes sure it is gone before its successor is made, and does nothing if the QPointer is
    // already null.
    if (!kept.isNull()) {
        kept->close();
        delete kept.data();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    kept = Make(window);
    QApplication::restoreOverrideCursor();
    if (kept.isNull())
        return;
    // Modality has to be set before the window is shown to take effect.
    kept->setWindowModality(Qt::ApplicationModal);
    if (prepare)
        prepare(*kept);
    // The window deletes itself when it closes, which ends the wait.
    QEventLoop closed;
    // Only the window's destruction ends the loop; hiding it would leave this call waiting.
    QObject::connect(kept.data(), &QObject::destroyed, &closed, &QEventLoop::quit);
    kept->show();
    kept->raise();
    kept->activateWindow();
    closed.exec();
}

// Never makes a window: nullptr means none was made or it has been destroyed, while a hidden one
// is still returned.
QWidget* StatisticsWindows::Find(SavedWindow window) const {
    return m_windows[static_cast<size_t>(window)].data();
}

}  // namespace rv
