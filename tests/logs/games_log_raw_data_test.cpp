/*
 * Exercises the raw data view of a Games Log: reading a page of rows, moving the top game by
 * scroll steps or drags, and searching for a typed number. The file cases build games with
 * NumberedGames, write them to the log in the fixture's own folder, and call the readers on that
 * path, so each expectation follows from the game numbers. The scroll cases are pure arithmetic
 * and touch no file.
 */
#include "logs/games_log_raw_data.h"

#include <gtest/gtest.h>

#include "games_log_test_support.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::GameWith;
using testing::WriteGamesLog;

// Game k has the value k in figure 0; every third game is lost, the others won.
std::vector<GameResult> NumberedGames(int count) {
    std::vector<GameResult> games;
    for (int k = 1; k <= count; ++k)
        games.push_back(GameWith(0, Money::FromUnits(k * Money::Scale), k % 3 == 0 ? -1_m : 1_m));
    return games;
}

// The three flags stand for won, broke-even and lost, in that order. On NumberedGames this drops
// 3, 6, 9 and so on.
GamesLogFilter WithoutLost() {
    GamesLogFilter filter;
    filter.Include = {true, true, false};
    return filter;
}

std::vector<int64_t> GameNumbers(const std::vector<RawDataRow>& rows) {
    std::vector<int64_t> numbers;
    for (const RawDataRow& row : rows)
        numbers.push_back(row.Game);
    return numbers;
}

struct GamesRawData : ::testing::Test {
    // Must stay declared before Log, whose initializer uses it.
    testing::TempFolder Folder{"games-raw-data"};
    std::filesystem::path Log = Folder / "test.glg";
};

TEST_F(GamesRawData, RowsSkipExcludedGamesAndEndWithTheFile) {
    WriteGamesLog(Log, NumberedGames(40));
    // A page holds 16 included games. Excluded ones take up no row, so filling this page reads as
    // far as game 23.
    EXPECT_EQ(GameNumbers(ReadRawDataRows(Log, 1, 0, WithoutLost())),
              (std::vector<int64_t>{1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23}));
    // Game 30 is itself lost, so the first row is 31, and the file ends after seven rows.
    EXPECT_EQ(GameNumbers(ReadRawDataRows(Log, 30, 0, WithoutLost())),
              (std::vector<int64_t>{31, 32, 34, 35, 37, 38, 40}));
    const std::vector<RawDataRow> rows = ReadRawDataRows(Log, 38, 8, GamesLogFilter{});
    EXPECT_EQ(rows, (std::vector<RawDataRow>{{38, 1_m}, {39, -1_m}, {40, 1_m}}));
    EXPECT_THROW(ReadRawDataRows(Log, 1, 32, GamesLogFilter{}), TrappedError);
    EXPECT_TRUE(ReadRawDataRows(Folder / "missing.glg", 1, 0, GamesLogFilter{}).empty());
}

TEST(GamesRawDataScroll, StepsMoveByExactlyOneOrFifteenGamesOnAFixedScale) {
    // Positions run from 1 to 30000 whatever the number of games; arguments of a step are the top
    // game, the new position and the previous one.
    EXPECT_EQ(RawDataScrollPosition(1, 1000), 1);
    EXPECT_EQ(RawDataTopAfterStep(1, 2, 1, 1000), 2);
    // With 1000 games, neighbours lie about 30 positions apart, so a step is told by the
    // difference of positions, not by the scale.
    EXPECT_EQ(RawDataScrollPosition(2, 1000), 30);
    EXPECT_EQ(RawDataTopAfterStep(2, 45, 30, 1000), 17);
    EXPECT_EQ(RawDataTopAfterStep(17, 44, 45, 1000), 16);
    EXPECT_EQ(RawDataTopAfterStep(17, 30, 45, 1000), 2);
    // A drag ends with a position the steps do not explain: the top game stays where the drag put it.
    EXPECT_EQ(RawDataTopAfterStep(500, 15000, 30, 1000), 500);
    EXPECT_EQ(RawDataTopWhileDragging(15000, 1000), 500);
    EXPECT_EQ(RawDataTopWhileDragging(1, 1000), 1);
    EXPECT_EQ(RawDataTopWhileDragging(30000, 1000), 1000);
    EXPECT_EQ(RawDataScrollPosition(1000, 1000), 30000);
    // One game: the position stays 1 and every step keeps game 1 on top.
    EXPECT_EQ(RawDataScrollPosition(1, 1), 1);
    EXPECT_EQ(RawDataTopAfterStep(1, 2, 1, 1), 1);
    // Position 0 would lead to game 0; the top is held at 1.
    EXPECT_EQ(RawDataTopAfterStep(1, 0, 1, 1), 1);
    // Two million games still step one game at a time.
    EXPECT_EQ(RawDataTopAfterStep(1234567, 18519, 18518, 2000000), 1234568);
}

TEST_F(GamesRawData, FindWrapsComparesTheTopGameLastAndPassesOverExcludedGames) {
    WriteGamesLog(Log, NumberedGames(40));
    const GamesLogFilter filter = WithoutLost();
    // The search begins beside Top and wraps round: forward from 20 it tries 21 to 40, then 1 to
    // 5.
    struct FindCase {
        const char* Name;
        int64_t Top;
        int Direction;
        const char* Text;
        std::optional<int64_t> Expected;
    } const cases[] = {
        {"forward", 1, 1, "13", 13},
        {"forward wraps to the start", 20, 1, "5", 5},
        {"backward from game 1 starts with the last", 1, -1, "40", 40},
        {"backward", 30, -1, "25", 25},
        {"the top game itself is compared last", 13, 1, "13", 13},
        {"an excluded game is not found", 1, 1, "12", std::nullopt},
        {"no such value", 1, 1, "99", std::nullopt},
        {"the leading number stops at the comma", 5, 1, "1,000", 1},
        {"no number reads as 0", 1, 1, "abc", std::nullopt},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(FindGamesLogValue(Log, 0, filter, c.Top, c.Direction, c.Text), c.Expected) << c.Name;
}

TEST_F(GamesRawData, FindReadsTheTypedNumberAsTheValueIsWritten) {
    WriteGamesLog(Log, {GameWith(3, 7_m), GameWith(3, 12.5_m), GameWith(3, -0.25_m)});
    EXPECT_EQ(FindGamesLogValue(Log, 3, {}, 1, 1, "12.50"), 2);
    EXPECT_EQ(FindGamesLogValue(Log, 3, {}, 1, 1, "-.25"), 3);
    // Backward from game 1 the order is 3, 2, 1, so the match is the last game compared.
    EXPECT_EQ(FindGamesLogValue(Log, 3, {}, 1, -1, "7"), 1);
    // This replaces the three games with an empty log, where even 0 finds nothing.
    WriteGamesLog(Log, {});
    EXPECT_EQ(FindGamesLogValue(Log, 3, {}, 1, 1, "0"), std::nullopt);
}

}  // namespace
}  // namespace rv
