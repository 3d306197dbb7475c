/*
 * Checks the statistics of a Games Log from file to window text. Most cases write a small log
 * through StatisticsRun, let FigureGamesStatistics read it back, and compare both the raw figures
 * and the texts that GamesStatisticsLabels makes of them. The band boxes go in as typed and come
 * back completed, so they carry over from one run to the next on the same StatisticsRun. The cases
 * that need a whole game around them call UpdateGamesPlayed instead, to see the messages the
 * player gets and the counts kept in the session.
 */
#include "logs/games_log_statistics.h"

#include <gtest/gtest.h>

#include <fstream>

#include "games_log_test_support.h"
#include "logs/games_log_file.h"
#include "logs/games_log_text.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::GamesOfValues;
using testing::GameWith;
using testing::TempFolder;
using testing::WriteGamesLog;

// Figures a log of the games for the request, with empty band boxes unless given.
struct StatisticsRun {
    TempFolder Folder{"gl-stats"};
    // Read and rewritten by each Figure call: a second run starts from the texts the first one
    // completed unless the test sets them again.
    GamesBandBoxes Boxes;

    GamesStatistics Figure(const std::vector<GameResult>& games, GamesStatisticsRequest request = {}) {
        // The log is truncated and written anew, so a run never sees the games of an earlier one.
        WriteGamesLog(Folder / "log.glg", games);
        return FigureGamesStatistics(Folder / "log.glg", request, Boxes);
    }
    GamesStatisticsTexts Texts(const std::vector<GameResult>& games, GamesStatisticsRequest request = {}) {
        return GamesStatisticsLabels(Figure(games, request));
    }
};

TEST(GamesLogStatistics, ExactMedianWithoutSorting) {
    struct Case {
        std::vector<Money> Values;
        Money Median;
        // True only if the two middle values differ. For 1, 2, 2, 4 both are 2, so nothing is
        // averaged although the count is even.
        bool Averaged;
    };
    for (const Case& c : {
             Case{{1_m, 2_m, 3_m, 4_m}, 2.5_m, true},
             Case{{1_m, 2_m, 2_m, 4_m}, 2_m, false},
             Case{{1_m, 2_m, 3_m}, 2_m, false},
             Case{{3_m, 1_m, 2_m}, 2_m, false},
             // The first three share column 0; one refinement separates them.
             Case{{0_m, 0.0001_m, 0.0003_m, 1000_m}, 0.0002_m, true},
             // Many values close together in one column take several levels.
             Case{{-(5000000_m), 0.0007_m, 0.0002_m, 0.0005_m, 0.0001_m, 0.0003_m, 5000000_m},
                  0.0003_m,
                  false},
             Case{{7_m}, 7_m, false},
         }) {
        StatisticsRun run;
        // The seven close values sort to -5000000, 0.0001, 0.0002, 0.0003, 0.0005, 0.0007,
        // 5000000, so the fourth, 0.0003, is the median, however wide the range makes a column.
        const GamesStatistics f = run.Figure(GamesOfValues(c.Values));
        EXPECT_EQ(f.Median, c.Median) << PlainText(c.Median);
        // Asserted, not just expected, because the next line dereferences it.
        ASSERT_TRUE(f.MedianAveraged.has_value());
        EXPECT_EQ(*f.MedianAveraged, c.Averaged);
        // The asterisk tells the player that the median is an average of two values and need not
        // occur in the log.
        EXPECT_EQ(*GamesStatisticsLabels(f).MedianCaption, c.Averaged ? "   Median *" : "Median");
    }
}

TEST(GamesLogStatistics, MomentsOfThePopulation) {
    StatisticsRun run;
    // The squared deviations from 5 are 9, 1, 1, 1, 0, 0, 4 and 16. Their sum 32 is divided by 8,
    // not by 7, which gives the variance 4.
    const GamesStatistics f = run.Figure(GamesOfValues({2_m, 4_m, 4_m, 4_m, 5_m, 5_m, 7_m, 9_m}));
    EXPECT_EQ(f.Sum, 40_m);
    EXPECT_EQ(f.Mean, 5_m);
    EXPECT_EQ(f.Variance, 4.0);
    EXPECT_EQ(f.StdDev, 2_m);
    // z = -1.5, -0.5 three times, 0 twice, 1, 2: the sums of cubes and fourth powers are 5.25 and 22.25.
    EXPECT_EQ(f.Skew, 0.6562_m);
    // This is the excess over a normal distribution: 22.25 / 8 - 3 = -0.21875. Like the skew, 5.25
    // / 8 = 0.65625, it is a tie in the fifth decimal and goes to the even digit, hence 0.2188
    // here but 0.6562 there.
    EXPECT_EQ(f.Kurtosis, -(0.2188_m));
    const GamesStatisticsTexts texts = GamesStatisticsLabels(f);
    EXPECT_EQ(texts.Current[0].Text, "40.0");
    EXPECT_EQ(texts.Current[1].Text, "5.0");
    EXPECT_EQ(texts.Current[8].Text, "4.0");
    EXPECT_EQ(texts.Current[9].Text, "2.0");
    EXPECT_EQ(texts.Current[10].Text, "0.66");
    EXPECT_EQ(texts.Current[11].Text, "-0.22");
    // In these labels 12 goes with a negative number, 9 with a positive one and 0 with zero.
    EXPECT_EQ(texts.Current[11].Color, 12);
    // Marks: the mean at column 524 x 3 / 7 = 225 in blue; whole deviations at 7 (374), 9 (524) and 3
    // (75), while 1 lies below Low.
    EXPECT_EQ(f.HistogramMeanColumn, 225);
    EXPECT_EQ(f.Histogram[225].Mark, 9);
    // The total proves that no stray mark was set for the deviation at 1: one mean and three
    // deviations make four.
    int marks = 0;
    for (const HistogramColumn& column : f.Histogram)
        marks += column.Mark != 0;
    EXPECT_EQ(marks, 4);
    for (const size_t column : {374, 524, 75})
        EXPECT_EQ(f.Histogram[column].Mark, 8) << column;
}

TEST(GamesLogStatistics, OneIncludedGame) {
    StatisticsRun run;
    const GamesStatistics f = run.Figure(GamesOfValues({5_m}));
    const GamesStatisticsTexts t = GamesStatisticsLabels(f);
    // Sum, Mean, Median, Mode, High, Mid and Low all coincide with the single value.
    for (const size_t label : {0, 1, 2, 3, 4, 5, 6})
        EXPECT_EQ(t.Current[label].Text, "5.0") << label;
    // Range, Variance, Std Dev, Skew and Kurtosis. With a deviation of 0 the last two cannot be
    // divided out and read as 0.
    for (const size_t label : {7, 8, 9, 10, 11})
        EXPECT_EQ(t.Current[label].Text, "0") << label;
    // With High equal to Low there is no scale to place the value on, so it stands in the middle
    // of columns 0 to 524.
    EXPECT_EQ(f.Histogram[262].Games, 1);
    EXPECT_EQ(f.HistogramMeanColumn, 262);
    EXPECT_EQ(f.Histogram[262].Mark, 9);
    // The sliders still span the whole histogram, although both value boxes name the same amount.
    EXPECT_EQ(f.HistogramSliderX, (std::array<float, 2>{0, 524}));
    EXPECT_EQ(t.MedianCaption, "Median");
    EXPECT_EQ(run.Boxes, (GamesBandBoxes{{"5", "5"}, {"0", "0"}}));
    EXPECT_EQ(t.Current[15].Text, "1 game");
    EXPECT_EQ(t.Current[16].Text, "100.0%");
}

TEST(GamesLogStatistics, AnEmptyLogAndALogWithNoIncludedGame) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty log" : "nothing included");
        StatisticsRun run;
        GamesStatisticsRequest request;
        // Set for both rounds: the empty log has nothing to exclude, the other has all three of
        // its games excluded.
        request.Filter.Include = {false, false, false};
        // Nets of 10, -1 and 0 make one game won, one lost and one broke even.
        const std::vector<GameResult> games = {GameWith(0, 3_m, 10_m), GameWith(0, 4_m, -(1_m)),
                                               GameWith(0, 5_m)};
        const GamesStatistics f = run.Figure(empty ? std::vector<GameResult>{} : games, request);
        const GamesStatisticsTexts t = GamesStatisticsLabels(f);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(t.Games[i], (GamesLogLabel{empty ? "0" : "1", empty ? 0 : 9}));
        // The outcome counts ignore the Include flags, so three games show here while none enters
        // the figures.
        EXPECT_EQ(t.Games[3].Text, empty ? "0" : "3");
        if (empty) {
            for (const GamesLogLabel& pct : t.GamesPct)
                EXPECT_EQ(pct, (GamesLogLabel{"0", 0}));
        } else {
            EXPECT_EQ(t.GamesPct[0], (GamesLogLabel{"33.33", 9}));
            EXPECT_EQ(t.GamesPct[3], (GamesLogLabel{"100", 9}));
        }
        // These are the labels from Sum to Handle; Advantage follows at 14 with its percent sign,
        // then the band count and its share.
        for (size_t i = 0; i < 14; ++i)
            EXPECT_EQ(t.Current[i], (GamesLogLabel{"0", 0})) << i;
        EXPECT_EQ(t.Current[14], (GamesLogLabel{"0 %", 0}));
        EXPECT_EQ(t.Current[15].Text, "0 games");
        EXPECT_EQ(t.Current[16].Text, "0%");
        EXPECT_EQ(t.HighGames, "0");
        // Without an included game there is no median to caption and no mean to mark.
        EXPECT_FALSE(t.MedianCaption.has_value());
        EXPECT_FALSE(f.HistogramMeanColumn.has_value());
        EXPECT_EQ(run.Boxes, (GamesBandBoxes{{"0", "0"}, {"0", "0"}}));
    }
}

TEST(GamesLogStatistics, TheModeIsTheLeftmostTallestBar) {
    struct Case {
        std::vector<Money> Values;
        // Width of a bar in histogram columns, of which there are 525.
        int32_t BarWidth;
        // Names the least and greatest values found in the bar, not the bar's limits, and a single
        // number if they are equal.
        std::string Text;
        // A range that starts at 0 or crosses it gets 13; one wholly above 0 gets 9, one wholly
        // below gets 12.
        int32_t Color;
        int64_t Tallest;
    };
    for (const Case& c : {
             // Two bars of two games: the left one wins.
             Case{{0_m, 0_m, 100_m, 100_m}, 5, "0", 0, 2},
             Case{{1_m, 2_m, 2.001_m, 1000_m}, 105, "1.0 to 2.001", 9, 3},
             Case{{-(1_m), 2_m, 1000_m}, 105, "-1.0 to 2.0", 13, 2},
             Case{{-(2_m), -(1_m), 1000_m}, 105, "-2.0 to -1.0", 12, 2},
             // The bar width decides the tallest bar: 525, 105, 21 and 5 bars.
             Case{{0_m, 1_m, 2_m, 3_m, 524_m}, 1, "0", 0, 1},
             Case{{0_m, 1_m, 2_m, 3_m, 524_m}, 5, "0 to 3.0", 13, 4},
             Case{{0_m, 1_m, 2_m, 30_m, 524_m}, 25, "0 to 2.0", 13, 3},
             Case{{0_m, 1_m, 2_m, 30_m, 524_m}, 105, "0 to 30.0", 13, 4},
         }) {
        StatisticsRun run;
        GamesStatisticsRequest request;
        // With a high of 524 and a low of 0 each column is one unit. At width 25 the first bar
        // covers 0 to 24 and misses the value 30, so it holds three games; at 105 it takes 30 in
        // as well and holds four.
        request.BarWidth = c.BarWidth;
        const GamesStatisticsTexts t = run.Texts(GamesOfValues(c.Values), request);
        EXPECT_EQ(t.Current[3], (GamesLogLabel{c.Text, c.Color})) << c.Text;
        EXPECT_EQ(t.HighGames, std::to_string(c.Tallest)) << c.Text;
    }
}

TEST(GamesLogStatistics, OutcomesByBreakPoints) {
    StatisticsRun run;
    GamesStatisticsRequest request;
    request.ValueIndex = GameNetValue;
    request.Filter.BreakPointLow = -(10_m);
    request.Filter.BreakPointHigh = 10_m;
    request.Filter.Include = {true, false, true};  // broke-even games left out
    // Nets exactly on a break point count as broke even, and a ten-thousandth beyond it is a win
    // or a loss. The first two games are therefore broke even, the third is won, the last two are
    // lost.
    const std::vector<GameResult> games = {GameWith(GameNetValue, -(10_m), -(10_m), 100_m),
                                           GameWith(GameNetValue, 10_m, 10_m, 100_m),
                                           GameWith(GameNetValue, 10.0001_m, 10.0001_m, 50_m),
                                           GameWith(GameNetValue, -(10.0001_m), -(10.0001_m), 50_m),
                                           GameWith(GameNetValue, -(40_m), -(40_m), 400_m)};
    const GamesStatistics f = run.Figure(games, request);
    EXPECT_EQ(f.OutcomeGames, (std::array<int64_t, 3>{1, 2, 2}));
    EXPECT_EQ(f.IncludedGameCount, 3);
    // Only won and lost games add up: 10.0001 - 10.0001 - 40 = -40. The handle is 50 + 50 + 400 =
    // 500, without the 200 of the broke-even games, and the advantage is -40 / 500.
    EXPECT_EQ(f.Net, -(40_m));
    EXPECT_EQ(f.Handle, 500_m);
    EXPECT_EQ(f.Advantage, -(0.08_m));
    const GamesStatisticsTexts t = GamesStatisticsLabels(f);
    EXPECT_EQ(t.Current[14], (GamesLogLabel{"-8.0 %", 12}));
    // Two broke-even games out of all five, not out of the three included.
    EXPECT_EQ(t.GamesPct[1], (GamesLogLabel{"40.0", 9}));
}

TEST(GamesLogStatistics, TheBandBoxes) {
    struct Case {
        const char* Name;
        // The first pair holds the band as values, the second as deviations from the mean; in each
        // pair the lower box comes first.
        GamesBandBoxes Typed;
        GamesBandBoxes Completed;
        // Both ends belong to the band: from 3 to 7 it takes 4, 4, 4, 5, 5 and 7, six games.
        int64_t BandCount;
    };
    // Values 2, 4, 4, 4, 5, 5, 7, 9: Mean 5, Std Dev 2, Low 2, High 9.
    for (const Case& c : {
             // Whichever pair is typed, the other is figured from it: deviations -1 and 1 give 5 -
             // 2 = 3 and 5 + 2 = 7, and the value 4.5 gives (4.5 - 5) / 2 = -0.25. A box past the
             // data is moved to Low or High first, so 3 deviations, which would be 11, become 9
             // and 2. In the tails case, values of 7 and up or 4 and down count, leaving out only
             // the two fives.
             Case{"empty boxes: the whole range", {}, {{"2", "9"}, {"-1.5", "2"}}, 8},
             Case{"deviations typed", {{"", ""}, {"-1", "1"}}, {{"3", "7"}, {"-1", "1"}}, 6},
             Case{"beyond High: pulled back", {{"", ""}, {"0", "3"}}, {{"5", "9"}, {"0", "2"}}, 4},
             Case{"below Low: pulled up", {{"-100", "4.5"}, {"", ""}}, {{"2", "4.5"}, {"-1.5", "-0.25"}}, 4},
             // The upper box below the lower one counts the tails outside the gap.
             Case{"tails", {{"7", "4"}, {"", ""}}, {{"7", "4"}, {"1", "-0.5"}}, 6},
         }) {
        SCOPED_TRACE(c.Name);
        StatisticsRun run;
        run.Boxes = c.Typed;
        const GamesStatistics f = run.Figure(GamesOfValues({2_m, 4_m, 4_m, 4_m, 5_m, 5_m, 7_m, 9_m}));
        EXPECT_EQ(run.Boxes, c.Completed);
        EXPECT_EQ(f.BandCount, c.BandCount);
    }
}

// Amounts of a trillion and more have more digits than a double holds: the boxes are read exactly, so
// the game at Low lies in the band that starts at Low.
TEST(GamesLogStatistics, TheBandReadsLargeAmountsExactly) {
    // An odd number of units above 2^53, which a double cannot hold; a box read through one would
    // miss Low by a unit.
    const Money low = Money::FromUnits(12'345'678'901'234'567);  // 1,234,567,890,123.4567
    const std::vector<GameResult> games = GamesOfValues({low, low + 1_m, low + 2_m});
    StatisticsRun run;
    GamesStatistics f = run.Figure(games);
    // Box texts carry no thousands separators, unlike the labels.
    EXPECT_EQ(run.Boxes.ValueCount[0], "1234567890123.4567");
    EXPECT_EQ(f.BandCount, 3);
    // The deviation boxes must be emptied too, since the first run filled them in. Equal limits at
    // Low leave a band of one value.
    run.Boxes = {{"1234567890123.4567", "1234567890123.4567"}, {"", ""}};
    f = run.Figure(games);
    EXPECT_EQ(f.BandCount, 1);
    EXPECT_EQ(f.HistogramSliderX, (std::array<float, 2>{0, 0}));
}

TEST(GamesLogStatistics, BandCountTextsAndShares) {
    // Filled in by hand, as the labels need only the figures and no log of forty million games.
    GamesStatistics f;
    f.IncludedGameCount = 40'000'000;
    // More games in the band than a 32-bit product of 100 could take.
    f.BandCount = 30'000'000;
    GamesStatisticsTexts t = GamesStatisticsLabels(f);
    EXPECT_EQ(t.Current[15].Text, "30,000,000 games");
    EXPECT_EQ(t.Current[16].Text, "75.0%");
    f.BandCount = 1234;
    f.IncludedGameCount = 3702;
    t = GamesStatisticsLabels(f);
    EXPECT_EQ(t.Current[15].Text, "1,234 games");
    EXPECT_EQ(t.Current[16].Text, "33.33%");
}

TEST(GamesLogStatistics, NumberPictures) {
    // The arguments after the value are the fewest and the most decimals and whether to group
    // thousands.
    EXPECT_EQ(FormatDecimal(1234567.5_m, 1, 4, true), "1,234,567.5");
    EXPECT_EQ(FormatDecimal(-(0.25_m), 1, 4, true), "-0.25");
    EXPECT_EQ(FormatDecimal(12.3456_m, 1, 2, true), "12.35");
    // A tie rounds away from zero here, unlike the figures for skew and kurtosis.
    EXPECT_EQ(FormatDecimal(-(12.345_m), 1, 2, true), "-12.35");
    // A small amount that rounds to nothing keeps its decimal, while a true zero on the next line
    // is a bare 0.
    EXPECT_EQ(FormatDecimal(0.004_m, 1, 2, true), "0.0");
    EXPECT_EQ(FormatDecimal(Money(), 1, 2, true), "0");
    EXPECT_EQ(FormatDecimal(2.0, 0, 8, false), "2");
    EXPECT_EQ(FormatDecimal(-1.0 / 3, 0, 8, false), "-0.33333333");
    EXPECT_EQ(FormatDecimal(1234.5, 1, 4, false), "1234.5");
    EXPECT_EQ(FormatCount(-1234567), "-1,234,567");
}

// Plain only for a file named exactly "default.glg", except after Save As, which always names its copy.
TEST(GamesLogStatistics, WindowCaptions) {
    // The caption takes the name after the last separator of either kind, in lower case; a
    // trailing blank does not keep a default name from being recognised.
    EXPECT_EQ(GamesLogWindowCaption("c:\\logs\\Strat.glg"), "Games Log (strat.glg)");
    EXPECT_EQ(GamesLogWindowCaption("/home/p/Rolvenna/Default.GLG "), "Games Log");
    EXPECT_EQ(GamesLogWindowCaption("/home/p/logs/default.glg"), "Games Log");
    EXPECT_EQ(GamesLogWindowCaption("/home/p/mydefault.glg"), "Games Log (mydefault.glg)");
    // Save As names its copy, default.glg too.
    EXPECT_EQ(GamesLogCopyCaption("/home/p/logs/Default.GLG "), "Games Log (default.glg)");
}

// A failed run tells the player in the system's own box and gives no figures; the band boxes it had
// completed stay so.
TEST(GamesLogStatistics, AFailedRunIsToldAsAGamesLogError) {
    TempFolder folder("gl-stats-fail");
    struct Case {
        const char* Name;
        std::vector<GameResult> Games;
        int32_t ValueIndex;
        int32_t Count;  // 0: as written
    };
    // Each case fails in its own way: Money::Max() plus 1 overflows the sum, the header claims -1
    // games, and index 32 lies past the values of a record.
    for (const Case& c : {
             Case{"a sum beyond the range of an amount", GamesOfValues({Money::Max(), 1_m}), 0, 0},
             Case{"a negative count", GamesOfValues({1_m, 2_m, 3_m}), 0, -1},
             Case{"a value index outside the record", GamesOfValues({1_m}), 32, 0},
         }) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path path = folder / "log.glg";
        WriteGamesLog(path, c.Games);
        if (c.Count != 0) {
            // Opening for both reading and writing keeps the contents, so only the count field
            // changes. The stream closes at the end of this block, before the run reads the file.
            std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
            file.seekp(static_cast<std::streamoff>(GamesLogCountOffset));
            file.write(reinterpret_cast<const char*>(&c.Count), sizeof c.Count);
        }
        // A new game for each case, so that exactly one message is expected every time.
        testing::TestGame t;
        t.Game.State.GamesLog.GamesLogFilePath = path.string();
        GamesBandBoxes boxes;
        GamesStatisticsRequest request;
        request.ValueIndex = c.ValueIndex;
        EXPECT_FALSE(UpdateGamesPlayed(t.Game, request, boxes).has_value());
        ASSERT_EQ(t.Recorder.SystemMessages.size(), 1u);
        EXPECT_EQ(
            t.Recorder.SystemMessages[0],
            "An error has occurred in calculating the statistics for " +
                std::string(GameResultCaption(c.ValueIndex)) +
                ". This may have been due to excessive variance or corruption in your data.  You should "
                "be able to view the actual data by selecting \"Display Data\"");
        const std::string& error = t.Game.Session.Errors.LastErrorText;
        // The size is clamped because a text shorter than the place would otherwise make the start
        // of substr wrap round and throw.
        const std::string_view place = "\r occurred, at: UpdateGamesPlayed";
        EXPECT_EQ(error.substr(error.size() - std::min(error.size(), place.size())), place) << error;
    }
}

// A current log that is a file of another kind (a damaged first record) is named as such, not
// figured as games of nonsense nor blamed on variance.
TEST(GamesLogStatistics, AFileThatIsNotAGamesLogIsToldAsSuch) {
    TempFolder folder("gl-stats-not-a-log");
    const std::filesystem::path path = folder / "default.glg";
    WriteGamesLog(path, GamesOfValues({1_m, 2_m, 3_m}));
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // Overwrites the first seven bytes of the header record and leaves the games untouched.
    file.write("damaged", 7);
    // The stream outlives the run below, so it must be closed here for the bytes to reach the
    // file.
    file.close();
    testing::TestGame t;
    t.Game.State.GamesLog.GamesLogFilePath = path.string();
    GamesBandBoxes boxes;
    EXPECT_FALSE(UpdateGamesPlayed(t.Game, GamesStatisticsRequest(), boxes).has_value());
    ASSERT_EQ(t.Recorder.SystemMessages.size(), 1u);
    EXPECT_EQ(t.Recorder.SystemMessages[0], NotAGamesLogText(path.string()));
}

// Nets of some 231 trillion dollars that differ in ten-thousandths, as only a damaged file holds them (the
// fuzzers' file, without its two leading bytes): every figure between the two comes out exact, none below
// Low or above High, and the lower game lies below the mean.
TEST(GamesLogStatistics, AmountsBeyondADoublesPrecisionComeOutExact) {
    TempFolder folder("gl-stats-huge");
    std::ifstream corpus(
        std::filesystem::path(RV_SOURCE_DIR) / "tests/fuzz/corpus/games_log/median_of_huge_amounts.bin",
        std::ios::binary);
    // The log proper starts after these two bytes; left in, they would shift every record.
    corpus.ignore(2);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is figured.
    std::ofstream(folder / "h.glg", std::ios::binary) << corpus.rdbuf();
    GamesBandBoxes boxes;
    GamesStatisticsRequest request;
    request.ValueIndex = GameNetValue;
    const GamesStatistics f = FigureGamesStatistics(folder / "h.glg", request, boxes);
    ASSERT_EQ(f.IncludedGameCount, 2);
    // Near 2.3 × 10^18 units doubles lie 512 apart, so both nets would become the same double and
    // their difference of 3 units would vanish.
    EXPECT_EQ(f.Low, Money::FromUnits(2314885530818453536));
    EXPECT_EQ(f.High, Money::FromUnits(2314885530818453539));
    // Halfway is ...537.5 ten-thousandths: halves to even for the mean and the median, away from zero as
    // the Mid label rounds it.
    EXPECT_EQ(f.Mean, Money::FromUnits(2314885530818453538));
    EXPECT_EQ(f.Median, Money::FromUnits(2314885530818453538));
    EXPECT_EQ(f.Mid, Money::FromUnits(2314885530818453538));
    // Each net lies 1.5 units from the true mean, which rounds to 2 units, 0.0002.
    EXPECT_EQ(f.StdDev, 0.0002_m);
    const GamesStatisticsTexts texts = GamesStatisticsLabels(f);
    EXPECT_EQ(texts.Current[2].Text, "231,488,553,081,845.3538");
    EXPECT_EQ(texts.Current[4].Text, "231,488,553,081,845.3539");
    EXPECT_EQ(texts.Current[5].Text, "231,488,553,081,845.3538");
    EXPECT_EQ(texts.Current[6].Text, "231,488,553,081,845.3536");
    // The lower box stands for Low, which must come out below the mean even here.
    EXPECT_EQ(boxes.SDCount[0].substr(0, 1), "-");
    // The same figures for losses as large.
    StatisticsRun losses;
    // The mirrored halfway point, ...537.5 below zero, gives ...538 under both ways of rounding.
    const GamesStatistics l = losses.Figure(
        GamesOfValues({Money::FromUnits(-2314885530818453539), Money::FromUnits(-2314885530818453536)}));
    EXPECT_EQ(l.Mean, Money::FromUnits(-2314885530818453538));
    EXPECT_EQ(l.Median, Money::FromUnits(-2314885530818453538));
    EXPECT_EQ(l.Mid, Money::FromUnits(-2314885530818453538));
    EXPECT_EQ(GamesStatisticsLabels(l).Current[5].Color, 12);
}

TEST(GamesLogStatistics, TheRunKeepsTheCountsForTheRun) {
    TempFolder folder("gl-stats-counts");
    WriteGamesLog(folder / "log.glg", {GameWith(0, 1_m, 5_m), GameWith(0, 2_m, -(5_m))});
    testing::TestGame t;
    t.Game.State.GamesLog.GamesLogFilePath = (folder / "log.glg").string();
    GamesBandBoxes boxes;
    GamesStatisticsRequest request;
    request.Filter.Include = {true, true, false};
    ASSERT_TRUE(UpdateGamesPlayed(t.Game, request, boxes).has_value());
    // The first count covers the whole log, the second only what the filter let through: the lost
    // game is in one and not in the other.
    EXPECT_EQ(t.Game.Session.GamesLog.GamesLogGameCount, 2);
    EXPECT_EQ(t.Game.Session.GamesLog.IncludedGameCount, 1);
}

}  // namespace
}  // namespace rv
