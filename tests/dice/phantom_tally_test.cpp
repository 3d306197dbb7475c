#include <gtest/gtest.h>

#include "phantom_tally_differential.h"

namespace rv {
namespace {

// The phantom results counted in Hyper-Drive and written when read are those booked at each roll,
// at every read, over 100,000 random rolls of the benchmark layouts: with bets on and off the table,
// every generator, working states, the Put bets rule and payoffs changed between runs, and phantom
// rows that run out of room. bench/ plays 10,000,000 rolls the same way.
TEST(PhantomTally, CountedResultsAreThoseBookedAtEachRoll) {
    struct Case {
        bench::Layout Layout;
        bool NearFull;
        int64_t Rolls;
    };
    const Case cases[] = {
        {bench::Layout::PassLineSameBet, false, 30'000}, {bench::Layout::PassLineSameBet, true, 10'000},
        {bench::Layout::FullTable, false, 20'000},       {bench::Layout::PlaceAndField, false, 10'000},
        {bench::Layout::OneOfEachKind, false, 15'000},   {bench::Layout::EveryBet, true, 15'000},
    };
    uint32_t seed = 20261215;
    for (const Case& c : cases) {
        const bench::DifferentialOutcome outcome =
            bench::PlayCountedAgainstBooked(c.Layout, ++seed, c.Rolls, c.NearFull);
        EXPECT_EQ(outcome.Difference, "") << static_cast<int>(c.Layout);
        EXPECT_GE(outcome.Rolls, c.Rolls);
    }
}

}  // namespace
}  // namespace rv
