#include "stats/ui/statistics_windows.h"

#include <QApplication>

#include "game/game.h"
#include "logs/ui/frmEventsLog.h"
#include "stats/ui/statistics_refresh.h"

namespace rv {

bool StatisticsWindows::Exists(SavedWindow window) {
    switch (window) {
        case SavedWindow::EventsLog:
            return true;
        default:
            return false;
    }
}

QWidget* StatisticsWindows::Make(SavedWindow window) {
    switch (window) {
        case SavedWindow::EventsLog:
            return new frmEventsLog(m_game, m_refresh, &m_table);
        default:
            return nullptr;
    }
}

QWidget* StatisticsWindows::Show(SavedWindow window) {
    // The hourglass while the window is made and comes up.
    struct WaitCursor {
        WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    } waiting;
    QPointer<QWidget>& kept = m_windows[static_cast<size_t>(window)];
    if (kept.isNull())
        kept = Make(window);
    if (kept.isNull())
        return nullptr;
    kept->show();
    kept->raise();
    kept->activateWindow();
    return kept;
}

QWidget* StatisticsWindows::Find(SavedWindow window) const {
    return m_windows[static_cast<size_t>(window)].data();
}

}  // namespace rv
