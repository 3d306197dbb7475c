/*
 * Pins down Money as an amount with four decimals, held as a whole number of units. Sums are
 * exact, products round by a fixed rule, and a result out of range raises TrappedError instead of
 * wrapping. The tests go from literals and arithmetic to both ends of the range, then to the
 * helpers for ratios, rounding up to a unit and plain text.
 */
#include "common/money.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

TEST(Money, LiteralsAreExact) {
    // One unit is 0.0001, so 12.5 is 125000 units.
    EXPECT_EQ((12.5_m).Units(), 125000);
    EXPECT_EQ((0.0001_m).Units(), 1);
    EXPECT_EQ((1'000_m).Units(), 10000000);
    EXPECT_EQ(Money::Whole(-3), -(3_m));
}

TEST(Money, ArithmeticIsExactAndProductsRoundHalfEven) {
    EXPECT_EQ(0.1_m + 0.2_m, 0.3_m);
    EXPECT_EQ(2.5_m * 0.05_m, 0.125_m);
    EXPECT_EQ(0.0005_m * 0.5_m, 0.0002_m);  // 0.00025 rounds to even
    EXPECT_EQ(0.0015_m * 0.5_m, 0.0008_m);  // 0.00075 rounds to even
    EXPECT_EQ(-(2.5_m) * 3, -(7.5_m));
    EXPECT_EQ(Money::FromDouble(1.0 / 3.0), 0.3333_m);
    EXPECT_EQ(Money::FromDouble(0.05), 0.05_m);
}

TEST(Money, FloorAndInt32Rounding) {
    EXPECT_EQ((-(2.5_m)).Floor(), -(3_m));
    EXPECT_EQ((2.9999_m).FloorWhole(), 2);
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, whereas Floor goes down, -2.5 to -3.
    EXPECT_EQ((2.5_m).ToInt32(), 2);
    EXPECT_EQ((3.5_m).ToInt32(), 4);
    EXPECT_EQ((-(2.5_m)).ToInt32(), -2);
    EXPECT_THROW(Money::Whole(3'000'000'000).ToInt32(), TrappedError);
}

TEST(Money, OverflowIsReportedNeverWrapped) {
    const auto expectOverflow = [](auto&& operation) {
        try {
            operation();
            ADD_FAILURE() << "no overflow reported";
        } catch (const TrappedError& error) {
            EXPECT_EQ(error.Code(), ErrorCode::Overflow);
        }
    };
    expectOverflow([] { return Money::Max() + Money::FromUnits(1); });
    expectOverflow([] { return Money::Min() - Money::FromUnits(1); });
    // The range reaches one unit further below zero than above, so the lowest amount has no
    // positive counterpart.
    expectOverflow([] { return -Money::Min(); });
    expectOverflow([] { return Money::Max() * 2_m; });
    expectOverflow([] { return Money::Min() * -1; });
    // Times 10,000 this is 9,223,372,036,854,780,000, past the 64-bit limit of
    // 9,223,372,036,854,775,807. One whole less still fits, as the last check shows.
    expectOverflow([] { return Money::Whole(922'337'203'685'478); });
    expectOverflow([] { return Money::FromDouble(1e20); });
    expectOverflow([] { return Money::FromDouble(std::numeric_limits<double>::quiet_NaN()); });
    // The ends themselves are fine.
    EXPECT_EQ(Money::Max() - Money::Max(), Money());
    EXPECT_EQ(Money::Whole(922'337'203'685'477) + 0.5807_m, Money::Max());
}

TEST(Money, RatioAndRoundUpToUnitRefuseAZeroDivisor) {
    EXPECT_DOUBLE_EQ(Ratio(3_m, 2_m), 1.5);
    try {
        Ratio(1_m, Money());
        ADD_FAILURE();
    } catch (const TrappedError& error) {
        EXPECT_EQ(error.Code(), ErrorCode::DivisionByZero);
    }
    EXPECT_THROW(RoundUpToUnit(5_m, Money()), TrappedError);
}

TEST(Money, RoundUpToUnit) {
    struct Case {
        Money Amount, Unit, Expected;
    };
    // Half a unit or less gives 0, so 5 by 10 is 0 but 6 is 10. Above that an amount between
    // multiples goes up, 25 to 30, and an exact multiple stays, as 30 by 10 or 2.5 by 0.25.
    for (const Case& c : {Case{5_m, 10_m, 0_m}, Case{6_m, 10_m, 10_m}, Case{25_m, 10_m, 30_m},
                          Case{30_m, 10_m, 30_m}, Case{0.51_m, 1_m, 1_m}, Case{0.5_m, 1_m, 0_m},
                          Case{-(7_m), 5_m, 0_m}, Case{2.5_m, 0.25_m, 2.5_m}}) {
        EXPECT_EQ(RoundUpToUnit(c.Amount, c.Unit), c.Expected)
            << PlainText(c.Amount) << " / " << PlainText(c.Unit);
    }
}

TEST(Money, PlainText) {
    EXPECT_EQ(PlainText(25_m), "25");
    EXPECT_EQ(PlainText(12.5_m), "12.5");
    EXPECT_EQ(PlainText(-(0.25_m)), "-0.25");
    EXPECT_EQ(PlainText(0_m), "0");
    EXPECT_EQ(PlainText(Money::Min()), "-922337203685477.5808");
}

}  // namespace
}  // namespace rv
