#include <gtest/gtest.h>

#include "game/game_state.h"
#include "stats/bet_statistics.h"

namespace rv {
namespace {

constexpr int32_t P = 0;

// What TakePhantomRoom gives for tables whose largest phantom count or sum is `highest`, in any of
// the three tables.
TEST(PhantomRoom, TheRowsGiveRoomUpToTheCeiling) {
    struct Case {
        int64_t Highest;
        bool Roomy;
    };
    const Case cases[] = {{0, true},
                          {PhantomRoom::Ceiling, true},
                          {PhantomRoom::Ceiling + 1, false},
                          {Money::Max().Units(), false},
                          {Money::Min().Units(), true}};
    for (const Case& c : cases) {
        for (int32_t table = 0; table < 3; ++table) {
            for (const BetStatCategory category : {CountTotal, AmountTotal}) {
                StatsState stats;
                BetStatistics* tables[] = {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat};
                (*tables[table])[P][bet::LastBet][category] = Money::FromUnits(c.Highest);
                EXPECT_EQ(TakePhantomRoom(stats, 100), c.Roomy)
                    << c.Highest << " " << table << " " << category;
            }
        }
    }
}

TEST(PhantomRoom, TheActualRowsDoNotCount) {
    StatsState stats;
    stats.BetWonStat[1][bet::PassLine][AmountTotal] = Money::Max();
    EXPECT_TRUE(TakePhantomRoom(stats, 100));
}

TEST(PhantomRoom, BookingsUseTheRoomUp) {
    StatsState stats;
    ASSERT_TRUE(TakePhantomRoom(stats, PhantomRoom::Bookings - 2));
    EXPECT_TRUE(stats.Room.Take(1, stats.LastRoll.Generation()));
    stats.Room.Spend(1_m, -(35_m));
    // Used up: more than is left is not taken, and then nothing is left.
    EXPECT_FALSE(stats.Room.Take(1, stats.LastRoll.Generation()));
    // The rows are looked at again, and give the room anew.
    EXPECT_TRUE(TakePhantomRoom(stats, 1));
}

TEST(PhantomRoom, ALargeBookingEmptiesTheRoom) {
    const Money small = Money::FromUnits(PhantomRoom::SmallAmount);
    const Money large = Money::FromUnits(PhantomRoom::SmallAmount + 1);
    struct Case {
        Money Wager;
        Money Result;
        bool Kept;
    };
    const Case cases[] = {{small, small, true}, {small, -small, true}, {large, 1_m, false},
                          {1_m, large, false},  {1_m, -large, false},  {-large, 1_m, true}};
    for (const Case& c : cases) {
        StatsState stats;
        ASSERT_TRUE(TakePhantomRoom(stats, 1));
        stats.Room.Spend(c.Wager, c.Result);
        EXPECT_EQ(stats.Room.Take(1, stats.LastRoll.Generation()), c.Kept)
            << c.Wager.Units() << " " << c.Result.Units();
    }
}

// A phantom booking made otherwise than from the room spends it; an actual one does not.
TEST(PhantomRoom, RecordingSpendsThePhantomRoomOnly) {
    GameState state;
    StatsState& stats = state.Stats;
    ASSERT_TRUE(TakePhantomRoom(stats, PhantomRoom::Bookings - 1));
    RecordBetResult(stats, state, WagerKind::Actual, bet::Field, 5_m, 5_m);
    EXPECT_TRUE(stats.Room.Take(1, stats.LastRoll.Generation()));
    ASSERT_TRUE(TakePhantomRoom(stats, PhantomRoom::Bookings - 1));
    RecordBetResult(stats, state, WagerKind::Phantom, bet::Field, 1_m, 1_m);
    EXPECT_FALSE(stats.Room.Take(1, stats.LastRoll.Generation()));
}

// Tables named anew, by a copy or a write other than booking, give no room until they are looked at;
// tables found too full are not looked at again until then.
TEST(PhantomRoom, NewTablesAreLookedAtAgain) {
    StatsState stats;
    ASSERT_TRUE(TakePhantomRoom(stats, 1));
    StatsState copy = stats;
    EXPECT_FALSE(copy.Room.Take(1, copy.LastRoll.Generation()));
    copy.BetLostStat[P][bet::FirstHop][CountTotal] = Money::Max();
    copy.LastRoll.MarkAllWritten();
    EXPECT_FALSE(TakePhantomRoom(copy, 1));
    EXPECT_TRUE(copy.Room.FoundFull(copy.LastRoll.Generation()));
    copy.BetLostStat[P][bet::FirstHop][CountTotal] = Money();
    EXPECT_FALSE(TakePhantomRoom(copy, 1));
    copy.LastRoll.MarkAllWritten();
    EXPECT_TRUE(TakePhantomRoom(copy, 1));
}

}  // namespace
}  // namespace rv
