#include "vocab/bankroll_history.h"

#include <gtest/gtest.h>

#include "logs/bankroll_level_line.h"

namespace rv {
namespace {

// Plays `rolls` rolls whose bankroll after roll r is r dollars.
int32_t PlayRolls(BankrollHistory& history, BankrollAverageWindow& window, int32_t from, int32_t to,
                  bool averageShown = true) {
    for (int32_t roll = from; roll <= to; ++roll)
        AppendBankrollPoint(history, window, Money::Whole(roll), roll, averageShown);
    return to;
}

// Before a game's first roll every average is 0, now and as of the last roll, over all rolls as
// over a number of them.
TEST(BankrollHistory, BeforeTheFirstRollEveryAverageIsZero) {
    BankrollHistory history;
    ResetBankrollHistory(history, 500_m);
    for (const bool asOfLastRoll : {false, true})
        for (const int32_t rolls : {0, 1, 120, 600})
            EXPECT_EQ(ComputeBankrollAverage(history, asOfLastRoll, 0, rolls, 0, 500_m), Money())
                << "as of the last roll " << asOfLastRoll << ", rolls " << rolls;
}

TEST(BankrollHistory, TheFirstRollOfAGame) {
    BankrollHistory history;
    BankrollAverageWindow window;
    ResetBankrollHistory(history, 500_m);
    AppendBankrollPoint(history, window, 510_m, 1, true);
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
    BankrollAverageWindow window;
    ResetBankrollHistory(history, 0_m);
    BankrollPointAdded added;
    for (int32_t roll = 1; roll <= 525; ++roll)
        added = AppendBankrollPoint(history, window, Money::Whole(roll), roll, false);
    EXPECT_TRUE(added.GraphFilled);
    EXPECT_EQ(history.BankrollPointCount, 525);
    added = AppendBankrollPoint(history, window, 526_m, 526, true);
    EXPECT_TRUE(added.NewGraphStarted);
    EXPECT_EQ(history.BankrollPoint[0], 526_m);
    EXPECT_EQ(history.BankrollPointCount, 1);
    EXPECT_EQ(history.BankrollPoint[526], 1_m);
    EXPECT_EQ(history.BankrollPoint[1050], 525_m);
    // Point 1's 120-roll average covers rolls 407..526: (407 + 526) / 2.
    EXPECT_EQ(history.MovingAveragePoint[1], 466.5_m);
    // As of the last roll it starts at element 1050.
    EXPECT_EQ(ComputeBankrollAverage(history, true, 1, 2, 526, 526_m), 524.5_m);
    PlayRolls(history, window, 527, 1051, false);
    EXPECT_EQ(history.BankrollPoint[0], 1051_m);
    EXPECT_EQ(history.BankrollPoint[526], 526_m);
    EXPECT_EQ(history.BankrollPoint[1050], 1050_m);
    // More than 525 rolls asked: 525 points, rolls 527..1051.
    EXPECT_EQ(ComputeBankrollAverage(history, false, 1, 600, 1051, 1051_m), 789_m);
}

TEST(BankrollHistory, TheAllRollsSeriesAndTheExtremes) {
    BankrollHistory history;
    BankrollAverageWindow window;
    ResetBankrollHistory(history, 0_m);
    PlayRolls(history, window, 1, 4, false);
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

    // A graph with more points than the game has rolls (a damaged file) averages nothing below
    // the first roll instead of dividing by no roll or fewer.
    history.GraphAverageRolls = 0;
    BuildMovingAverageSeries(history, 2, 4_m);
    EXPECT_EQ(history.MovingAveragePoint[2], 0_m);
    EXPECT_EQ(history.MovingAveragePoint[1], 0_m);
}

// The moving average kept from roll to roll equals the direct sum after every roll: through the
// first graph, across each graph's end at 525 and 1,050 rolls and beyond, for windows up to the whole
// graph and longer, with the window hidden for a stretch, and for a graph that did not start at roll 1.
TEST(BankrollHistory, TheRunningMovingAverageEqualsTheDirectSum) {
    struct Case {
        int32_t Rolls;       // GraphAverageRolls
        int32_t FirstRoll;   // the game's roll count of the first appended point
        int32_t HiddenFrom;  // rolls in [HiddenFrom, HiddenTo) leave the average out
        int32_t HiddenTo;
    };
    const Case cases[] = {{120, 1, 0, 0},     {1, 1, 0, 0},       {2, 1, 0, 0},     {524, 1, 0, 0},
                          {525, 1, 0, 0},     {600, 1, 0, 0},     {0, 1, 0, 0},     {-5, 1, 0, 0},
                          {120, 1, 300, 700}, {525, 1, 520, 530}, {120, 400, 0, 0}, {300, 900, 0, 0}};
    for (const Case& c : cases) {
        BankrollHistory history;
        BankrollAverageWindow window;
        ResetBankrollHistory(history, 100_m);
        history.GraphAverageRolls = c.Rolls;
        uint32_t seed = 12345;
        for (int32_t roll = c.FirstRoll; roll < c.FirstRoll + 1700; ++roll) {
            seed = seed * 1103515245u + 12345u;
            const Money bankroll = Money::FromUnits(static_cast<int64_t>(seed % 20'000'000) - 5'000'000);
            const bool shown = roll < c.HiddenFrom || roll >= c.HiddenTo;
            AppendBankrollPoint(history, window, bankroll, roll, shown);
            if (!shown)
                continue;
            const int32_t point = history.BankrollPointCount;
            ASSERT_EQ(history.MovingAveragePoint[point],
                      ComputeBankrollAverage(history, false, point, c.Rolls, roll, bankroll))
                << "average of " << c.Rolls << " from roll " << c.FirstRoll << ", at roll " << roll;
        }
    }
}

// The level line figured when the graph is read equals the one the rolls figure one by one, for every
// length of average, in the first graph and the later ones, and nothing while the line is off.
TEST(BankrollHistory, TheLevelLineFiguredWhenReadEqualsTheOneFiguredByEachRoll) {
    for (const int32_t averageRolls : {120, 1, 525, 600, 0}) {
        BankrollHistory byRoll;
        BankrollHistory whenRead;
        BankrollAverageWindow byRollWindow;
        BankrollAverageWindow whenReadWindow;
        for (BankrollHistory* history : {&byRoll, &whenRead}) {
            ResetBankrollHistory(*history, 100_m);
            history->GraphAverageRolls = averageRolls;
        }
        uint32_t seed = 777;
        for (int32_t roll = 1; roll <= 1700; ++roll) {
            seed = seed * 1103515245u + 12345u;
            const Money bankroll = Money::FromUnits(static_cast<int64_t>(seed % 20'000'000) - 5'000'000);
            AppendBankrollPoint(byRoll, byRollWindow, bankroll, roll, true);
            AppendBankrollPoint(whenRead, whenReadWindow, bankroll, roll, false);
            if (roll % 97 != 0 && roll != 525 && roll != 1700)
                continue;
            FigureLevelLine(whenRead, roll);
            for (int32_t point = 1; point <= whenRead.BankrollPointCount; ++point)
                ASSERT_EQ(whenRead.MovingAveragePoint[static_cast<size_t>(point)],
                          byRoll.MovingAveragePoint[static_cast<size_t>(point)])
                    << "average of " << averageRolls << ", point " << point << " at roll " << roll;
        }
    }
    BankrollHistory off;
    BankrollAverageWindow window;
    ResetBankrollHistory(off, 100_m);
    off.GraphAverageOn = false;
    PlayRolls(off, window, 1, 10, false);
    FigureLevelLine(off, 10);
    EXPECT_EQ(off.MovingAveragePoint[10], Money());
}

TEST(BankrollHistory, TheSumOfAHundredMillionLargeBankrollsDoesNotOverflow) {
    BankrollHistory history;
    BankrollAverageWindow window;
    history.BankrollSum = static_cast<Int128>(99'999'990'000) * 100'000'000;
    EXPECT_EQ(BankrollSumAsMoney(history), Money::Max());
    EXPECT_EQ(ComputeBankrollAverage(history, false, 0, 0, 100'000'000, 0_m), 9'999'999_m);
}

}  // namespace
}  // namespace rv
