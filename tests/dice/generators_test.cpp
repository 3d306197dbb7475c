/*
 * Pins down the number sequences behind the dice, since a seed has to give the same game again.
 * Most tests follow one path: choose a kind in the settings, seed through SeedRNGWith, then draw
 * with a roll index that counts from 0. The generator states live in DiceState, except that of
 * Ran3, which is kept in the settings and passed separately. The remaining tests drive single
 * generators directly, against reference outputs or from states set by hand to reach rounding and
 * overflow limits.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "dice/dice_from_generator.h"
#include "dice/seed_rng.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

// RngChoice is set before seeding because SeedRNGWith learns the kind only from the settings. The
// roll index matters for the kinds that alternate between two generators.
std::vector<DiceRoll> RollsAfterSeeding(RngKind kind, int32_t seed, int count) {
    testing::TestGame t;
    GameSettings& settings = t.Game.State.Settings;
    settings.RngChoice = kind;
    EXPECT_EQ(SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, Money::Whole(seed)), seed);
    std::vector<DiceRoll> rolls;
    for (int roll = 0; roll < count; ++roll)
        rolls.push_back(DiceFromGenerator(t.Game.State.Dice, settings.Ran3State, kind, roll));
    return rolls;
}

struct GoldenCase {
    RngKind Kind;
    int32_t Seed;
    std::vector<DiceRoll> Rolls;
};

// The alternating kinds can be checked against the single ones. For seed 1, RNG #6 gives 2-4 and
// 6-2, the first two rolls of RNG #5, interleaved with 3-6 and 5-6, the first two of RNG #1. Each
// generator therefore advances only on its own rolls.
TEST(Generators, ReproduceTheKnownDiceForEachKindAndSeed) {
    const std::vector<GoldenCase> cases = {
        {RngKind::Rng4Ran2, 1, {{2, 4}, {2, 3}, {1, 1}}},
        {RngKind::Rng5Ran1, 1, {{2, 4}, {6, 2}, {5, 2}}},
        {RngKind::Rng3Ran3, 1, {{3, 5}, {5, 1}, {5, 2}}},
        {RngKind::Rng4Ran2, 12345, {{3, 5}, {6, 1}, {3, 2}}},
        {RngKind::Rng5Ran1, 12345, {{4, 4}, {3, 1}, {1, 1}}},
        {RngKind::Rng3Ran3, 12345, {{6, 5}, {5, 3}, {4, 2}}},
        // The library kinds, worked from the reference MT19937 outputs.
        {RngKind::Rng1Mt19937, 1, {{3, 6}, {5, 6}, {1, 1}}},
        {RngKind::Rng1Mt19937, 12345, {{6, 6}, {2, 1}, {2, 1}}},
        {RngKind::Rng8Mt19937Single, 1, {{4, 3}, {6, 6}, {2, 5}}},
        {RngKind::Rng8Mt19937Single, 12345, {{4, 6}, {3, 6}, {6, 2}}},
        // RNG #6 starts with Ran1 (no rolls made yet) and alternates with MT19937.
        {RngKind::Rng6Mt19937AndRan1, 1, {{2, 4}, {3, 6}, {6, 2}, {5, 6}}},
        {RngKind::Rng6Mt19937AndRan1, 12345, {{4, 4}, {6, 6}, {3, 1}, {2, 1}}},
        // altmt, worked from the reference MT19937-64 outputs; RNG #7 starts with Ran2 (no rolls made
        // yet, the dice of RNG #4 for the seed) and alternates with altmt.
        {RngKind::Rng2AltMt, 1, {{1, 1}, {3, 1}, {3, 6}}},
        {RngKind::Rng2AltMt, 12345, {{3, 3}, {5, 4}, {4, 2}}},
        {RngKind::Rng7AltMtAndRan2, 1, {{2, 4}, {1, 1}, {2, 3}, {3, 1}}},
        {RngKind::Rng7AltMtAndRan2, 12345, {{3, 5}, {3, 3}, {6, 1}, {5, 4}}},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE("RNG #" + std::to_string(static_cast<int>(c.Kind) + 1) + " seed " +
                     std::to_string(c.Seed));
        EXPECT_EQ(RollsAfterSeeding(c.Kind, c.Seed, static_cast<int>(c.Rolls.size())), c.Rolls);
    }
}

TEST(Generators, Mt19937MatchesTheReferenceOutputs) {
    Mt19937ar mt;
    mt.InitGenrand(5489);
    EXPECT_EQ(mt.GenrandInt32(), 3499211612u);
    EXPECT_EQ(mt.GenrandInt32(), 581869302u);
    EXPECT_EQ(mt.GenrandInt32(), 3890346734u);
    mt.InitGenrand(1);
    // These values explain two golden cases for seed 1. Times 6 they are 2.50 and 5.98, so RNG #1
    // rolls 3-6 with one output per die. RNG #8 uses one output per roll: 0.41702 times 36 is
    // 15.01, and 15 has remainder 3 and quotient 2 by six, giving 4-3.
    EXPECT_NEAR(mt.GenrandReal2(), 0.4170219984, 1e-10);
    EXPECT_NEAR(mt.GenrandReal2(), 0.9971848081, 1e-10);
}

TEST(Generators, AltMtIsTheSixtyFourBitTwisterWithItsOwnSeeding) {
    AltMt alt;
    alt.SrandMT(5489);
    std::mt19937_64 reference(5489);
    EXPECT_EQ(alt.RandomInt64(), reference());
    // The published MT19937-64 check: the 10000th output from the default seed.
    alt.SrandMT(5489);
    uint64_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = alt.RandomInt64();
    EXPECT_EQ(value, 9981545732273789042ull);
    alt.SrandMT(7);
    for (int i = 0; i < 1000; ++i) {
        const double r = alt.RandomMT();
        ASSERT_GE(r, 0.0);
        // The upper bound is exclusive: a value of 1.0 scaled to a die would give 7.
        ASSERT_LT(r, 1.0);
    }
}

TEST(Generators, EveryKindRepeatsItsSequenceAfterReseeding) {
    for (int kind = 0; kind < RngKindCount; ++kind) {
        SCOPED_TRACE(kind);
        testing::TestGame t;
        GameSettings& settings = t.Game.State.Settings;
        DiceState& dice = t.Game.State.Dice;
        settings.RngChoice = static_cast<RngKind>(kind);
        // Matrix numbers are stored as Die1 with a zero Die2, so one vector comparison covers both
        // ways of drawing.
        auto draw = [&] {
            std::vector<DiceRoll> rolls;
            for (int roll = 0; roll < 20; ++roll)
                rolls.push_back(DiceFromGenerator(dice, settings.Ran3State, settings.RngChoice, roll));
            for (int roll = 0; roll < 5; ++roll)
                rolls.push_back(
                    {MatrixNumberFromGenerator(dice, settings.Ran3State, settings.RngChoice, roll), 0});
            return rolls;
        };
        SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, Money::Whole(98765));
        const std::vector<DiceRoll> first = draw();
        draw();  // moves every state on
        // Incidental is moved on as well, so the reseeded sequence must come out the same whatever
        // was drawn in between.
        dice.Incidental.Uniform();
        SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, Money::Whole(98765));
        EXPECT_EQ(draw(), first);
    }
}

TEST(Generators, Ran3StepsFromZeroAndScalesALargeState) {
    int32_t state = 0;
    // The step from 0 leaves 150889, and 150889 * 6 / 714025 is 1.27, which is cut to 1 and
    // becomes die 2.
    EXPECT_EQ(Ran3(state, 6), 2);
    EXPECT_EQ(state, 150889);
    // 2,000,000,000 is divided by 100 twice before the step fits 32 bits.
    state = 2000000000;
    Ran3(state, 6);
    // 1366 times 20,000,000 is still too large for 32 bits, while 1366 times 200,000 is
    // 273,200,000 and fits. The new state is 593339.
    EXPECT_EQ(state, (1366LL * 200000 + 150889) % 714025);
}

TEST(Generators, Ran1ReachesOneButTheDieStaysSix) {
    // An entry made with x1 = 259199 and x2 near its top rounds up to exactly 1.0 in single precision.
    EXPECT_EQ(static_cast<float>((259199.0 + 134455 * 7.4373773e-6) * 3.8580247e-6), 1.0f);
    DiceState dice;
    // The table is filled by hand with 1.0 because seeding would hardly ever produce that entry.
    dice.Ran1.Initialised = true;
    dice.Ran1.R.fill(1.0f);
    int32_t ran3 = 0;
    const DiceRoll roll = DiceFromGenerator(dice, ran3, RngKind::Rng5Ran1, 0);
    // Scaling 1.0 by six and adding one would give 7, so the die has to be capped at 6.
    EXPECT_EQ(roll, (DiceRoll{6, 6}));
    // Drawing replaces the table entries it takes, so the table is filled again before the next
    // check.
    dice.Ran1.R.fill(1.0f);
    // The matrix number has no such cap, and 1.0 gives 100001.
    EXPECT_EQ(MatrixNumberFromGenerator(dice, ran3, RngKind::Rng5Ran1, 0), 100001);
}

// 2147483647 is the int32_t maximum, so adding even 1 to the seed in 32 bits would overflow. The
// seed must be returned unchanged and the dice must stay within 1 to 6.
TEST(Generators, LargestSeedsInitialiseWithoutOverflow) {
    for (RngKind kind : {RngKind::Rng4Ran2, RngKind::Rng5Ran1}) {
        testing::TestGame t;
        t.Game.State.Settings.RngChoice = kind;
        EXPECT_EQ(SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, Money::Whole(2147483647)),
                  2147483647);
        for (int roll = 0; roll < 100; ++roll) {
            const DiceRoll dice =
                DiceFromGenerator(t.Game.State.Dice, t.Game.State.Settings.Ran3State, kind, roll);
            ASSERT_TRUE(dice.Die1 >= 1 && dice.Die1 <= 6 && dice.Die2 >= 1 && dice.Die2 <= 6);
        }
    }
}

}  // namespace
}  // namespace rv
