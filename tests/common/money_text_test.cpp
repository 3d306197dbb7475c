/*
 * Checks the ways between text and Money, and the more lenient readers that take just the number
 * at the start of a text. CurrencyConversionFunction hands back 0 for text it cannot convert and
 * writes the failure into the LastError it is given. LeadingNumber and LeadingAmount instead drop
 * what follows the number without complaint, and LeadingAmount throws when the number is out of
 * range.
 */
#include "common/money_text.h"

#include <gtest/gtest.h>

#include "game/currency_conversion.h"
#include "game/game.h"

namespace rv {
namespace {

TEST(CurrencyConversionFunction, ParsesTypedAmounts) {
    struct Case {
        const char* Text;
        Money Expected;
        bool Error;
    };
    // A 0 can come with or without an error: "12abc", "12.5.3" and "1 2" fail, but "abc12", "-"
    // and "0abc" count as plain 0. A caller who must tell these apart has to look at the
    // LastError.
    const Case cases[] = {
        {"", 0_m, false},
        {"1,250.5", 1250.5_m, false},
        {"-3", -(3_m), false},
        {".5", 0.5_m, false},
        {"0.5", 0.5_m, false},
        {"12abc", 0_m, true},
        {"abc12", 0_m, false},
        {"1.23456", 1.2346_m, false},
        {"1.23455", 1.2346_m, false},  // a half rounds to the even figure
        {"1.23445", 1.2344_m, false},
        {"1.234451", 1.2345_m, false},
        {"  42  ", 42_m, false},
        {"-", 0_m, false},
        {"0.00", 0_m, false},
        {"0abc", 0_m, false},
        {"1,000,000", 1'000'000_m, false},
        {"12.5.3", 0_m, true},
        {"1 2", 0_m, true},
        {"922337203685477.5807", Money::Max(), false},
        {"922337203685478", 0_m, true},
        {"99999999999999999999999999", 0_m, true},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so an error from an earlier row cannot be taken for this one's.
        LastError lastError;
        EXPECT_EQ(CurrencyConversionFunction(lastError, c.Text), c.Expected) << '"' << c.Text << '"';
        EXPECT_EQ(!lastError.LastErrorText.empty(), c.Error) << '"' << c.Text << '"';
    }
}

TEST(CurrencyConversionFunction, RecordsTheErrorWithItsPlace) {
    LastError lastError;
    CurrencyConversionFunction(lastError, "12 dollars");
    EXPECT_EQ(lastError.LastErrorText,
              "Type mismatch, Error #13\r occurred, at: Currency conversion function");
    CurrencyConversionFunction(lastError, "99999999999999999");
    EXPECT_EQ(lastError.LastErrorText, "Overflow, Error #6\r occurred, at: Currency conversion function");
}

TEST(FormatNumberWithCommas, UsesThePictureFormats) {
    struct Case {
        Money Amount;
        const char* Expected;
    };
    // Decimals appear as needed: none for 1234, two for 1234.5, which gives 1,234.50, and a third
    // or fourth when it is not zero, as in 7.125 and 12.3456. No zero stands before the point, so
    // 0.25 is .25.
    const Case cases[] = {
        {0_m, "0"},
        {1000_m, "1,000"},
        {1234_m, "1,234"},
        {-(1234_m), "-1,234"},
        {1234.5_m, "1,234.50"},
        {0.25_m, ".25"},
        {-(0.5_m), "-.50"},
        {12.3456_m, "12.3456"},
        {7.125_m, "7.125"},
        {0.0001_m, ".0001"},
        {-(1000.25_m), "-1,000.25"},
        {999_m, "999"},
        {1'000'000_m, "1,000,000"},
        {Money::Min(), "-922,337,203,685,477.5808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumberWithCommas(c.Amount), c.Expected);
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    EXPECT_EQ(LeadingNumber("  -12.5xyz"), -12.5);
    // The comma ends the number here, whereas the currency conversion above reads 1250.5 from
    // "1,250.5".
    EXPECT_EQ(LeadingNumber("1,250"), 1);
    EXPECT_EQ(LeadingNumber("x1"), 0);
    EXPECT_EQ(LeadingNumber("-"), 0);
    EXPECT_EQ(LeadingNumber("1.2.3"), 1.2);
}

TEST(LeadingAmount, ReadsTheNumberAtTheStartExactly) {
    struct Case {
        const char* Text;
        Money Amount;
    };
    for (const Case& c : {
             Case{"  -12.5xyz", -(12.5_m)},
             Case{"1,250", 1_m},
             Case{"x1", Money()},
             Case{"-", Money()},
             Case{"+7", 7_m},
             Case{"1.2.3", 1.2_m},
             // Digits a double cannot hold.
             Case{"1234567890123.4567", Money::FromUnits(12345678901234567)},
             Case{"-922337203685477.5808", Money::Min()},
             Case{"922337203685477.5807", Money::Max()},
             // Past the fourth decimal: halves to even.
             Case{"0.00005", Money()},
             Case{"0.00015", 0.0002_m},
             Case{"0.000051", 0.0001_m},
         }) {
        EXPECT_EQ(LeadingAmount(c.Text), c.Amount) << c.Text;
    }
    // One unit past the highest amount. The same digits with a minus sign are the lowest amount
    // and are read.
    EXPECT_THROW(LeadingAmount("922337203685477.5808"), TrappedError);
}

}  // namespace
}  // namespace rv
