#include "vocab/roll_counters.h"

#include <gtest/gtest.h>

#include <limits>

#include <set>
#include <vector>

namespace rv {
namespace {

std::vector<int> Codes(int die1, int die2) {
    const RollEventCodes& codes = RollEventCodesOf(die1, die2);
    return {codes.Codes.begin(), codes.Codes.begin() + codes.Count};
}

TEST(RollCounters, EachRollCountsItsCodesInOrder) {
    EXPECT_EQ(Codes(2, 2), (std::vector<int>{79, 85, 13, 4, 21, 17, 19, 67, 71}));
    EXPECT_EQ(Codes(6, 1), (std::vector<int>{83, 84, 40, 7, 45, 65, 76}));
    EXPECT_EQ(Codes(6, 6), (std::vector<int>{83, 89, 12, 21, 65, 66, 20, 69, 75, 77}));
    EXPECT_EQ(Codes(1, 1), (std::vector<int>{78, 84, 2, 21, 65, 66, 20, 69, 74}));
    EXPECT_EQ(Codes(1, 3), (std::vector<int>{78, 86, 24, 4, 26, 21, 17, 19, 67, 71}));
    EXPECT_EQ(Codes(5, 6), (std::vector<int>{82, 89, 63, 11, 21, 65, 66, 70, 76, 77}));
    // No code twice, and every exact-dice code exactly once over the 36 outcomes.
    std::multiset<int> exact;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            const std::vector<int> codes = Codes(d1, d2);
            EXPECT_EQ(std::set<int>(codes.begin(), codes.end()).size(), codes.size()) << d1 << d2;
            exact.insert(codes[2]);
        }
    }
    EXPECT_EQ(std::set<int>(exact.begin(), exact.end()).size(), 36u);
}

// The before-roll copies of the Auto-Bet counters are those counters, and nothing else changes.
TEST(RollCounters, TheAutoBetSnapshotsCopyTheAutoBetCountersOnly) {
    RollCounters counters;
    int32_t next = 1;
    for (auto* counts : {&counters.RollCount, &counters.AutoBetRollCount}) {
        for (int32_t& count : *counts)
            count = next++;
    }
    for (auto* set :
         {SetAutoBetRollCountBefore, SetRollsSince, SetAutoBetRollsSince, SetAutoBetRollsSinceBefore}) {
        for (int32_t code = 0; code < RollEventCount; ++code)
            set(counters, code, next++);
    }
    for (int32_t& count : counters.RollGapCount)
        count = next++;
    for (int32_t& count : counters.ShooterCounter)
        count = next++;
    RollCounters expected = counters;
    for (int32_t code = 0; code < RollEventCount; ++code) {
        SetAutoBetRollCountBefore(expected, code, AutoBetRollCountOf(counters, code));
        SetAutoBetRollsSinceBefore(expected, code, AutoBetRollsSince(counters, code));
    }
    TakeAutoBetCounterSnapshots(counters);
    EXPECT_TRUE(counters == expected);
    EXPECT_FALSE(counters == RollCounters{});
}

TEST(RollCounters, TheFirstSevenOfAGame) {
    RollCounters counters;
    CountRoll(counters, 1, 6, 0);
    for (int code : {7, 39, 45, 65, 76, 78, 89}) {
        EXPECT_EQ(RollCountOf(counters, code), 1) << code;
        EXPECT_EQ(RollsSince(counters, code), 0) << code;
    }
    EXPECT_EQ(counters.GapCount(7, 1), 1);
    EXPECT_EQ(RollsSince(counters, 8), 1);
    EXPECT_EQ(RollsSince(counters, 90), 1);
    EXPECT_EQ(counters.RollCount[0], 1);
    EXPECT_EQ(counters.AutoBetRollCount[1], 1);
    EXPECT_EQ(counters.ShooterCounter[ShooterRolls], 1);
    EXPECT_EQ(counters.ShooterCounter[ComeOutRolls], 1);
    CountRoll(counters, 3, 4, 0);
    EXPECT_EQ(counters.GapCount(7, 1), 2);  // on consecutive rolls
    CountRoll(counters, 2, 2, 4);
    EXPECT_EQ(counters.ShooterCounter[ComeOutRolls], 2);
}

TEST(RollCounters, LongGapsAreSummed) {
    RollCounters counters;
    SetRollsSince(counters, 13, 249);  // the roll itself makes it 250
    CountRoll(counters, 2, 2, 0);
    EXPECT_EQ(counters.GapCount(13, 200), 1);
    EXPECT_EQ(counters.GapCount(13, 0), 250);
    SetRollsSince(counters, 13, 198);
    CountRoll(counters, 2, 2, 0);
    EXPECT_EQ(counters.GapCount(13, 199), 1);
}

// A negative rolls-since (which the game file's reader refuses) makes the code's next occurrence a
// long gap that touches nothing outside its own entries; their sum holds at the top of its range.
TEST(RollCounters, ANegativeRollsSinceCountsAsALongGap) {
    RollCounters counters;
    SetRollsSince(counters, 13, -5);
    RollCounters expected;
    CountRoll(counters, 2, 2, 0);
    CountRoll(expected, 2, 2, 0);
    EXPECT_EQ(counters.GapCount(13, 200), 1);
    EXPECT_EQ(counters.GapCount(13, 0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(AutoBetRollCountOf(counters, 13), 1);
    // Everything else as the same roll of a new game.
    expected.RollGapCount = counters.RollGapCount;
    EXPECT_TRUE(counters == expected);
}

}  // namespace
}  // namespace rv
