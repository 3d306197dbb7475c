/*
 * Checks the Games Log file itself: a header with an identifying text and a count, followed by one
 * record of the same size for each game. Files are written through the program's own calls or
 * built byte by byte, then appended to, opened, counted, deleted from and read back. Much of it
 * concerns files that are not as they should be, where the rule is to leave a foreign file
 * untouched but to keep the whole games of a log that was cut short. Each test has its own
 * temporary folder and game.
 */
#include "logs/games_log_file.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include "common/file_names.h"
#include "common/record_file.h"
#include "game/game.h"
#include "games_log_test_support.h"
#include "logs/games_log_commands.h"
#include "logs/games_log_statistics.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

using testing::HeaderCount;
using testing::ReadBytes;
using testing::RecordValue;
using testing::TempFolder;
using testing::TestGame;

// Picks the row of the statistics that the test fills and the record is made from.
constexpr int32_t Actual = static_cast<int32_t>(WagerKind::Actual);

// A game that has been played: 12 rolls, wagers decided on two bets, a bankroll, an ATM deposit and
// chip stacks 0, 19 and 20.
void PlayedGame(GameState& state) {
    state.Counters.RollCount[0] = 12;
    // References into the state, so the assignments below change the game itself.
    auto& decided = state.Stats.BetDecidedStat[Actual];
    auto& won = state.Stats.BetWonStat[Actual];
    auto& lost = state.Stats.BetLostStat[Actual];
    decided[bet::PassLine][CountTotal] = 5_m;
    decided[bet::PassLine][AmountTotal] = 50_m;
    decided[bet::Field][CountTotal] = 3_m;
    decided[bet::Field][AmountTotal] = 15_m;
    won[bet::PassLine][CountTotal] = 3_m;
    won[bet::PassLine][AmountTotal] = 30_m;
    won[bet::Field][CountTotal] = 1_m;
    won[bet::Field][AmountTotal] = 10_m;
    lost[bet::PassLine][CountTotal] = 2_m;
    lost[bet::PassLine][AmountTotal] = 20_m;
    lost[bet::Field][CountTotal] = 2_m;
    lost[bet::Field][AmountTotal] = 10_m;
    // A stale total row is summed afresh.
    decided[0][CountTotal] = 999_m;
    state.Bets.InvestedBankroll = 600_m;
    state.Bets.BetAmount.Set(bet::Bankroll, 610_m);
    state.Bets.BetAmount.Set(bet::FirstChipStack, 1.5_m);
    state.Bets.BetAmount.Set(bet::FirstChipStack + 19, 19_m);
    // One stack beyond those the expected values cover, which end with stack 19 at value 31. The
    // record has to keep its size in spite of it.
    state.Bets.BetAmount.Set(bet::FirstChipStack + 20, 20_m);
}

TEST(GamesLogFile, AnAppendedGameIsOneRecordAfterTheHeader) {
    TempFolder folder("gl-append");
    const std::filesystem::path path = folder / "default.glg";
    TestGame t;
    PlayedGame(t.Game.State);
    // There is no file yet: the append makes it, header included.
    ASSERT_EQ(AppendGameToGamesFile(FileWriteGuard(), t.Game.State, path.string()), GamesLogAppend::Recorded);

    std::vector<uint8_t> bytes = ReadBytes(path);
    // A header of 256 bytes and one record of 256.
    ASSERT_EQ(bytes.size(), 512u);
    // The text takes 92 bytes: 36 characters and 56 blanks. The count follows in bytes 92 to 95,
    // and the rest of the header is zero.
    const std::string magic(bytes.begin(), bytes.begin() + 92);
    EXPECT_EQ(magic, "Rolvenna Games File, Data Format 5.0" + std::string(56, ' '));
    EXPECT_EQ(HeaderCount(bytes), 1);
    EXPECT_TRUE(std::all_of(bytes.begin() + 96, bytes.begin() + 256, [](uint8_t b) { return b == 0; }));
    // Value 5 is the amount decided, 50 + 15 = 65, and value 8 the net, 40 won less 30 lost = 10.
    // Value 9 is the net as a percentage of the amount decided, 10 / 65 = 15.3846. Chip stacks
    // start at value 12, so stack 19 is value 31.
    const std::vector<std::pair<int32_t, Money>> expected = {
        {0, 12_m}, {1, 8_m},       {2, 4_m},    {3, 4_m},    {4, 0_m},    {5, 65_m}, {6, 40_m},  {7, 30_m},
        {8, 10_m}, {9, 15.3846_m}, {10, 600_m}, {11, 610_m}, {12, 1.5_m}, {13, 0_m}, {31, 19_m},
    };
    for (const auto& [index, value] : expected)
        EXPECT_EQ(RecordValue(bytes, 1, index), value) << "value " << index;
    // The fresh total is also written back to the game's state, not only to the file.
    EXPECT_EQ(t.Game.State.Stats.BetDecidedStat[Actual][0][CountTotal], 8_m);

    // A second game goes after the first; the header keeps the bytes it holds beyond the count.
    bytes[100] = 0x5A;
    // Marks two bytes behind the count that an append rewriting the whole header would wipe out.
    bytes[247] = 0xA5;
    testing::WriteFileBytes(path, bytes);
    // A different roll count tells the second record from the first.
    t.Game.State.Counters.RollCount[0] = 3;
    ASSERT_EQ(AppendGameToGamesFile(FileWriteGuard(), t.Game.State, path.string()), GamesLogAppend::Recorded);
    bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 768u);
    EXPECT_EQ(HeaderCount(bytes), 2);
    EXPECT_EQ(bytes[100], 0x5A);
    EXPECT_EQ(bytes[247], 0xA5);
    EXPECT_EQ(RecordValue(bytes, 1, 0), 12_m);
    EXPECT_EQ(RecordValue(bytes, 2, 0), 3_m);
}

TEST(GamesLogFile, AGameWithoutARollIsNotRecordedAndCreatesNoFile) {
    TempFolder folder("gl-noroll");
    TestGame t;
    // The check for a roll has to come before the file is opened for writing, or an empty log
    // would be left behind.
    EXPECT_EQ(AppendGameToGamesFile(FileWriteGuard(), t.Game.State, (folder / "default.glg").string()),
              GamesLogAppend::NothingToRecord);
    EXPECT_FALSE(std::filesystem::exists(folder / "default.glg"));
}

TEST(GamesLogFile, HouseAdvantageIsRoundedToFourDecimals) {
    struct Case {
        Money Net, Handle, Expected;
    };
    // The net divided by the handle, times 100. A handle of 0 gives 0 whatever the net is, instead
    // of a division by zero, and the sign of the net is kept.
    for (const Case& c : {Case{0_m, 0_m, 0_m}, Case{5_m, 0_m, 0_m}, Case{25_m, 1000_m, 2.5_m},
                          Case{-(1_m), 3_m, -(33.3333_m)}, Case{2_m, 3_m, 66.6667_m}})
        EXPECT_EQ(HouseAdvantagePercent(c.Net, c.Handle), c.Expected)
            << PlainText(c.Net) << "/" << PlainText(c.Handle);
}

// Files the append must leave as they are: not a Games Log, or a negative count.
TEST(GamesLogFile, AFileThatIsNotAWholeGamesLogIsNeverAppendedTo) {
    TempFolder folder("gl-refuse");
    // Builds a header with any text and count. The text is padded to 92 bytes with blanks, so the
    // rows differ from a proper log only in what they name.
    auto header = [](std::string magic, int32_t count) {
        std::vector<uint8_t> bytes(RecordSize, 0);
        magic.resize(92, ' ');
        std::memcpy(bytes.data(), magic.data(), 92);
        std::memcpy(bytes.data() + 92, &count, 4);
        return bytes;
    };
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
    };
    // The text must match letter for letter: the first row lacks just the "s" of "Games". The last
    // file is too short to hold a header at all.
    std::vector<Case> cases = {
        {"a game file", header("Rolvenna Game File, Data Format 5.0", 3)},
        {"other letter case", header("ROLVENNA GAMES FILE, DATA FORMAT 5.0", 0)},
        {"a negative count", header("Rolvenna Games File, Data Format 5.0", -2)},
        {"a short file", std::vector<uint8_t>(100, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path path = folder / "log.glg";
        testing::WriteFileBytes(path, c.Bytes);
        TestGame t;
        // A game with rolls, so that a refusal can only come from the file and not from there
        // being nothing to record.
        PlayedGame(t.Game.State);
        EXPECT_EQ(AppendGameToGamesFile(FileWriteGuard(), t.Game.State, path.string()),
                  GamesLogAppend::NotAGamesLog);
        // Refusing is not enough; the file must not have been touched on the way either.
        EXPECT_EQ(ReadBytes(path), c.Bytes);
    }
}

TEST(GamesLogFile, LeadingBlanksBeforeTheMagicAreAccepted) {
    TempFolder folder("gl-blanks");
    const std::filesystem::path path = folder / "log.glg";
    std::vector<uint8_t> bytes(RecordSize, 0);
    // Three blanks, 36 characters and 53 blanks again fill the 92 bytes. The count behind them
    // stays 0.
    const std::string magic = "   Rolvenna Games File, Data Format 5.0" + std::string(53, ' ');
    std::memcpy(bytes.data(), magic.data(), 92);
    testing::WriteFileBytes(path, bytes);
    TestGame t;
    EXPECT_EQ(OpenGamesFile(t.Game, path), FileStatus::Read);
    EXPECT_EQ(t.Game.State.GamesLog.GamesLogFilePath, path.string());
    PlayedGame(t.Game.State);
    EXPECT_EQ(AppendGameToGamesFile(FileWriteGuard(), t.Game.State, path.string()), GamesLogAppend::Recorded);
    // The append accepts the shifted text as well as Open does, and counts on from 0.
    EXPECT_EQ(ReadGamesLogCount(path), 1);
}

TEST(GamesLogFile, OpeningAFileThatIsNotAGamesLogIsRefusedWithAMessage) {
    TempFolder folder("gl-open");
    const std::filesystem::path game = folder / "a&b.glg";
    testing::WriteGamesLog(game, {});
    std::vector<uint8_t> bytes = ReadBytes(game);
    bytes[9] = 'g';  // "Rolvenna games File"
    testing::WriteFileBytes(game, bytes);

    TestGame t;
    // A path that must survive the refusal; no such file is needed, since it is only compared.
    t.Game.State.GamesLog.GamesLogFilePath = "current.glg";
    EXPECT_EQ(OpenGamesFile(t.Game, game), FileStatus::Refused);
    EXPECT_EQ(t.Game.State.GamesLog.GamesLogFilePath, "current.glg");
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
    // The path is shown as it is, with its "&" neither doubled nor dropped.
    EXPECT_EQ(box.Text, game.string() +
                            "\ris either from an older version, has been corrupted, or is not a true "
                            "Rolvenna Games File.");
    EXPECT_EQ(box.Title, "Unable to Open Rolvenna Games File");
    EXPECT_EQ(box.HelpId, 105);
    EXPECT_EQ(box.Flags, 513);
    // A file that is not there is an error that is thrown, not a refusal with a message.
    EXPECT_THROW(OpenGamesFile(t.Game, folder / "missing.glg"), TrappedError);
}

// After a power cut the header can count games whose records never reached the disk. The log keeps
// the whole games it holds: it opens, reads, takes the next game after the last whole one and has
// games deleted.
TEST(GamesLogFile, AHeaderCountingMoreGamesThanTheFileHoldsKeepsTheWholeGames) {
    TempFolder folder("gl-short");
    const std::filesystem::path path = folder / "cut.glg";
    // One game too many, and a count so large that 256 bytes for each game would come to
    // 256,000,000,000 bytes. Both fit into the 32-bit count.
    for (const int64_t claimed : {int64_t{4}, int64_t{1'000'000'000}}) {
        SCOPED_TRACE(claimed);
        testing::WriteGamesLog(path, testing::GamesOfValues({1_m, 2_m, 3_m}));
        std::vector<uint8_t> bytes = ReadBytes(path);
        const auto count = static_cast<int32_t>(claimed);
        std::memcpy(bytes.data() + GamesLogCountOffset, &count, sizeof count);
        // The file is now 4 * 256 + 100 = 1124 bytes. Behind the header that makes 3 whole records
        // and a rest that must not count as a game.
        bytes.resize(bytes.size() + 100, 0xEE);  // part of a fourth game
        testing::WriteFileBytes(path, bytes);

        TestGame t;
        EXPECT_EQ(OpenGamesFile(t.Game, path), FileStatus::Read);
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
        EXPECT_EQ(ReadGamesLogCount(path), 3);
        GamesStatisticsRequest request;
        GamesBandBoxes boxes;
        const GamesStatistics figures = FigureGamesStatistics(path, request, boxes);
        // The figures rest on the three whole games as well: 1 + 2 + 3 = 6.
        EXPECT_EQ(figures.GameCount, 3);
        EXPECT_EQ(figures.Sum, 6_m);

        PlayedGame(t.Game.State);
        ASSERT_EQ(AppendGameToGamesFile(FileWriteGuard(), t.Game.State, path.string()),
                  GamesLogAppend::Recorded);
        bytes = ReadBytes(path);
        // The new record starts where the partial one did and covers it, so the file ends on a
        // whole record again: one header and four games.
        EXPECT_EQ(bytes.size(), 5 * RecordSize);
        // Counted from the games held, 3 + 1, and not from the claimed number.
        EXPECT_EQ(HeaderCount(bytes), 4);
        EXPECT_EQ(RecordValue(bytes, 4, GameRollsValue), 12_m);

        const int32_t more = count + 1;  // more games again than the four held
        std::memcpy(bytes.data() + GamesLogCountOffset, &more, sizeof more);
        testing::WriteFileBytes(path, bytes);
        // Deletes game 1 only. The others move up by one place, and the count becomes 4 held less
        // 1, whatever the header claimed.
        const GamesRemoved removed = DeleteGamesFromFile(FileWriteGuard(), path, 1, 1);
        EXPECT_TRUE(removed.Removed);
        EXPECT_EQ(removed.GameCount, 3);
        GamesLogReader reader(path);
        ASSERT_EQ(reader.GameCount(), 3);
        EXPECT_EQ(reader.ReadGame(1)[0], 2_m);
        EXPECT_EQ(reader.ReadGame(2)[0], 3_m);
        EXPECT_EQ(reader.ReadGame(3)[0], 12_m);
    }
}

// The number of files this process has open.
size_t OpenFileCount() {
    size_t count = 0;
    // Linux lists the open files of a process here. Reading the list opens a file of its own, but
    // does so at every call, so two results can still be compared.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Refiguring the Games Log window over a log it refuses, or a damaged one, time after time: no file
// may stay open, or the program soon could open no file at all.
TEST(GamesLogFile, ReadingADamagedLogLeavesNoFileOpen) {
    TempFolder folder("gl-leak");
    const std::filesystem::path negative = folder / "negative.glg", cut = folder / "cut.glg";
    testing::WriteGamesLog(negative, testing::GamesOfValues({1_m}));
    // Both damaged files come from the same bytes with one game; only the count differs, -3 in one
    // and 9 in the other.
    std::vector<uint8_t> bytes = ReadBytes(negative);
    int32_t count = -3;
    std::memcpy(bytes.data() + GamesLogCountOffset, &count, sizeof count);
    testing::WriteFileBytes(negative, bytes);
    count = 9;
    std::memcpy(bytes.data() + GamesLogCountOffset, &count, sizeof count);
    testing::WriteFileBytes(cut, bytes);

    // Taken after the files are written, so that only the reading below can change it.
    const size_t before = OpenFileCount();
    // 400 readings in all, so even one file left open now and then shows in the final count.
    for (int run = 0; run < 200; ++run) {
        for (const std::filesystem::path& path : {negative, cut}) {
            GamesStatisticsRequest request;
            GamesBandBoxes boxes;
            try {
                FigureGamesStatistics(path, request, boxes);
            } catch (const TrappedError&) {
            }
        }
    }
    // A constructor that throws never gets its destructor run, so the file must be closed by other
    // means. The braces matter: with parentheses this statement would declare a variable called
    // negative.
    EXPECT_THROW(GamesLogReader{negative}, TrappedError);
    EXPECT_EQ(OpenFileCount(), before);
}

}  // namespace
}  // namespace rv
