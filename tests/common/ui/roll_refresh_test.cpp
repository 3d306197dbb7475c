#include "common/ui/roll_refresh.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace rv {
namespace {

struct CountingWindow : QWidget, RefreshedAfterRolls {
    int Refreshes = 0;
    void RefreshAfterRolls() override { ++Refreshes; }
};

TEST(RollRefresh, RollsOnlyMarkAndTheTimerRefreshesTheShownWindowsOncePerInterval) {
    RollRefresh refresh;
    CountingWindow shown;
    CountingWindow hidden;
    shown.show();
    for (int roll = 0; roll < 10'000; ++roll)
        refresh.MarkStale();
    EXPECT_EQ(shown.Refreshes, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.Refreshes > 0; }, 1000));
    // Without further rolls nothing is refreshed again.
    QTest::qWait(4 * RollRefresh::IntervalMilliseconds);
    EXPECT_EQ(shown.Refreshes, 1);
    EXPECT_EQ(hidden.Refreshes, 0);

    // The next roll after a pause starts the timer again.
    refresh.MarkStale();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.Refreshes == 2; }, 1000));
}

}  // namespace
}  // namespace rv
