#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

namespace rv {

// The windows that follow the game, in the order every refresh visits them.
enum class RefreshedWindow {
    RollPad,
    Bankroll,
    BetResults,
    ChipStacks,
    RollTotals,
    RollFreqs,
    Summary,
    BetTrends,
    FlagValues,
    DiceRollFiles,
    EventsLog,
    AutoPlay,
    GamesLog,
    Count
};

// A window that shows figures of the game. It registers with the refresh while it is open.
class FollowsTheGame {
public:
    virtual ~FollowsTheGame() = default;
    // Shows the figures as they stand now (after one roll or many).
    virtual void UpdateAfterRolls() = 0;
    // After a game was opened or started, or the settings changed: the window takes its saved
    // settings and choices again. Most windows have none.
    virtual void ReapplySettings() {}
};

// Keeps the open windows in step with the game without slowing the rolls. A roll only marks them
// stale; a timer updates them, in the fixed order above, at most about 30 times a second while rolls
// go on, then once more after the last roll, and stops when no roll came since its last update.
class StatisticsRefresh : public QObject {
public:
    // `bringFiguresUpToDate` runs before any window reads the game's figures.
    explicit StatisticsRefresh(std::function<void()> bringFiguresUpToDate);

    // A window joins while it is open and leaves when it closes; one window a slot.
    void Register(RefreshedWindow slot, FollowsTheGame& window);
    void Unregister(RefreshedWindow slot, const FollowsTheGame& window);
    bool IsOpen(RefreshedWindow slot) const { return m_windows[Index(slot)] != nullptr; }

    // Called by every roll, also in Hyper-Drive: it must stay a flag test and a store, since the
    // timer is started only when it is not running already.
    void MarkStale() {
        m_stale = true;
        if (!m_timing)
            Start();
    }
    // Every open window shows the figures as they stand now.
    void UpdateNow();
    // Every open window takes its settings again, then shows the figures.
    void RefreshAll();

    static constexpr int IntervalMilliseconds = 33;

private:
    static constexpr size_t Index(RefreshedWindow slot) { return static_cast<size_t>(slot); }
    void Start();
    void Tick();

    std::function<void()> m_bringFiguresUpToDate;
    std::array<FollowsTheGame*, static_cast<size_t>(RefreshedWindow::Count)> m_windows{};
    QTimer m_timer;
    bool m_stale = false;
    bool m_timing = false;
};

}  // namespace rv
