#include "stats/ui/statistics_refresh.h"

#include <cassert>

namespace rv {

StatisticsRefresh::StatisticsRefresh(std::function<void()> bringFiguresUpToDate)
    : m_bringFiguresUpToDate(std::move(bringFiguresUpToDate)) {
    m_timer.setInterval(IntervalMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &StatisticsRefresh::Tick);
}

void StatisticsRefresh::Register(RefreshedWindow slot, FollowsTheGame& window) {
    assert(m_windows[Index(slot)] == nullptr || m_windows[Index(slot)] == &window);
    m_windows[Index(slot)] = &window;
}

void StatisticsRefresh::Unregister(RefreshedWindow slot, const FollowsTheGame& window) {
    if (m_windows[Index(slot)] == &window)
        m_windows[Index(slot)] = nullptr;
}

void StatisticsRefresh::UpdateNow() {
    m_stale = false;
    if (m_bringFiguresUpToDate)
        m_bringFiguresUpToDate();
    // A window may close itself while it updates; the slot is read afresh each time.
    for (size_t k = 0; k < m_windows.size(); ++k) {
        if (FollowsTheGame* window = m_windows[k])
            window->UpdateAfterRolls();
    }
}

void StatisticsRefresh::RefreshAll() {
    if (m_bringFiguresUpToDate)
        m_bringFiguresUpToDate();
    for (size_t k = 0; k < m_windows.size(); ++k) {
        if (FollowsTheGame* window = m_windows[k])
            window->ReapplySettings();
    }
    UpdateNow();
}

void StatisticsRefresh::Start() {
    m_timing = true;
    m_timer.start();
}

void StatisticsRefresh::Tick() {
    if (!m_stale) {
        m_timer.stop();
        m_timing = false;
        return;
    }
    UpdateNow();
}

}  // namespace rv
