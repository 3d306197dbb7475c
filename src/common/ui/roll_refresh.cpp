/*
 * Refreshes visible windows from a repeating timer that runs while rolls keep marking them stale.
 */
#include "common/ui/roll_refresh.h"

#include <QApplication>
#include <QWidget>

namespace rv {

RollRefresh::RollRefresh() {
    m_timer.setInterval(IntervalMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &RollRefresh::Tick);
}

void RollRefresh::Start() {
    m_timing = true;
    m_timer.start();
}

void RollRefresh::Tick() {
    // A whole interval passed without a roll; the next MarkStale starts the timer again.
    if (!m_stale) {
        m_timer.stop();
        m_timing = false;
        return;
    }
    // Cleared before refreshing, so a roll made meanwhile counts for the next tick.
    m_stale = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto* refreshed = dynamic_cast<RefreshedAfterRolls*>(window))
            refreshed->RefreshAfterRolls();
    }
}

}  // namespace rv
