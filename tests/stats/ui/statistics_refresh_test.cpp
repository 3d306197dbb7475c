#include "stats/ui/statistics_refresh.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>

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

TEST(StatisticsRefresh, RollsOnlyMarkAndTheTimerUpdatesTheOpenWindowsOncePerInterval) {
    int broughtUpToDate = 0;
    StatisticsRefresh refresh([&] { ++broughtUpToDate; });
    std::string visits;
    CountingWindow open(visits, 's');
    refresh.Register(RefreshedWindow::Summary, open);
    for (int roll = 0; roll < 10'000; ++roll)
        refresh.MarkStale();
    EXPECT_EQ(open.Updates, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.Updates > 0; }, 1000));
    EXPECT_EQ(broughtUpToDate, 1);
    // Without further rolls nothing is updated again.
    QTest::qWait(4 * StatisticsRefresh::IntervalMilliseconds);
    EXPECT_EQ(open.Updates, 1);

    // The next roll after a pause starts the timer again; a closed window is left alone.
    refresh.Unregister(RefreshedWindow::Summary, open);
    CountingWindow other(visits, 't');
    refresh.Register(RefreshedWindow::RollTotals, other);
    refresh.MarkStale();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.Updates == 1; }, 1000));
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
