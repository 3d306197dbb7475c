#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>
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
// stale; a timer updates them, in the fixed order above, while rolls go on, and stops when no roll
// came since its last update. Each update is timed with its painting, and the wait before the next
// one grows with that cost (see RefreshPacing); a new run starts from the last cost measured, so that many
// open windows refresh less often instead of slowing the run. A window that cannot be seen (hidden or
// minimised) is left out and brought up to date when it shows again. When a run stops, every window is
// updated at once.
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
    // Every open window that can be seen shows the figures as they stand now.
    void UpdateNow();
    // Every open window takes its settings again, then shows the figures.
    void RefreshAll();
    // A run of rolls stopped: the windows show its last roll now, not at the next tick.
    void RunStopped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr size_t Index(RefreshedWindow slot) { return static_cast<size_t>(slot); }
    static bool CanBeSeen(const QWidget& widget);
    void Start();
    void Tick();

    std::function<void()> m_bringFiguresUpToDate;
    std::array<FollowsTheGame*, static_cast<size_t>(RefreshedWindow::Count)> m_windows{};
    // The window of each slot as a widget, when it is one: what is watched for showing again.
    std::array<QWidget*, static_cast<size_t>(RefreshedWindow::Count)> m_widgets{};
    // The windows left out of an update because they could not be seen.
    std::array<bool, static_cast<size_t>(RefreshedWindow::Count)> m_behind{};
    QTimer m_timer;
    // What the last timed refresh cost, with its painting.
    int64_t m_lastCostMicroseconds = 0;
    bool m_stale = false;
    bool m_timing = false;
};

}  // namespace rv
