#include <gtest/gtest.h>

#include "placement_differential.h"

namespace rv {
namespace {

// The bets PlaceBet puts back from remembered outcomes leave every placement's result, the money on
// the table and the whole game as the full steps leave them, over 200,000 random rolls of the
// restoring layouts: with the amounts put back, the limits, the vig, the adjustment settings and the
// bankroll changed between runs. bench/ plays 10,000,000 rolls the same way.
TEST(PlacementMemo, RememberedPlacementsAreThoseOfTheFullSteps) {
    const struct {
        bench::Layout Layout;
        int64_t Rolls;
    } cases[] = {{bench::Layout::EveryBet, 80'000},
                 {bench::Layout::OneOfEachKind, 60'000},
                 {bench::Layout::PlaceAndField, 60'000}};
    uint32_t seed = 20261216;
    for (const auto& c : cases) {
        const bench::PlacementDifferentialOutcome outcome =
            bench::PlayRememberedAgainstRules(c.Layout, ++seed, c.Rolls);
        EXPECT_EQ(outcome.Difference, "") << static_cast<int>(c.Layout);
        EXPECT_GE(outcome.Rolls, c.Rolls);
    }
}

}  // namespace
}  // namespace rv
