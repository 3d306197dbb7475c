#include "stats/refresh_pacing.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rv {
namespace {

TEST(RefreshPacing, TheWaitKeepsTheRefreshToAFortiethOfTheTimeWithinAFrameAndASecond) {
    struct Case {
        int64_t CostMicroseconds;
        int32_t WaitMilliseconds;
    };
    const Case cases[] = {
        {0, 33},          // nothing to draw: a 30-a-second display
        {-5, 33},         // a clock that went back counts as nothing
        {500, 33},        // cheap refreshes still wait a frame
        {1'000, 39},      // 1 ms of 40 ms
        {2'000, 78},      // 2 ms of 80 ms
        {6'000, 234},     // 6 ms of 240 ms
        {10'000, 390},    // 10 ms of 400 ms
        {25'000, 975},    // exactly a second apart
        {30'000, 970},    // a costlier refresh still comes every second
        {50'000, 950},    //
        {100'000, 900},   // a costlier refresh still comes every second
        {999'000, 33},    // the second cannot be held: at least a frame between refreshes
        {5'000'000, 33},  //
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaitAfterRefreshMilliseconds(c.CostMicroseconds), c.WaitMilliseconds) << c.CostMicroseconds;
}

TEST(RefreshPacing, TheShareOfTimeStaysWithinItsBoundForEveryCostTheSecondAllows) {
    for (int64_t cost = 900; cost <= 25'000; cost += 700) {
        const int64_t wait = int64_t{WaitAfterRefreshMilliseconds(cost)} * 1000;
        EXPECT_LE(cost * RefreshPacing::TimeShareDivisor, cost + wait) << cost;
        EXPECT_LE(cost + wait, RefreshPacing::LongestPeriodMicroseconds + 1000) << cost;
    }
}

}  // namespace
}  // namespace rv
