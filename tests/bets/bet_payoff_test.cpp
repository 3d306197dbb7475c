#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/money_text.h"
#include "settle/bet_payoff.h"

namespace rv::testing {
namespace {

// A figure or the error it trapped, so that two routes can be compared on inputs either may refuse.
struct FigureOutcome {
    bool Trapped = false;
    ErrorCode Code = ErrorCode::Overflow;
    Money Value;
    bool operator==(const FigureOutcome&) const = default;
};

template <typename Figure>
FigureOutcome OutcomeOf(Figure figure) {
    try {
        return {false, ErrorCode::Overflow, figure()};
    } catch (const TrappedError& error) {
        return {true, error.Code(), Money()};
    }
}

// Amounts a table meets (whole dollars, cents, odd fractions) and amounts at the edges of the integer
// routes' bounds, both signs: a deterministic sample over every magnitude of units.
std::vector<Money> SampleAmounts() {
    std::vector<Money> amounts;
    for (int64_t dollars = 0; dollars <= 300; ++dollars)
        amounts.push_back(Money::Whole(dollars));
    for (int64_t cents = 1; cents <= 2000; cents += 7)
        amounts.push_back(Money::FromUnits(cents * 100));
    for (int64_t units = 1; units <= 400; ++units)
        amounts.push_back(Money::FromUnits(units * 3333));
    uint64_t seed = 0x2545F4914F6CDD1DULL;
    for (int32_t i = 0; i < 3000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int32_t bits = 1 + static_cast<int32_t>((seed >> 58) % 62);
        amounts.push_back(Money::FromUnits(static_cast<int64_t>((seed >> 1) >> (63 - bits))));
    }
    for (int32_t power : {44, 47, 48, 49, 52, 53, 54, 60}) {
        const int64_t edge = int64_t{1} << power;
        for (int64_t step = -3; step <= 3; ++step) {
            for (int64_t multiple : {int64_t{1}, int64_t{6}, int64_t{10000}, int64_t{60000}}) {
                if (edge / multiple + step > 0)
                    amounts.push_back(Money::FromUnits((edge / multiple + step) * multiple));
            }
        }
    }
    const size_t positive = amounts.size();
    for (size_t i = 0; i < positive; ++i)
        amounts.push_back(-amounts[i]);
    return amounts;
}

TEST(AtRatio, GivesTheDoubleRoutesFigureForEveryAmountAndRatio) {
    // The casino's ratios, awkward ones, fractional wins and wagers, a loss, nothing, and wagers of
    // nothing or below it, which the integer route must leave to the double route.
    const std::vector<Payoff> ratios = {
        {1_m, true, 1_m},        {7_m, true, 6_m},          {9_m, true, 5_m},
        {5_m, true, 11_m},       {6_m, true, 5_m},          {3_m, true, 2_m},
        {5_m, true, 6_m},        {2_m, true, 3_m},          {1_m, true, 2_m},
        {30_m, true, 1_m},       {31_m, false, 1_m},        {7_m, true, 5_m},
        {-1_m, true, 1_m},       {0.5_m, true, 1_m},        {1_m, true, 0.3_m},
        {0.0001_m, true, 7_m},   {12345.6789_m, true, 3_m}, {2.5_m, true, 3.3333_m},
        {Money(), true, 1_m},    {1_m, true, Money()},      {1_m, true, -Money::FromUnits(20000)},
        {999_m, true, 0.0007_m},
    };
    const std::vector<Money> amounts = SampleAmounts();
    for (const Payoff& ratio : ratios) {
        for (Money amount : amounts) {
            const FigureOutcome fast = OutcomeOf([&] { return AtRatio(amount, ratio); });
            const FigureOutcome doubles = OutcomeOf([&] { return AtRatioInDoubles(amount, ratio); });
            ASSERT_EQ(fast, doubles) << PlainText(amount) << " at " << PlainText(ratio.Win) << ":"
                                     << PlainText(ratio.Wager);
        }
    }
}

TEST(WholeUnits, GivesTheDoubleRoutesFigureForEveryAmountAndUnit) {
    const std::vector<Money> units = {
        0.0001_m, 0.0003_m, 0.01_m, 0.05_m, 0.25_m,  1_m,  2.5_m,
        3_m,      7_m,      13_m,   1000_m, Money(), -1_m, Money::FromUnits(int64_t{1} << 40)};
    const std::vector<Money> amounts = SampleAmounts();
    for (Money unit : units) {
        for (Money amount : amounts) {
            const FigureOutcome fast = OutcomeOf([&] { return WholeUnits(amount, unit); });
            const FigureOutcome doubles = OutcomeOf([&] { return WholeUnitsInDoubles(amount, unit); });
            ASSERT_EQ(fast, doubles) << PlainText(amount) << " in units of " << PlainText(unit);
        }
    }
}

}  // namespace
}  // namespace rv::testing
