#include "logs/bankroll_history.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

// Plays `rolls` rolls whose bankroll after roll r is r dollars.
int32_t PlayRolls(BankrollHistory& history, int32_t from, int32_t to, bool averageShown = true) {
    for (int32_t roll = from; roll <= to; ++roll)
        AppendBankrollPoint(history, Money::Whole(roll), roll, averageShown);
    return to;
}

TEST(BankrollHistory, TheFirstRollOfAGame) {
    BankrollHistory history;
    ResetBankrollHistory(history, 500_m);
    AppendBankrollPoint(history, 510_m, 1, true);
    EXPECT_EQ(history.BankrollPoint[0], 1_m);
    EXPECT_EQ(history.BankrollPoint[1], 510_m);
    EXPECT_EQ(history.MovingAveragePoint[1], 510_m);
    EXPECT_EQ(ComputeBankrollAverage(history, false, 1, 0, 1, 510_m), 510_m);
    EXPECT_EQ(ComputeBankrollAverage(history, true, 1, 0, 1, 510_m), 0_m);  // no roll before
    EXPECT_EQ(history.GraphHighBankroll, 510_m);
    EXPECT_EQ(history.GraphLowBankroll, 500_m);
}

TEST(BankrollHistory, AFullGraphMovesBehindTheNewOne) {
    BankrollHistory history;
    ResetBankrollHistory(history, 0_m);
    BankrollPointAdded added;
    for (int32_t roll = 1; roll <= 525; ++roll)
        added = AppendBankrollPoint(history, Money::Whole(roll), roll, false);
    EXPECT_TRUE(added.GraphFilled);
    EXPECT_EQ(history.BankrollPointCount, 525);
    added = AppendBankrollPoint(history, 526_m, 526, true);
    EXPECT_TRUE(added.NewGraphStarted);
    EXPECT_EQ(history.BankrollPoint[0], 526_m);
    EXPECT_EQ(history.BankrollPointCount, 1);
    EXPECT_EQ(history.BankrollPoint[526], 1_m);
    EXPECT_EQ(history.BankrollPoint[1050], 525_m);
    // Point 1's 120-roll average covers rolls 407..526: (407 + 526) / 2.
    EXPECT_EQ(history.MovingAveragePoint[1], 466.5_m);
    // As of the last roll it starts at element 1050.
    EXPECT_EQ(ComputeBankrollAverage(history, true, 1, 2, 526, 526_m), 524.5_m);
    PlayRolls(history, 527, 1051, false);
    EXPECT_EQ(history.BankrollPoint[0], 1051_m);
    EXPECT_EQ(history.BankrollPoint[526], 526_m);
    EXPECT_EQ(history.BankrollPoint[1050], 1050_m);
    // More than 525 rolls asked: 525 points, rolls 527..1051.
    EXPECT_EQ(ComputeBankrollAverage(history, false, 1, 600, 1051, 1051_m), 789_m);
}

TEST(BankrollHistory, TheAllRollsSeriesAndTheExtremes) {
    BankrollHistory history;
    ResetBankrollHistory(history, 0_m);
    PlayRolls(history, 1, 4, false);
    history.GraphAverageRolls = 0;
    EXPECT_EQ(BuildMovingAverageSeries(history, 4, 4_m), "All rolls average");
    EXPECT_EQ(history.MovingAveragePoint[1], 1_m);
    EXPECT_EQ(history.MovingAveragePoint[2], 1.5_m);
    EXPECT_EQ(history.MovingAveragePoint[4], 2.5_m);
    history.GraphAverageRolls = 2;
    EXPECT_EQ(BuildMovingAverageSeries(history, 4, 4_m), "2 roll moving average");
    EXPECT_EQ(history.MovingAveragePoint[4], 3.5_m);
    EXPECT_EQ(history.GraphHighBankroll, 4_m);
    EXPECT_EQ(history.GraphLowBankroll, 1_m);
}

TEST(BankrollHistory, TheSumOfAHundredMillionLargeBankrollsDoesNotOverflow) {
    BankrollHistory history;
    history.BankrollSum = static_cast<Int128>(99'999'990'000) * 100'000'000;
    EXPECT_EQ(BankrollSumAsMoney(history), Money::Max());
    EXPECT_EQ(ComputeBankrollAverage(history, false, 0, 0, 100'000'000, 0_m), 9'999'999_m);
}

}  // namespace
}  // namespace rv
