/*
 * Checks that a planned chip shower stays within its bounds, uses all five chip values and takes a
 * fixed number of random draws in a fixed order.
 */
#include "table/chip_shower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "vocab/generators.h"

namespace rv {
namespace {

TEST(ChipShower, AThousandChipsOfEveryValueFallOverTheLayout) {
    IncidentalRandom random;
    random.Seed(20261216);
    const auto shower = PlanChipShower(random);
    std::set<int> values;
    for (const ShowerChip& chip : shower) {
        values.insert(chip.Chip);
        EXPECT_GE(chip.X, ChipShowerLeft);
        // The far edge is allowed, since rounding can land a chip exactly on it.
        EXPECT_LE(chip.X, ChipShowerLeft + ChipShowerWidth);
        EXPECT_GE(chip.Y, ChipShowerTop);
        EXPECT_LE(chip.Y, ChipShowerTop + ChipShowerHeight);
    }
    EXPECT_EQ(values, (std::set<int>{1, 2, 3, 4, 5}));
}

// The chips fall over the layout of the table picture, clear of its rail.
TEST(ChipShower, TheChipsFallOverTheLayout) {
    EXPECT_EQ(ShowerChipValues, 5);
    EXPECT_EQ(ChipShowerLeft, 50);
    EXPECT_EQ(ChipShowerLeft + ChipShowerWidth, 620);
    EXPECT_EQ(ChipShowerTop, 19);
    EXPECT_EQ(ChipShowerTop + ChipShowerHeight, 386);
}

TEST(ChipShower, EachChipTakesThreeIncidentalDrawsValueThenXThenY) {
    IncidentalRandom random;
    random.Seed(7);
    IncidentalRandom draws = random;
    const auto shower = PlanChipShower(random);
    const double value = draws.Uniform(), x = draws.Uniform(), y = draws.Uniform();
    // Draws of 0.5 would give chip 3 (2.5 cut to 2, plus 1), x 335 and y 202 (202.5 rounds to
    // even).
    EXPECT_EQ(shower[0],
              (ShowerChip{static_cast<int>(value * 5) + 1, static_cast<int>(std::nearbyint(x * 570 + 50)),
                          static_cast<int>(std::nearbyint(y * 367 + 19))}));
    // The first chip's three draws are already taken, so counting starts at 3.
    for (int draw = 3; draw < 3 * ChipShowerSize; ++draw)
        draws.Uniform();
    EXPECT_EQ(random, draws);  // nothing else was drawn
}

}  // namespace
}  // namespace rv
