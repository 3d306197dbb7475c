#pragma once

#include <QObject>
#include <QTimer>

namespace rv {

// A window whose figures follow the rolls, such as the rolls left of an auto-roll run.
class RefreshedAfterRolls {
public:
    virtual ~RefreshedAfterRolls() = default;
    // Shows the figures as they stand now.
    virtual void RefreshAfterRolls() = 0;
};

// Keeps the open windows that follow the rolls up to date without slowing the rolls: a roll only
// marks them stale, and a timer refreshes them at most about 30 times a second while rolls go on,
// then once more after the last roll, and stops when no roll came since its last refresh.
class RollRefresh : public QObject {
public:
    RollRefresh();

    // Called by every roll, also in Hyper-Drive: it must stay a flag test and a store, since the
    // timer is started only when it is not running already.
    void MarkStale() {
        m_stale = true;
        if (!m_timing)
            Start();
    }

    static constexpr int IntervalMilliseconds = 33;

private:
    void Start();
    void Tick();

    QTimer m_timer;
    bool m_stale = false;
    bool m_timing = false;
};

}  // namespace rv
