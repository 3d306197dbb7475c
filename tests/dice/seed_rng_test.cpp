#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "dice/seed_rng.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::TestGame;

TEST(SeedRng, PromptAcceptsOneAndTheBoundAndRefusesValuesOutside) {
    struct Case {
        RngKind Kind;
        std::string FirstAnswer;
        std::string SecondAnswer;  // empty when the first is accepted
        int32_t Seed;
    };
    const Case cases[] = {
        {RngKind::Rng1Mt19937, "1", "", 1},        {RngKind::Rng1Mt19937, "2147483647", "", 2147483647},
        {RngKind::Rng1Mt19937, "0", "5", 5},       {RngKind::Rng1Mt19937, "2147483648", "7", 7},
        {RngKind::Rng3Ran3, "999999", "", 999999}, {RngKind::Rng3Ran3, "1000000", "3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FirstAnswer);
        TestGame t;
        GameSettings& settings = t.Game.State.Settings;
        settings.RngChoice = c.Kind;
        settings.UserSeedOn = true;
        settings.LastSeed = 77;
        t.Game.State.Roll.KeepRolling = true;
        t.Recorder.Answer(0, false, c.FirstAnswer);
        if (!c.SecondAnswer.empty())
            t.Recorder.Answer(0, false, c.SecondAnswer);

        EXPECT_EQ(SeedRNG(t.Game), c.Seed);
        EXPECT_EQ(settings.LastSeed, c.Seed);
        EXPECT_FALSE(t.Game.State.Roll.KeepRolling);

        const auto& boxes = t.Recorder.MessageBoxes;
        ASSERT_EQ(boxes.size(), c.SecondAnswer.empty() ? 1u : 2u);
        const std::string bound = c.Kind == RngKind::Rng3Ran3 ? "999,999" : "2,147,483,647";
        const std::string prompt =
            "Please enter a value between 1 and " + bound + " to seed the random number generator:\r";
        EXPECT_EQ(boxes[0].Text, prompt);
        EXPECT_EQ(boxes[0].Title, "RNG Seed");
        EXPECT_EQ(boxes[0].HelpId, 130);
        EXPECT_EQ(boxes[0].Flags, 129);
        EXPECT_EQ(boxes[0].FirstNumberText, "77");
        EXPECT_EQ(boxes[0].NumberRule, c.Kind == RngKind::Rng3Ran3 ? NumberBoxRule::SeedUpTo6Digits
                                                                   : NumberBoxRule::SeedUpTo10Digits);
        if (boxes.size() == 2) {
            EXPECT_EQ(boxes[1].Text, "Your seed value is out of limits.\r\r" + prompt);
            EXPECT_EQ(boxes[1].Flags, 641);
        }
    }
}

TEST(SeedRng, PromptEndsWithoutSeedingWhileTheTableIsMinimised) {
    TestGame t;
    GameSettings& settings = t.Game.State.Settings;
    settings.UserSeedOn = true;
    settings.LastSeed = 31;
    settings.Ran3State = 500;
    t.Recorder.Minimised = true;
    const GameState before = t.Game.State;
    EXPECT_EQ(SeedRNG(t.Game), std::nullopt);
    EXPECT_EQ(settings.LastSeed, 31);
    EXPECT_EQ(settings.Ran3State, 500);
    EXPECT_EQ(t.Game.State.Dice, before.Dice);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

TEST(SeedRng, ClockSeedsStepPastTheLastSeedAndFoldLongUptimesIntoRange) {
    struct Case {
        RngKind Kind;
        uint32_t Milliseconds;
        int32_t LastSeed;
        int32_t Seed;
    };
    const Case cases[] = {
        {RngKind::Rng1Mt19937, 5000, 0, 5000},
        {RngKind::Rng1Mt19937, 5000, 5000, 5001},  // same millisecond as the last seeding
        {RngKind::Rng3Ran3, 123456, 0, 1235},      // a hundredth of the counter, rounded
        {RngKind::Rng3Ran3, 123400, 1234, 1235},
        // Past the bound the counter is folded back into 1..bound instead of seeding nothing.
        {RngKind::Rng1Mt19937, 3000000000u, 0, 852516354},
        {RngKind::Rng3Ran3, 200000000, 0, 3},       // 2,000,000 folds to 2 + 1
        {RngKind::Rng3Ran3, 199999750, 0, 999999},  // 1,999,997.5 folds to 999,999.5: the bound
        {RngKind::Rng1Mt19937, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Milliseconds);
        TestGame t;
        GameSettings& settings = t.Game.State.Settings;
        settings.RngChoice = c.Kind;
        settings.LastSeed = c.LastSeed;
        t.Recorder.NowMilliseconds = c.Milliseconds;
        EXPECT_EQ(SeedRNG(t.Game), c.Seed);
        EXPECT_EQ(settings.LastSeed, c.Seed);
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    }
}

TEST(SeedRng, CallerValuesOutsideTheBoundAreIgnored) {
    TestGame t;
    GameSettings& settings = t.Game.State.Settings;
    settings.RngChoice = RngKind::Rng3Ran3;
    settings.LastSeed = 9;
    EXPECT_EQ(SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, Money::Whole(1000000)), std::nullopt);
    EXPECT_EQ(SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, Money::Whole(0)), std::nullopt);
    EXPECT_EQ(settings.LastSeed, 9);
    EXPECT_EQ(SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, 12.5_m), 12);  // rounded half to even
}

TEST(SeedRng, EverySeedingSetsRan3StateAndTheLogLineNamesTheSeed) {
    TestGame t;
    GameSettings& settings = t.Game.State.Settings;
    settings.RngChoice = RngKind::Rng2AltMt;
    settings.Ran3State = 123;
    EXPECT_EQ(SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, Money::Whole(42)), 42);
    EXPECT_EQ(settings.Ran3State, 42);
    EXPECT_EQ(SeedingEventsLogLine(settings.RngChoice, 42), "      RNG #2 seeded: 42");
    // RNG #3 discards one step, so its state is one step past the seed.
    settings.RngChoice = RngKind::Rng3Ran3;
    SeedRNGWith(t.Game.State.Dice, t.Game.State.Settings, Money::Whole(1));
    EXPECT_EQ(settings.Ran3State, (1366 + 150889) % 714025);
}

// Start-up seeds RNG #5 down to RNG #1 in one millisecond: RNG #3 counts its own readings, in
// hundredths, and the others step past each other's.
TEST(SeedRng, SeedingsInOneMillisecondGiveDifferentSeeds) {
    TestGame t;
    GameSettings& settings = t.Game.State.Settings;
    t.Recorder.NowMilliseconds = 700000;
    std::vector<int32_t> seeds;
    for (RngKind kind : {RngKind::Rng5Ran1, RngKind::Rng4Ran2, RngKind::Rng3Ran3, RngKind::Rng2AltMt,
                         RngKind::Rng1Mt19937}) {
        settings.RngChoice = kind;
        seeds.push_back(*SeedRNG(t.Game));
    }
    EXPECT_EQ(seeds, (std::vector<int32_t>{700000, 700001, 7000, 700002, 700003}));
}

// Runs of seedings, each at a clock reading, typed (the player's answer) or from the clock.
TEST(SeedRng, SeedingsOfARunGiveTheseSeeds) {
    struct Step {
        uint32_t Milliseconds;
        const char* Typed;  // nullptr: a clock seeding
        std::optional<int32_t> Seed;
    };
    struct Case {
        const char* Name;
        RngKind Kind;
        int32_t LastSeed;
        std::vector<Step> Steps;
    };
    constexpr int32_t Bound = 2147483647;
    const Case cases[] = {
        {"a typed seed equal to the clock, then two clock seedings",
         RngKind::Rng1Mt19937,
         0,
         {{900000, "900000", 900000}, {900000, nullptr, 900001}, {900000, nullptr, 900002}}},
        // The clock seeding stepped past the typed seed; the next one goes past that step, also when
        // another seed was typed between them.
        {"a typed seed equal to the clock, a clock seeding, another typed seed and a clock seeding",
         RngKind::Rng1Mt19937,
         0,
         {{900000, "900000", 900000},
          {900000, nullptr, 900001},
          {900000, "5", 5},
          {900000, nullptr, 900002}}},
        // Nothing lies above the bound: the seed repeats rather than the generator staying unseeded.
        {"the last seed at the bound", RngKind::Rng1Mt19937, Bound, {{2147483647u, nullptr, Bound}}},
        {"RNG #3's last seed at its bound", RngKind::Rng3Ran3, 999999, {{99999900, nullptr, 999999}}},
        // Past the bound the readings fold as the clock's own do: reading 1,000,000 gives 2.
        {"RNG #3 across its bound, the clock standing still",
         RngKind::Rng3Ran3,
         0,
         {{99999800, nullptr, 999998},
          {99999800, nullptr, 999999},
          {99999800, nullptr, 2},
          {99999800, nullptr, 3}}},
        // The counter starts again at 0 after 2^32 milliseconds: the seeds go on from the last reading.
        {"a clock that wraps within a run",
         RngKind::Rng1Mt19937,
         0,
         {{4294967290u, nullptr, 2147483644}, {5, nullptr, 2147483645}, {10, nullptr, 2147483646}}},
        {"RNG #3 with a clock that wraps within a run",
         RngKind::Rng3Ran3,
         0,
         {{4294967290u, nullptr, 949716}, {5, nullptr, 949717}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TestGame t;
        GameSettings& settings = t.Game.State.Settings;
        settings.RngChoice = c.Kind;
        settings.LastSeed = c.LastSeed;
        for (const Step& step : c.Steps) {
            t.Recorder.NowMilliseconds = step.Milliseconds;
            settings.UserSeedOn = step.Typed != nullptr;
            if (step.Typed)
                t.Recorder.Answer(0, false, step.Typed);
            EXPECT_EQ(SeedRNG(t.Game), step.Seed) << "at " << step.Milliseconds;
        }
    }
}

// New games started faster than the clock ticks (a script in Hyper-Drive) never get a seed of an
// earlier game, whether the clock stands still or creeps, nor past the bound.
TEST(SeedRng, ClockSeedingsOfARunNeverRepeatAndStayWithinTheBound) {
    struct Case {
        const char* Name;
        RngKind Kind;
        uint32_t StartMilliseconds;
        uint32_t MillisecondsPerThreeSeedings;
    };
    const Case cases[] = {
        {"a clock that stands still", RngKind::Rng1Mt19937, 5458299, 0},
        {"a clock slower than the games", RngKind::Rng1Mt19937, 5458299, 1},
        {"RNG #3 counting hundredths", RngKind::Rng3Ran3, 5458299, 1},
        {"RNG #3 near its bound", RngKind::Rng3Ran3, 99999000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TestGame t;
        GameSettings& settings = t.Game.State.Settings;
        settings.RngChoice = c.Kind;
        t.Recorder.NowMilliseconds = c.StartMilliseconds;
        std::set<int32_t> seeds;
        constexpr int Seedings = 3000;
        for (int i = 0; i < Seedings; ++i) {
            if (i % 3 == 0)
                t.Recorder.NowMilliseconds += c.MillisecondsPerThreeSeedings;
            const std::optional<int32_t> seed = SeedRNG(t.Game);
            ASSERT_TRUE(seed);
            EXPECT_GE(*seed, 1);
            EXPECT_LE(*seed, SeedBound(c.Kind));
            EXPECT_TRUE(seeds.insert(*seed).second) << "seeding " << i << " repeats " << *seed;
        }
        EXPECT_EQ(seeds.size(), static_cast<size_t>(Seedings));
    }
}

// A seed the player types, or a script's number, is used as typed, also below the run's clock
// seeds; the clock then goes on past its own last seed.
TEST(SeedRng, TypedAndCallerSeedsAreUsedAsGiven) {
    TestGame t;
    GameSettings& settings = t.Game.State.Settings;
    t.Recorder.NowMilliseconds = 900000;
    EXPECT_EQ(SeedRNG(t.Game), 900000);
    EXPECT_EQ(SeedRNG(t.Game), 900001);
    settings.UserSeedOn = true;
    t.Recorder.Answer(0, false, "900000");
    EXPECT_EQ(SeedRNG(t.Game), 900000);
    t.Recorder.Answer(0, false, "5");
    EXPECT_EQ(SeedRNG(t.Game), 5);
    EXPECT_EQ(SeedRNGWith(t.Game, Money::Whole(900001)), 900001);
    EXPECT_EQ(SeedRNGWith(t.Game, Money::Whole(7)), 7);
    EXPECT_EQ(settings.LastSeed, 7);
    settings.UserSeedOn = false;
    EXPECT_EQ(SeedRNG(t.Game), 900002);
}

}  // namespace
}  // namespace rv
