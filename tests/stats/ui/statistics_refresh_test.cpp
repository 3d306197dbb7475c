#include "stats/ui/statistics_refresh.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdint>
#include <string>

#include "support/ui/wait_until.h"

namespace rv {
namespace {

struct CountingWindow : FollowsTheGame {
    CountingWindow(std::string& visits, char name) : Visits(visits), Name(name) {}
    std::string& Visits;
    char Name;
    int Updates = 0;
    void UpdateAfterRolls() override {
        ++Updates;
        Visits += Name;
    }
    void ReapplySettings() override { Visits += static_cast<char>(Name - 'a' + 'A'); }
};

// Counts the ticks of the refresh's own timer, which it hands to no one: the application sees every
// timer event, and the refresh's timer is the one that lies inside the refresh.
class RefreshTicks : public QObject {
public:
    explicit RefreshTicks(const StatisticsRefresh& refresh)
        : m_begin(reinterpret_cast<uintptr_t>(&refresh)), m_end(m_begin + sizeof refresh) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int Count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const auto at = reinterpret_cast<uintptr_t>(receiver);
        if (event->type() == QEvent::Timer && at >= m_begin && at < m_end && qobject_cast<QTimer*>(receiver))
            ++Count;
        return false;
    }

private:
    uintptr_t m_begin;
    uintptr_t m_end;
};

TEST(StatisticsRefresh, RollsOnlyMarkAndTheTimerUpdatesTheOpenWindowsOncePerInterval) {
    int broughtUpToDate = 0;
    StatisticsRefresh refresh([&] { ++broughtUpToDate; });
    const RefreshTicks ticks(refresh);
    std::string visits;
    CountingWindow open(visits, 's');
    refresh.Register(RefreshedWindow::Summary, open);
    for (int roll = 0; roll < 10'000; ++roll)
        refresh.MarkStale();
    EXPECT_EQ(open.Updates, 0);
    EXPECT_TRUE(testing::WaitUntil([&] { return open.Updates > 0; }));
    EXPECT_EQ(broughtUpToDate, 1);
    // Without further rolls the timer's next tick updates nothing.
    const int ticksAtTheUpdate = ticks.Count;
    EXPECT_TRUE(testing::WaitUntil([&] { return ticks.Count > ticksAtTheUpdate; }));
    EXPECT_EQ(open.Updates, 1);

    // The next roll after a pause starts the timer again; a closed window is left alone.
    refresh.Unregister(RefreshedWindow::Summary, open);
    CountingWindow other(visits, 't');
    refresh.Register(RefreshedWindow::RollTotals, other);
    refresh.MarkStale();
    EXPECT_TRUE(testing::WaitUntil([&] { return other.Updates == 1; }));
    EXPECT_EQ(open.Updates, 1);
}

TEST(StatisticsRefresh, VisitsTheWindowsInTheirFixedOrderAndReappliesSettingsFirst) {
    StatisticsRefresh refresh(nullptr);
    std::string visits;
    // Registered out of order, visited as the slots go.
    CountingWindow eventsLog(visits, 'e'), summary(visits, 's'), bankroll(visits, 'b'), totals(visits, 't');
    refresh.Register(RefreshedWindow::EventsLog, eventsLog);
    refresh.Register(RefreshedWindow::Summary, summary);
    refresh.Register(RefreshedWindow::Bankroll, bankroll);
    refresh.Register(RefreshedWindow::RollTotals, totals);
    EXPECT_TRUE(refresh.IsOpen(RefreshedWindow::Summary));
    EXPECT_FALSE(refresh.IsOpen(RefreshedWindow::BetTrends));

    refresh.UpdateNow();
    EXPECT_EQ(visits, "btse");
    visits.clear();
    refresh.RefreshAll();
    EXPECT_EQ(visits, "BTSEbtse");

    // Unregistering another window's slot leaves the slot's window in place.
    CountingWindow stranger(visits, 'x');
    refresh.Unregister(RefreshedWindow::Summary, stranger);
    EXPECT_TRUE(refresh.IsOpen(RefreshedWindow::Summary));
}

}  // namespace
}  // namespace rv
