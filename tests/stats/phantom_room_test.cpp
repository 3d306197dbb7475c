#include <gtest/gtest.h>

#include "settle/bet_statistics.h"
#include "vocab/game_state.h"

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
                StatsBookkeeping books;
                BetStatistics* tables[] = {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat};
                (*tables[table])[P][bet::LastBet][category] = Money::FromUnits(c.Highest);
                EXPECT_EQ(TakePhantomRoom(stats, books, 100), c.Roomy)
                    << c.Highest << " " << table << " " << category;
            }
        }
    }
}

TEST(PhantomRoom, TheActualRowsDoNotCount) {
    StatsState stats;
    StatsBookkeeping books;
    stats.BetWonStat[1][bet::PassLine][AmountTotal] = Money::Max();
    EXPECT_TRUE(TakePhantomRoom(stats, books, 100));
}

TEST(PhantomRoom, BookingsUseTheRoomUp) {
    StatsState stats;
    StatsBookkeeping books;
    ASSERT_TRUE(TakePhantomRoom(stats, books, PhantomRoom::Bookings - 2));
    EXPECT_TRUE(books.Room.Take(1, books.LastRoll.Generation()));
    books.Room.Spend(1_m, -(35_m));
    // Used up: more than is left is not taken, and then nothing is left.
    EXPECT_FALSE(books.Room.Take(1, books.LastRoll.Generation()));
    // The rows are looked at again, and give the room anew.
    EXPECT_TRUE(TakePhantomRoom(stats, books, 1));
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
        StatsBookkeeping books;
        ASSERT_TRUE(TakePhantomRoom(stats, books, 1));
        books.Room.Spend(c.Wager, c.Result);
        EXPECT_EQ(books.Room.Take(1, books.LastRoll.Generation()), c.Kept)
            << c.Wager.Units() << " " << c.Result.Units();
    }
}

// A phantom booking made otherwise than from the room spends it; an actual one does not.
TEST(PhantomRoom, RecordingSpendsThePhantomRoomOnly) {
    GameState state;
    StatsState& stats = state.Stats;
    StatsBookkeeping books;
    ASSERT_TRUE(TakePhantomRoom(stats, books, PhantomRoom::Bookings - 1));
    RecordBetResult(stats, books, state, WagerKind::Actual, bet::Field, 5_m, 5_m);
    EXPECT_TRUE(books.Room.Take(1, books.LastRoll.Generation()));
    ASSERT_TRUE(TakePhantomRoom(stats, books, PhantomRoom::Bookings - 1));
    RecordBetResult(stats, books, state, WagerKind::Phantom, bet::Field, 1_m, 1_m);
    EXPECT_FALSE(books.Room.Take(1, books.LastRoll.Generation()));
}

// Tables named anew, by a write other than booking, give no room until they are looked at; tables
// found too full are not looked at again until then.
TEST(PhantomRoom, NewTablesAreLookedAtAgain) {
    StatsState stats;
    StatsBookkeeping books;
    ASSERT_TRUE(TakePhantomRoom(stats, books, 1));
    stats.BetLostStat[P][bet::FirstHop][CountTotal] = Money::Max();
    books.LastRoll.MarkAllWritten();
    EXPECT_FALSE(books.Room.Take(1, books.LastRoll.Generation()));
    EXPECT_FALSE(TakePhantomRoom(stats, books, 1));
    EXPECT_TRUE(books.Room.FoundFull(books.LastRoll.Generation()));
    stats.BetLostStat[P][bet::FirstHop][CountTotal] = Money();
    EXPECT_FALSE(TakePhantomRoom(stats, books, 1));
    books.LastRoll.MarkAllWritten();
    EXPECT_TRUE(TakePhantomRoom(stats, books, 1));
}

}  // namespace
}  // namespace rv
