/*
 * Checks that a saved game holding impossible figures is refused, and that the counters stop at
 * the largest int32_t instead of overflowing. The first test plays one real game, damages a fresh
 * copy of it for each case, writes the copy with the program's own writer and parses the bytes
 * again. The second test puts counters at or near the limit by hand and then counts once more on
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "commands/game_file_format.h"
#include "commands/roll_dice.h"
#include "dice/point_logic.h"
#include "dice/seed_rng.h"
#include "settle/bet_statistics.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::TestGame;

// A game of 700 rolls through Hyper-Drive: two graphs, every counter moved.
GameState PlayedGame() {
    TestGame t;
    // The generator is chosen before seeding because SeedGenerator is given the settings. The
    // check on 700 catches a run that stops early, which would spoil the figures the cases below
    // rely on.
    t.Game.State.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(t.Game.State.Dice, t.Game.State.Settings, 4321);
    t.Game.State.AutoPlay.AutoRollsLeft = 700;
    CommandHyperDriveActive(t.Game);
    EXPECT_EQ(t.Game.State.Counters.RollCount[0], 700);
    return t.Game.State;
}

// Writes and parses in memory, on top of a default state, so a case sees only the parser's
// verdict.
ParsedGameFile::Outcome Reopened(const GameState& state) {
    return ParseGameFile(GameFileBytes(state, {}), GameState()).Result;
}

// Amounts and counts no play reaches, written by the game file's writer into a played game: the
// file is refused before any window works with them.
TEST(GameFileReach, AmountsAndCountsNoPlayReachesAreRefused) {
    const GameState played = PlayedGame();
    // The untouched game has to read, or the refusals below would prove nothing.
    ASSERT_EQ(Reopened(played), ParsedGameFile::Outcome::Read);
    const int32_t rolls = played.Counters.RollCount[0];
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    // The [&] cases hold rolls by reference, so they must run before this function returns. With
    // 700 rolls, rolls + 1 is 701, just past what is possible, while Largest tries the far end. A
    // gap slot is the event plus 91 times the gap, so 7 + 91 * 3 is a gap of 3 for a total of 7.
    const std::vector<std::pair<std::string, std::function<void(GameState&)>>> cases = {
        {"graph points at the largest amount",
         [](GameState& s) { s.Bankroll.BankrollPoint.fill(Money::Max()); }},
        {"a point above the highest bankroll",
         [](GameState& s) { s.Bankroll.BankrollPoint[1] = s.Bankroll.HighBankroll + 1_m; }},
        {"a point of the previous graph below the lowest",
         [](GameState& s) { s.Bankroll.BankrollPoint[700] = s.Bankroll.LowBankroll - 1_m; }},
        {"highest below lowest",
         [](GameState& s) { std::swap(s.Bankroll.HighBankroll, s.Bankroll.LowBankroll); }},
        {"a bankroll sum no rolls make", [](GameState& s) { s.Bankroll.BankrollSum = Money::Max().Units(); }},
        {"a graph starting after the last roll",
         [&](GameState& s) { s.Bankroll.BankrollPoint[0] = Money::Whole(rolls + 1); }},
        {"roll count beyond the limit", [](GameState& s) { s.Counters.RollCount[0] = RollLimit + 1; }},
        {"roll count below 0", [](GameState& s) { s.Counters.RollCount[0] = -1; }},
        {"a total counted more often than the rolls",
         [&](GameState& s) { s.Counters.RollCount[7] = rolls + 1; }},
        {"a total at the largest count", [](GameState& s) { s.Counters.RollCount[7] = Largest; }},
        {"rolls since beyond the rolls", [&](GameState& s) { SetRollsSince(s.Counters, 90, rolls + 1); }},
        {"negative rolls since", [](GameState& s) { SetRollsSince(s.Counters, 12, -3); }},
        {"an Auto-Bet count beyond the rolls",
         [](GameState& s) { SetAutoBetRollCount(s.Counters, 5, Largest); }},
        {"a gap counted more often than its total",
         [](GameState& s) { s.Counters.RollGapCount[7 + 91 * 3] = s.Counters.RollCount[7] + 1; }},
        {"a long-gap sum beyond the rolls", [](GameState& s) { s.Counters.RollGapCount[12] = Largest; }},
        {"hands beyond the rolls", [](GameState& s) { s.Counters.ShooterCounter[HandsCompleted] = Largest; }},
        {"negative passes", [](GameState& s) { s.Counters.ShooterCounter[Passes] = -1; }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        GameState damaged = played;
        damage(damaged);
        EXPECT_EQ(Reopened(damaged), ParsedGameFile::Outcome::Damaged);
    }
}

// The counters a roll moves hold at the top of their range instead of turning negative, so no
// count can wrap whatever a game holds.
TEST(GameFileReach, CountersHoldAtTheTopOfTheirRange) {
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    RollCounters counters;
    counters.RollCount[0] = counters.RollCount[7] = counters.AutoBetRollCount[7] = Largest;
    counters.ShooterCounter[ShooterRolls] = counters.ShooterCounter[ComeOutRolls] = Largest;
    counters.RollGapCount[7 + RollEventCount * 1] = Largest;
    // The 7 thrown after 300 other rolls adds 301 to this sum. Largest - 5 + 301 is past the
    // limit, so the sum has to stop at Largest.
    counters.RollGapCount[7] = Largest - 5;
    SetRollsSince(counters, 7, 300);
    CountRoll(counters, 3, 4, 0);
    EXPECT_EQ(counters.RollCount[0], Largest);
    EXPECT_EQ(RollCountOf(counters, 7), Largest);
    EXPECT_EQ(AutoBetRollCountOf(counters, 7), Largest);
    EXPECT_EQ(counters.ShooterCounter[ShooterRolls], Largest);
    EXPECT_EQ(counters.ShooterCounter[ComeOutRolls], Largest);
    EXPECT_EQ(counters.GapCount(7, 0), Largest);  // the long gap's 301 rolls added
    // With 0 rolls since the last 7, the next one closes a gap of 1 and lands on the slot filled
    // above.
    SetRollsSince(counters, 7, 0);
    CountRoll(counters, 3, 4, 0);
    EXPECT_EQ(counters.GapCount(7, 1), Largest);

    std::array<int32_t, ShooterCounterSlots> shooter{};
    shooter.fill(Largest);
    // Starting 2 short shows that the slot is moved and then held, not merely left alone.
    shooter[RollsOfCompletedHands] = Largest - 2;
    CountShooterPass(shooter, 6);
    CountShooterMiss(shooter, 6);
    CountShooterBarredMiss(shooter);
    for (int32_t slot : {Passes, PointPasses, Misses, SevenOuts, HandsCompleted, ComeOutMisses,
                         RollsOfCompletedHands, PassesOfCompletedHands})
        EXPECT_EQ(shooter[static_cast<size_t>(slot)], Largest) << slot;

    StatsState stats;
    StatsBookkeeping bookkeeping;
    // A streak is signed, and its lower limit is -Largest, one above the lowest int32_t.
    stats.BetTrend[1][4] = Largest;
    UpdateBetTrend<true>(stats, bookkeeping, 4, 1_m);
    EXPECT_EQ(stats.BetTrend[1][4], Largest);
    stats.BetTrend[1][4] = -Largest;
    UpdateBetTrend<true>(stats, bookkeeping, 4, -1_m);
    EXPECT_EQ(stats.BetTrend[1][4], -Largest);
}

}  // namespace
}  // namespace rv
