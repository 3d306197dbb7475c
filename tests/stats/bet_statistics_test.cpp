#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/trapped_error.h"
#include "settle/bet_statistics.h"
#include "support/random_draws.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

constexpr auto Phantom = WagerKind::Phantom;
constexpr auto Actual = WagerKind::Actual;
constexpr int32_t P = 0;
constexpr int32_t A = 1;

class BetStatisticsTest : public ::testing::Test {
protected:
    GameState state;
    StatsState& stats = state.Stats;
    StatsBookkeeping books;
    void Record(WagerKind kind, int32_t bet, Money wager, Money result) {
        RecordBetResult(stats, books, state, kind, bet, wager, result);
    }
    Money Decided(int32_t kind, int32_t bet, BetStatCategory category) const {
        return stats.BetDecidedStat[kind][bet][category];
    }
};

// The bets whose rows of the kind a roll has listed, won rows first.
std::vector<int32_t> ListedRows(const StatsBookkeeping& books, int32_t kind) {
    std::vector<int32_t> listed;
    for (const auto written : {LastRollRows::WonRows, LastRollRows::LostRows, LastRollRows::Trend}) {
        books.LastRoll.ForEachBet(written, kind, [&](int32_t bet) { listed.push_back(bet); });
        listed.push_back(-1);
    }
    return listed;
}

TEST_F(BetStatisticsTest, ZeroResultRecordsNothing) {
    Record(Actual, 43, 10_m, Money());
    EXPECT_EQ(stats, StatsState{});
}

TEST_F(BetStatisticsTest, BooksEveryCategory) {
    Record(Actual, 49, 5_m, 5_m);
    Record(Actual, 49, 10_m, -(10_m));
    Record(Actual, 49, 2_m, 4_m);
    const auto& decided = stats.BetDecidedStat[A][49];
    EXPECT_EQ(decided[CountTotal], 3_m);
    EXPECT_EQ(decided[AmountTotal], 17_m);
    EXPECT_EQ(decided[AmountHigh], 10_m);
    EXPECT_EQ(decided[AmountLow], 2_m);
    EXPECT_EQ(decided[AmountLast], 2_m);
    EXPECT_EQ(decided[CountLastRoll], 1_m);
    EXPECT_EQ(decided[AmountLastRoll], 2_m);
    const auto& won = stats.BetWonStat[A][49];
    EXPECT_EQ(won[CountTotal], 2_m);
    EXPECT_EQ(won[AmountTotal], 9_m);
    EXPECT_EQ(won[AmountHigh], 5_m);
    EXPECT_EQ(won[AmountLow], 4_m);
    const auto& lost = stats.BetLostStat[A][49];
    EXPECT_EQ(lost[CountTotal], 1_m);
    EXPECT_EQ(lost[AmountTotal], 10_m);
    EXPECT_EQ(decided[CountTotal], won[CountTotal] + lost[CountTotal]);
}

TEST_F(BetStatisticsTest, UpFrontVigIsBookedWithTheWager) {
    state.Bets.LayVigHeld[0] = 1_m;
    state.Bets.BuyVigHeld[2] = 2_m;
    Record(Actual, 1, 40_m, 19_m);
    Record(Phantom, 1, 1_m, 0.475_m);
    Record(Actual, 39, 30_m, 34_m);
    Record(Phantom, 39, 1_m, 1.15_m);
    EXPECT_EQ(Decided(A, 1, AmountTotal), 41_m);
    EXPECT_EQ(Decided(P, 1, AmountTotal), 1.025_m);
    EXPECT_EQ(Decided(A, 39, AmountTotal), 32_m);
    EXPECT_EQ(Decided(P, 39, AmountTotal), 1.05_m);

    GameState winOnly;
    StatsBookkeeping winOnlyBooks;
    winOnly.Settings.LayVigAllBetsOn = false;
    winOnly.Bets.LayVigHeld[0] = 1_m;
    RecordBetResult(winOnly.Stats, winOnlyBooks, winOnly, Actual, 1, 40_m, 19_m);
    RecordBetResult(winOnly.Stats, winOnlyBooks, winOnly, Phantom, 1, 1_m, 0.475_m);
    EXPECT_EQ(winOnly.Stats.BetDecidedStat[A][1][AmountTotal], 40_m);
    EXPECT_EQ(winOnly.Stats.BetDecidedStat[P][1][AmountTotal], 1_m);
}

TEST_F(BetStatisticsTest, PhantomComeAndDontComeNeedTheirMarker) {
    Record(Phantom, 7, 1_m, -(1_m));
    Record(Phantom, 19, 1_m, 1_m);
    Record(Actual, 19, 10_m, 10_m);
    EXPECT_EQ(Decided(P, 7, CountTotal), Money());
    EXPECT_EQ(Decided(P, 19, CountTotal), Money());
    EXPECT_EQ(Decided(A, 19, CountTotal), 1_m);
    state.Settings.PutBetsOn = true;
    Record(Phantom, 19, 1_m, 1_m);
    Record(Phantom, 7, 1_m, -(1_m));
    EXPECT_EQ(Decided(P, 19, CountTotal), 1_m);
    EXPECT_EQ(Decided(P, 7, CountTotal), Money());
    // A 4 rolled with the point on: the phantom bets move to the 4.
    UpdatePhantomMarkers(stats, books, 4, 6);
    Record(Phantom, 7, 1_m, -(1_m));
    EXPECT_EQ(Decided(P, 7, CountTotal), 1_m);
}

TEST_F(BetStatisticsTest, PhantomMarkers) {
    UpdatePhantomMarkers(stats, books, 4, 6);
    for (int32_t bet : {7, 13, 19, 25})
        EXPECT_EQ(Decided(P, bet, PhantomMarker), 1_m) << bet;
    UpdatePhantomMarkers(stats, books, 9, 6);
    UpdatePhantomMarkers(stats, books, 11, 6);
    EXPECT_EQ(Decided(P, 11, PhantomMarker), 1_m);
    // A 4 on the come-out decides the phantom bets on the 4 and sets none.
    UpdatePhantomMarkers(stats, books, 4, 0);
    for (int32_t bet : {7, 13, 19, 25})
        EXPECT_EQ(Decided(P, bet, PhantomMarker), Money()) << bet;
    EXPECT_EQ(Decided(P, 29, PhantomMarker), 1_m);
    UpdatePhantomMarkers(stats, books, 7, 6);
    for (int32_t bet = 1; bet <= 83; ++bet)
        EXPECT_EQ(Decided(P, bet, PhantomMarker), Money()) << bet;
}

// The markers as bits follow the rows through every kind of roll, and are figured afresh from the
// rows for tables written other than by booking.
TEST_F(BetStatisticsTest, MarkerBitsFollowTheRows) {
    const auto bits = [&] { return books.Markers.Of(stats, books.LastRoll.Generation()); };
    EXPECT_EQ(bits(), 0u);
    const std::array<std::array<int32_t, 2>, 7> rolls{
        {{4, 6}, {9, 6}, {11, 6}, {4, 0}, {10, 4}, {7, 6}, {5, 8}}};
    for (const auto& [total, point] : rolls) {
        UpdatePhantomMarkers(stats, books, total, point);
        EXPECT_EQ(bits(), PhantomMarkerBits::FromRows(stats)) << total << " " << point;
    }
    EXPECT_EQ(bits(), uint64_t{1} << 8 | uint64_t{1} << 14 | uint64_t{1} << 20 | uint64_t{1} << 26);
    stats.BetDecidedStat[P][30][PhantomMarker] = 1_m;
    books.LastRoll.MarkAllWritten();
    EXPECT_EQ(bits(), PhantomMarkerBits::FromRows(stats));
    EXPECT_NE(bits() & uint64_t{1} << 30, 0u);
}

TEST_F(BetStatisticsTest, Streaks) {
    const std::vector<std::pair<Money, int32_t>> steps = {{5_m, 1},     {5_m, 2},      {-(5_m), -1},
                                                          {-(5_m), -2}, {Money(), -2}, {7_m, 1}};
    for (const auto& [net, trend] : steps) {
        UpdateBetTrend(stats, books, 43, net);
        EXPECT_EQ(stats.BetTrend[1][43], trend);
    }
    BeginRollStatistics(stats, books);
    EXPECT_EQ(stats.BetTrend[0][43], 1);
}

TEST_F(BetStatisticsTest, LastRollColumnsLastOneRoll) {
    Record(Actual, 43, 10_m, 10_m);
    Record(Phantom, 50, 1_m, -(1_m));
    BeginRollStatistics(stats, books);
    Record(Actual, 44, 10_m, 20_m);
    EXPECT_EQ(stats.BetWonStat[A][43][CountLastRoll], Money());
    EXPECT_EQ(stats.BetWonStat[A][43][CountTotal], 1_m);
    EXPECT_EQ(stats.BetLostStat[P][50][AmountLastRoll], Money());
    EXPECT_EQ(stats.BetWonStat[A][44][CountLastRoll], 1_m);
    BeginRollStatistics(stats, books);
    EXPECT_EQ(stats.BetWonStat[A][44][AmountLastRoll], Money());
}

// A row named by its parts is the row its entry names, for every kind of row, kind and bet.
TEST(LastRollRowsTest, AnEntryGivenByItsPartsNamesTheRowItsNumberNames) {
    for (const auto written : {LastRollRows::WonRows, LastRollRows::LostRows, LastRollRows::Trend}) {
        for (int32_t kind : {P, A}) {
            for (int32_t bet = 0; bet < StatBetRows; ++bet) {
                StatsBookkeeping byParts;
                StatsBookkeeping byNumber;
                byParts.LastRoll.Add(written, kind, bet);
                byNumber.LastRoll.Add(LastRollRows::Entry(written, kind, bet));
                ASSERT_EQ(ListedRows(byParts, kind), ListedRows(byNumber, kind)) << bet;
                ASSERT_EQ(ListedRows(byParts, 1 - kind), ListedRows(byNumber, 1 - kind)) << bet;
            }
        }
    }
}

// How a settlement books a bet's actual net and streak, and lists the rows it writes.
using ActualSettlement = void (*)(StatsState& stats, StatsBookkeeping& books, int32_t bet, Money net);

// Rolls of settlements (a phantom booking, then the actual net and streak as `settle` books them),
// from a few bets to nearly every bet, against the same rolls with every row cleared before each.
void ExpectListedRowsClearAsEveryRowWould(ActualSettlement settle) {
    StatsState stats;
    StatsState everyRow;
    StatsBookkeeping statsBooks;
    StatsBookkeeping everyRowBooks;
    uint32_t draw = 12345;
    const auto next = [&draw](uint32_t range) {
        draw = draw * 1664525u + 1013904223u;
        return (draw >> 8) % range;
    };
    for (int32_t roll = 0; roll < 200; ++roll) {
        const int32_t settled = static_cast<int32_t>(next(roll % 2 == 0 ? 20 : 84));
        for (int32_t i = 0; i < settled; ++i) {
            const auto bet = static_cast<int32_t>(1 + next(83));
            const Money net = Money::FromUnits((static_cast<int64_t>(next(5)) - 2) * Money::Scale);
            const bool phantom = next(2) == 0;
            for (auto [target, books] :
                 {std::pair{&stats, &statsBooks}, std::pair{&everyRow, &everyRowBooks}}) {
                if (phantom)
                    BookBetResult(*target, *books, Phantom, bet, 1_m, 1_m);
                settle(*target, *books, bet, net);
            }
        }
        everyRowBooks.LastRoll.MarkAllWritten();
        BeginRollStatistics(stats, statsBooks);
        BeginRollStatistics(everyRow, everyRowBooks);
        ASSERT_EQ(stats, everyRow) << roll;
    }
}

TEST_F(BetStatisticsTest, ListedRowsClearAsEveryRowWould) {
    constexpr std::array<ActualSettlement, 3> Settlements = {
        // As SettleBet books: an actual booking when the net is not 0, then the streak.
        [](StatsState& stats, StatsBookkeeping& books, int32_t bet, Money net) {
            if (!net.IsZero())
                BookBetResult(stats, books, Actual, bet, 5_m, net);
            UpdateBetTrend(stats, books, bet, net);
        },
        // As a settlement of a bet with money books: the streak entry listed once for both.
        [](StatsState& stats, StatsBookkeeping& books, int32_t bet, Money net) {
            books.LastRoll.Add(LastRollRows::Trend, A, bet);
            if (!net.IsZero())
                BookActualResult<false, true>(stats, books, bet, 5_m, net);
            UpdateBetTrend<true>(stats, books, bet, net);
        },
        // A push of a bet with money: the streak entry is listed, and nothing is written.
        [](StatsState&, StatsBookkeeping& books, int32_t bet, Money) {
            books.LastRoll.Add(LastRollRows::Trend, A, bet);
        },
    };
    for (size_t settlement = 0; settlement < Settlements.size(); ++settlement) {
        SCOPED_TRACE("settlement " + std::to_string(settlement));
        ExpectListedRowsClearAsEveryRowWould(Settlements[settlement]);
    }
}

TEST_F(BetStatisticsTest, LastRollColumnsReadFromAFileAreClearedWhole) {
    // Tables that did not come from recording (a game file) are cleared whole the first time.
    stats.BetWonStat[A][60][CountLastRoll] = 1_m;
    stats.BetLostStat[P][83][AmountLastRoll] = 5_m;
    BeginRollStatistics(stats, books);
    EXPECT_EQ(stats.BetWonStat[A][60][CountLastRoll], Money());
    EXPECT_EQ(stats.BetLostStat[P][83][AmountLastRoll], Money());
}

TEST_F(BetStatisticsTest, SumBetStatisticsFillsTheActualTotalRow) {
    Record(Actual, 31, 10_m, 18_m);
    Record(Actual, 43, 5_m, -(5_m));
    Record(Phantom, 43, 1_m, 1_m);
    SumBetStatistics(stats, 1, 83, true);
    EXPECT_EQ(stats.BetDecidedStat[A][0][CountTotal], 2_m);
    EXPECT_EQ(stats.BetDecidedStat[A][0][AmountTotal], 15_m);
    EXPECT_EQ(stats.BetWonStat[A][0][AmountTotal], 18_m);
    EXPECT_EQ(stats.BetLostStat[A][0][AmountTotal], 5_m);
    EXPECT_EQ(stats.BetDecidedStat[P][0][CountTotal], Money());
    const StatsState once = stats;
    SumBetStatistics(stats, 1, 83, true);
    EXPECT_EQ(stats, once);
    SumBetStatistics(stats, 1, 83, false);
    EXPECT_EQ(stats.BetDecidedStat[A][0][AmountTotal], 30_m);
    SumBetStatistics(stats, 5, 3, true);
    EXPECT_EQ(stats.BetDecidedStat[A][0][AmountTotal], Money());
}

// The tables are named afresh when they are written other than by booking, so that what a settlement
// plan knows of the rows is not taken for other tables.
TEST_F(BetStatisticsTest, TablesAreNamedAfreshWhenNotBooked) {
    const uint64_t first = books.LastRoll.Generation();
    Record(Phantom, 49, 1_m, 1_m);
    BeginRollStatistics(stats, books);
    EXPECT_EQ(books.LastRoll.Generation(), first);
    books.LastRoll.MarkAllWritten();
    EXPECT_NE(books.LastRoll.Generation(), first);
}

// A result booked in one roll keeps its last-roll columns only until the next roll begins.
TEST_F(BetStatisticsTest, TheTrendOfABetIsCarriedIntoTheNextRoll) {
    BeginRollStatistics(stats, books);
    UpdateBetTrend(stats, books, 31, 5_m);
    UpdateBetTrend(stats, books, 31, 5_m);
    EXPECT_EQ(stats.BetTrend[0][31], 0);
    BeginRollStatistics(stats, books);
    EXPECT_EQ(stats.BetTrend[0][31], 2);
}

// The bet's actual rows filled at random from `amount`, now and then with a count or sum at the edge
// of the range.
template <typename Amount>
void FillActualRows(StatsState& stats, int32_t bet, testing::RandomDraws& draws, Amount amount) {
    for (BetStatistics* table : {&stats.BetDecidedStat, &stats.BetWonStat, &stats.BetLostStat}) {
        auto& row = (*table)[A][bet];
        for (int32_t category = CountTotal; category < StatCategories; ++category)
            row[category] = draws.OneIn(3) ? Money() : amount();
        if (draws.OneIn(4))
            row[draws.Pick({CountTotal, AmountTotal})] = Money::Max() - Money::FromUnits(draws.Between(0, 3));
    }
}

// The actual wager of a bet with money is booked by BookActualResult in place of BookBetResult: on rows
// of every fill, up to sums at the edge of the range, it must list the same rows, write the same
// figures, and trap at the same point with the same partial writes.
TEST(ActualResultBooking, IsBookBetResultOnRandomRows) {
    testing::RandomDraws draws(20261214);
    auto amount = [&] {
        if (draws.OneIn(10))
            return draws.Pick({Money::Max(), Money::Min(), Money::Max() - 1_m, Money(), -(5_m)});
        return Money::FromUnits(draws.Between(1, 5'000'000));
    };
    int32_t trapped = 0;
    for (int32_t trial = 0; trial < 20000; ++trial) {
        StatsState direct;
        const int32_t bet = draws.Between(1, bet::LastBet);
        FillActualRows(direct, bet, draws, amount);
        const Money wager = amount();
        Money result = amount();
        if (result.IsZero())
            result = 1_m;
        StatsState general = direct;
        StatsBookkeeping directBooks;
        StatsBookkeeping generalBooks;
        bool directTrapped = false;
        bool generalTrapped = false;
        try {
            BookActualResult(direct, directBooks, bet, wager, result);
        } catch (const TrappedError&) {
            directTrapped = true;
        }
        try {
            BookBetResult(general, generalBooks, Actual, bet, wager, result);
        } catch (const TrappedError&) {
            generalTrapped = true;
        }
        SCOPED_TRACE("trial " + std::to_string(trial));
        ASSERT_EQ(directTrapped, generalTrapped);
        ASSERT_EQ(direct, general);
        ASSERT_EQ(ListedRows(directBooks, A), ListedRows(generalBooks, A));
        ASSERT_EQ(ListedRows(directBooks, P), ListedRows(generalBooks, P));
        trapped += generalTrapped ? 1 : 0;
    }
    EXPECT_GT(trapped, 100);
}

// A wager and net booked again while the tables keep their name is booked by BookActualResult<true>,
// which does not compare the rows' extremes: after the first booking and any number of other
// bookings of the bet (some of which trap half-way), it must write what the general booking writes
// and trap at the same point with the same partial writes, on rows up to the edge of the range.
TEST(ActualResultBooking, CoveredBookingIsTheGeneralOneAfterTheSameFigures) {
    testing::RandomDraws draws(20261215);
    auto amount = [&] {
        if (draws.OneIn(10))
            return draws.Pick({Money::Max(), Money::Min(), Money::Max() - 1_m, Money(), -(5_m)});
        return Money::FromUnits(draws.Between(1, 5'000'000)) * (draws.OneIn(4) ? -1 : 1);
    };
    auto book = [](StatsState& stats, StatsBookkeeping& books, auto booking) {
        try {
            booking(stats, books);
        } catch (const TrappedError&) {
            return true;
        }
        return false;
    };
    int32_t compared = 0;
    int32_t trapped = 0;
    for (int32_t trial = 0; trial < 20000; ++trial) {
        StatsState general;
        StatsBookkeeping generalBooks;
        const int32_t bet = draws.Between(1, bet::LastBet);
        FillActualRows(general, bet, draws, amount);
        const Money wager = amount();
        Money result = amount();
        if (result.IsZero())
            result = 1_m;
        // The first booking must have been made whole for the rows to cover its figures.
        const auto actual = [&](StatsState& stats, StatsBookkeeping& books) {
            BookActualResult(stats, books, bet, wager, result);
        };
        if (book(general, generalBooks, actual))
            continue;
        for (int32_t other = draws.Between(0, 3); other > 0; --other) {
            Money otherResult = amount();
            if (otherResult.IsZero())
                otherResult = -(1_m);
            const Money otherWager = amount();
            book(general, generalBooks, [&](StatsState& stats, StatsBookkeeping& books) {
                BookBetResult(stats, books, Actual, bet, otherWager, otherResult);
            });
        }
        StatsState covered = general;
        StatsBookkeeping coveredBooks = generalBooks;
        const bool coveredTrapped =
            book(covered, coveredBooks, [&](StatsState& stats, StatsBookkeeping& books) {
                BookActualResult<true>(stats, books, bet, wager, result);
            });
        const bool generalTrapped = book(general, generalBooks, actual);
        SCOPED_TRACE("trial " + std::to_string(trial));
        ASSERT_EQ(coveredTrapped, generalTrapped);
        ASSERT_EQ(covered, general);
        ASSERT_EQ(ListedRows(coveredBooks, A), ListedRows(generalBooks, A));
        ++compared;
        trapped += generalTrapped ? 1 : 0;
    }
    EXPECT_GT(compared, 10000);
    EXPECT_GT(trapped, 100);
}

}  // namespace
}  // namespace rv
