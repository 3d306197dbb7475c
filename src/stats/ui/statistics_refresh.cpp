#include "stats/ui/statistics_refresh.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cassert>

#include "stats/refresh_pacing.h"

namespace rv {

StatisticsRefresh::StatisticsRefresh(std::function<void()> bringFiguresUpToDate)
    : m_bringFiguresUpToDate(std::move(bringFiguresUpToDate)) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StatisticsRefresh::Tick);
}

void StatisticsRefresh::Register(RefreshedWindow slot, FollowsTheGame& window) {
    assert(m_windows[Index(slot)] == nullptr || m_windows[Index(slot)] == &window);
    m_windows[Index(slot)] = &window;
    m_behind[Index(slot)] = false;
    if (auto* widget = dynamic_cast<QWidget*>(&window); widget && m_widgets[Index(slot)] != widget) {
        m_widgets[Index(slot)] = widget;
        widget->installEventFilter(this);
    }
}

void StatisticsRefresh::Unregister(RefreshedWindow slot, const FollowsTheGame& window) {
    if (m_windows[Index(slot)] != &window)
        return;
    m_windows[Index(slot)] = nullptr;
    m_behind[Index(slot)] = false;
    if (QWidget* widget = m_widgets[Index(slot)])
        widget->removeEventFilter(this);
    m_widgets[Index(slot)] = nullptr;
}

bool StatisticsRefresh::CanBeSeen(const QWidget& widget) {
    return widget.isVisible() && !widget.window()->isMinimized();
}

void StatisticsRefresh::UpdateNow() {
    m_stale = false;
    if (m_bringFiguresUpToDate)
        m_bringFiguresUpToDate();
    // A window may close itself while it updates; the slot is read afresh each time.
    for (size_t k = 0; k < m_windows.size(); ++k) {
        FollowsTheGame* window = m_windows[k];
        if (!window)
            continue;
        // A window being loaded is not shown yet and takes its figures as it shows.
        if (const QWidget* widget = m_widgets[k]; widget && !CanBeSeen(*widget)) {
            m_behind[k] = true;
            continue;
        }
        m_behind[k] = false;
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

void StatisticsRefresh::RunStopped() {
    if (!m_stale)
        return;
    UpdateNow();
    m_timer.stop();
    m_timing = false;
}

bool StatisticsRefresh::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::WindowStateChange) {
        for (size_t k = 0; k < m_widgets.size(); ++k) {
            if (m_widgets[k] == watched && m_behind[k] && m_windows[k] && CanBeSeen(*m_widgets[k])) {
                m_behind[k] = false;
                if (m_bringFiguresUpToDate)
                    m_bringFiguresUpToDate();
                m_windows[k]->UpdateAfterRolls();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void StatisticsRefresh::Start() {
    m_timing = true;
    // A new run starts where the last one left off: the windows cost what they cost then.
    m_timer.start(WaitAfterRefreshMilliseconds(m_lastCostMicroseconds));
}

void StatisticsRefresh::Tick() {
    if (!m_stale) {
        m_timing = false;
        return;
    }
    // The cost counts the painting the update asked for, which runs here rather than later among
    // the run's events, so that the wait that follows knows the whole of it.
    QElapsedTimer cost;
    cost.start();
    UpdateNow();
    for (QWidget* widget : m_widgets) {
        if (widget)
            QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
    }
    m_lastCostMicroseconds = cost.nsecsElapsed() / 1000;
    m_timer.start(WaitAfterRefreshMilliseconds(m_lastCostMicroseconds));
}

}  // namespace rv
