#include "game/bankroll_graph_scale.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

BankrollHistory GraphWith(Money scale, Money high, Money low, int32_t adjustType = 2) {
    BankrollHistory history;
    ResetBankrollHistory(history, low);
    history.GraphScale = scale;
    history.GraphSnapBackScale = 1_m;
    history.GraphAdjustType = adjustType;
    history.GraphHighBankroll = high;
    history.GraphLowBankroll = low;
    history.BankrollPointCount = 2;
    history.BankrollPoint[1] = low;
    history.BankrollPoint[2] = high;
    return history;
}

TEST(BankrollGraphScale, TheScalesStepThroughOneTwoAndFourTimesThePowersOfTen) {
    Money scale = 0.02_m;
    int count = 1;
    while (LargerGraphScale(scale) != scale) {
        const Money larger = LargerGraphScale(scale);
        EXPECT_EQ(SmallerGraphScale(larger), scale);
        scale = larger;
        ++count;
    }
    EXPECT_EQ(count, 21);
    EXPECT_EQ(scale, 100000_m);
    EXPECT_EQ(SmallerGraphScale(0.02_m), 0.02_m);
    EXPECT_EQ(LargerGraphScale(0.4_m), 1_m);
    EXPECT_EQ(SmallerGraphScale(0.1_m), 0.04_m);
    EXPECT_FALSE(IsGraphScale(3_m));
    EXPECT_FALSE(IsGraphScale(0_m));
}

TEST(BankrollGraphScale, ReCentringPutsTheBankrollJustAboveTheMiddle) {
    struct Case {
        Money Bankroll;
        Money Top;
        int32_t Row;
    };
    for (const Case& c : {Case{1234_m, 1350_m, 116}, Case{-1234_m, -1100_m, 134}}) {
        BankrollHistory history = GraphWith(1_m, c.Bankroll, c.Bankroll, 0);
        FitBankrollGraph(history, {}, c.Bankroll, true, false);
        EXPECT_EQ(history.GraphTop, c.Top);
        EXPECT_EQ(GraphRow(history.GraphTop, history.GraphScale, c.Bankroll), c.Row);
    }
}

TEST(BankrollGraphScale, RowsOffTheAreaAreHeldJustOutsideIt) {
    EXPECT_EQ(GraphRow(150_m, 1_m, 151_m), -1);
    EXPECT_EQ(GraphRow(150_m, 1_m, -151_m), 301);
    EXPECT_EQ(GraphRow(150_m, 1_m, -150_m), 300);
    EXPECT_EQ(GraphRow(150_m, 2_m, 149_m), 0);  // half a row rounds to the even row
    EXPECT_EQ(GraphRow(150_m, 2_m, 147_m), 2);
}

TEST(BankrollGraphScale, AutomaticAdjustmentWidensTheScaleUntilTheRangeFits) {
    BankrollHistory wide = GraphWith(1_m, 1260_m, 1000_m);
    FitBankrollGraph(wide, {}, 1260_m, false, false);
    EXPECT_EQ(wide.GraphScale, 2_m);
    EXPECT_EQ(wide.GraphTop, 1500_m);  // re-centred on the high

    BankrollHistory small = GraphWith(0.4_m, 250_m, 100_m);
    FitBankrollGraph(small, {}, 250_m, false, false);
    EXPECT_EQ(small.GraphScale, 1_m);

    // The top moves by grid steps until both extremes are on the area.
    BankrollHistory far = GraphWith(1_m, 9'000'000_m, 8'999'900_m);
    far.GraphTop = 150_m;
    FitBankrollGraph(far, {}, 9'000'000_m, false, false);
    EXPECT_GE(far.GraphTop, 9'000'000_m);
    EXPECT_LT(far.GraphTop - 50_m, 9'000'000_m);

    // A range too wide for the largest scale keeps the low on the area.
    BankrollHistory huge = GraphWith(100000_m, 20'000'000_m, -20'000'000_m);
    FitBankrollGraph(huge, {}, 0_m, false, false);
    EXPECT_EQ(huge.GraphScale, 100000_m);
    EXPECT_GE(-20'000'000_m, huge.GraphTop - 100000_m * 300);
    EXPECT_GT(20'000'000_m, huge.GraphTop);  // the high is left above the area

    // A top from a damaged game file, nearly the whole range of amounts away from the graph, still
    // comes to rest just above the high and below the low.
    for (const Money top : {Money::Min() + 1_m, Money::Max() - 1_m}) {
        BankrollHistory away = GraphWith(1_m, 100'000_m, 99'900_m);
        away.GraphTop = top;
        FitBankrollGraph(away, {}, 100'000_m, false, false);
        EXPECT_GE(away.GraphTop, 100'000_m) << top.ToDouble();
        EXPECT_LE(away.GraphTop - 300_m, 99'900_m) << top.ToDouble();
    }

    // Manual: nothing moves.
    BankrollHistory manual = GraphWith(1_m, 1260_m, 1000_m, 0);
    FitBankrollGraph(manual, {}, 1260_m, false, false);
    EXPECT_EQ(manual.GraphScale, 1_m);
    EXPECT_EQ(manual.GraphTop, 150_m);
}

TEST(BankrollGraphScale, ANewGraphSnapsBackToTheChosenScale) {
    BankrollHistory history = GraphWith(10_m, 500_m, 500_m);
    FitBankrollGraph(history, {}, 500_m, true, true);
    EXPECT_EQ(history.GraphScale, 1_m);
    history.GraphScale = 10_m;
    history.GraphAdjustType = 1;  // expanding keeps its scale
    FitBankrollGraph(history, {}, 500_m, true, true);
    EXPECT_EQ(history.GraphScale, 10_m);
}

TEST(BankrollGraphScale, AScaleOffTheScalesStartsAgainAtOne) {
    for (Money damaged : {0_m, 3_m, -2_m}) {
        BankrollHistory history = GraphWith(damaged, 100_m, 100_m, 0);
        history.GraphSnapBackScale = damaged;
        FitBankrollGraph(history, {}, 100_m, true, false);
        EXPECT_EQ(history.GraphScale, 1_m);
        EXPECT_EQ(history.GraphSnapBackScale, 1_m);
    }
}

TEST(BankrollGraphScale, TheScaleButtonsStepAndRememberTheScale) {
    BankrollHistory top = GraphWith(100000_m, 0_m, 0_m, 0);
    LargerScale(top, {}, 0_m);
    EXPECT_EQ(top.GraphScale, 100000_m);
    BankrollHistory bottom = GraphWith(0.02_m, 0_m, 0_m, 0);
    SmallerScale(bottom, {}, 0_m);
    EXPECT_EQ(bottom.GraphScale, 0.02_m);

    BankrollHistory history = GraphWith(1_m, 1234_m, 1234_m, 0);
    LargerScale(history, {}, 1234_m);
    EXPECT_EQ(history.GraphScale, 2_m);
    EXPECT_EQ(history.GraphSnapBackScale, 2_m);
    EXPECT_EQ(history.GraphTop, 1500_m);  // floor(1234 / 100) + 3 = 15 grid steps of 100
}

TEST(BankrollGraphScale, ReCentringFollowsTheReferenceLinesThatStandOnPoints) {
    BankrollHistory history = GraphWith(1_m, 2000_m, 1000_m, 0);
    history.GraphRefLinesOn = true;
    BankrollGraphSession session;
    session.RefLineX = {0, 1};  // points 1 (1000) and 2 (2000)
    FitBankrollGraph(history, session, 5000_m, true, false);
    EXPECT_EQ(history.GraphTop, RecentredGraphTop(1500, 1_m));
    session.RefLineX = {300, 1};  // only line 2 stands on a point
    FitBankrollGraph(history, session, 5000_m, true, false);
    EXPECT_EQ(history.GraphTop, RecentredGraphTop(2000, 1_m));
}

// The two lines' mean is taken of the second bankroll as it is, and rounded once: at 2 cents a row,
// $100.00 and $101.40 meet at $100.70, which rounds to $101 and puts the top at $104.
TEST(BankrollGraphScale, TheReferenceLinesMeanIsRoundedOnce) {
    BankrollHistory history = GraphWith(Money::FromDouble(0.02), Money::FromDouble(101.40), 100_m, 0);
    history.GraphRefLinesOn = true;
    BankrollGraphSession session;
    session.RefLineX = {0, 1};
    FitBankrollGraph(history, session, 100_m, true, false);
    EXPECT_EQ(history.GraphTop, 104_m);
}

TEST(BankrollGraphScale, AReferenceLineMarksTheBankrollOrTheLevel) {
    BankrollHistory history = GraphWith(1_m, 2000_m, 1000_m);
    history.MovingAveragePoint[2] = 1500.5_m;
    BankrollGraphSession session;
    session.RefLineX = {1, 2};
    Money value;
    ASSERT_TRUE(RefLineValue(history, session, 0, 800_m, value));
    EXPECT_EQ(value, 2000_m);
    session.RefLineOnLevel[0] = true;
    ASSERT_TRUE(RefLineValue(history, session, 0, 800_m, value));
    EXPECT_EQ(value, 1500_m);  // rounded, halves to even
    history.GraphAverageOn = false;
    ASSERT_TRUE(RefLineValue(history, session, 0, 800_m, value));
    EXPECT_EQ(value, 800_m);
    EXPECT_FALSE(RefLineValue(history, session, 1, 800_m, value));  // past the last point
}

}  // namespace
}  // namespace rv
