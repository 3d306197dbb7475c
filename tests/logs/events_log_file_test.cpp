#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "common/file_write_guard.h"
#include "game/events_log_file.h"
#include "game/game_files.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv::testing {
namespace {

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<int64_t> Records(const std::filesystem::path& index) {
    const std::string bytes = Bytes(index);
    std::vector<int64_t> records;
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        uint64_t value = 0;
        for (int byte = 7; byte >= 0; --byte)
            value = (value << 8) | static_cast<uint8_t>(bytes[at + byte]);
        records.push_back(static_cast<int64_t>(value));
    }
    return records;
}

timespec ModificationTime(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mtim;
}

// Writes an index of the given records with the log's modification time, as if it had been written
// for that log.
void WriteIndex(const std::filesystem::path& index, const std::vector<int64_t>& records,
                const std::filesystem::path& log) {
    std::string bytes;
    for (int64_t position : records) {
        for (int byte = 0; byte < 8; ++byte)
            bytes.push_back(static_cast<char>((static_cast<uint64_t>(position) >> (8 * byte)) & 0xFF));
    }
    WriteBytes(index, bytes);
    const timespec time = ModificationTime(log);
    const std::array<timespec, 2> times = {time, time};
    ::utimensat(AT_FDCWD, index.c_str(), times.data(), 0);
}

// A log of `size` bytes holding `head`, a gap that reads as zero bytes and `tail` at its end; the gap
// takes no room on disk.
void WriteSparseLog(const std::filesystem::path& log, const std::string& head, int64_t size,
                    const std::string& tail) {
    std::ofstream file(log, std::ios::binary);
    file << head;
    file.seekp(size - static_cast<int64_t>(tail.size()));
    file << tail;
}

class EventsLogTest : public ::testing::Test {
protected:
    TempFolder folder{"events-log"};
    TestGame t;
    std::filesystem::path Log() const { return folder / "Events Log.txt"; }
    std::filesystem::path Index() const { return folder / "Events Log.ref"; }
    void SetUp() override { t.Game.Paths.DataFolder = folder.Path(); }
    void Append(std::string_view line) { AppendEventsLog(t.Game, line); }
};

TEST_F(EventsLogTest, FirstAppendCreatesBothFiles) {
    Append("      Point established");
    FlushEventsLog(t.Game);
    EXPECT_EQ(t.Game.State.EventsLog.EventsLogFilePath, Log().string());
    EXPECT_EQ(Bytes(Log()), "      Point established\r\n");
    EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1}));
}

TEST_F(EventsLogTest, LinesAndPositionsAreExact) {
    Append("a");
    Append("");
    Append("ab");
    FlushEventsLog(t.Game);
    EXPECT_EQ(Bytes(Log()), "a\r\n\r\nab\r\n");
    EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1, 4, 6}));
    const timespec log = ModificationTime(Log());
    const timespec index = ModificationTime(Index());
    EXPECT_EQ(log.tv_sec, index.tv_sec);
    EXPECT_EQ(log.tv_nsec, index.tv_nsec);
    EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));
}

TEST_F(EventsLogTest, ALogReopenedAfterAFlushGivesTheSameLines) {
    Append(" Roll #1:  7 (3.4) from RNG #1");
    Append("      Pass (natural)");
    FlushEventsLog(t.Game);
    Files(t.Game).EventsLog.Close();
    Append("      Place 6 bet won $7");
    FlushEventsLog(t.Game);
    EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 10),
              (std::vector<std::string>{" Roll #1:  7 (3.4) from RNG #1", "      Pass (natural)",
                                        "      Place 6 bet won $7"}));
    EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 2, 1),
              (std::vector<std::string>{"      Pass (natural)"}));
    EXPECT_EQ(CountEventsLogLines(Index()), 3);
}

// A log cut short, or a text file of another program, may end without a line end; the next line
// still starts a line of its own, where the index says it does.
TEST_F(EventsLogTest, ALogWithoutAFinalLineEndGetsOneBeforeTheNextLine) {
    for (const bool matchingIndex : {false, true}) {
        WriteBytes(Log(), "first\r\nsecond");
        std::filesystem::remove(Index());
        if (matchingIndex)
            BuildEventsLogRef(FileWriteGuard(), Log(), Index());
        Append("third");
        FlushEventsLog(t.Game);
        Files(t.Game).EventsLog.Close();
        EXPECT_EQ(Bytes(Log()), "first\r\nsecond\r\nthird\r\n");
        EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1, 8, 16}));
        EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));
        EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 5),
                  (std::vector<std::string>{"first", "second", "third"}));
    }
}

// A log cut short under the open writer (a crash of what last wrote it) gets the lines held back on a
// line of their own, and an index that counts them.
TEST_F(EventsLogTest, ALogCutUnderTheWriterGetsTheNextLineOnALineOfItsOwn) {
    Append(" Roll #8:  7 (3.4) from RNG #1");
    Append("      Pass (natural)");
    FlushEventsLog(t.Game);
    std::filesystem::resize_file(Log(),
                                 std::string(" Roll #8:  7 (3.4) from RNG #1\r\n      Pass (n").size());
    Append(" Roll #9:  6 (3.3) from RNG #1");
    FlushEventsLog(t.Game);
    EXPECT_EQ(Bytes(Log()),
              " Roll #8:  7 (3.4) from RNG #1\r\n      Pass (n\r\n Roll #9:  6 (3.3) from RNG #1\r\n");
    EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));
    EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 5),
              (std::vector<std::string>{" Roll #8:  7 (3.4) from RNG #1", "      Pass (n",
                                        " Roll #9:  6 (3.3) from RNG #1"}));
    // The writer goes on from the log as it is.
    Append("      Point is 6");
    FlushEventsLog(t.Game);
    EXPECT_EQ(CountEventsLogLines(Index()), 4);
    EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));
}

// A roll taken back takes its lines out of the log and its index, whether they were still held back
// or already written out, and whether the log was open when the roll began; the lines before it stay,
// the next line follows them, and the index describes the log.
TEST_F(EventsLogTest, TakingBackCutsTheLinesAfterTheMark) {
    enum class Marked { HeldBack, WrittenOut, BeforeOpening };
    for (const Marked marked : {Marked::HeldBack, Marked::WrittenOut, Marked::BeforeOpening}) {
        SCOPED_TRACE(static_cast<int>(marked));
        std::filesystem::remove(Log());
        std::filesystem::remove(Index());
        Append(" Roll #1:  7 (3.4) from RNG #1");
        if (marked == Marked::BeforeOpening) {
            FlushEventsLog(t.Game);
            Files(t.Game).EventsLog.Close();
        }
        Files(t.Game).EventsLog.MarkTakeBackPoint();
        Append(" Roll #2:  6 (3.3) from RNG #1");
        Append("      Point is 6");
        if (marked == Marked::WrittenOut)
            FlushEventsLog(t.Game);
        Files(t.Game).EventsLog.TakeBack();
        Append(" Roll #2:  5 (1.4) from RNG #1");
        FlushEventsLog(t.Game);
        Files(t.Game).EventsLog.Close();
        EXPECT_EQ(Bytes(Log()), " Roll #1:  7 (3.4) from RNG #1\r\n Roll #2:  5 (1.4) from RNG #1\r\n");
        EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1, 33}));
        EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));
    }
}

TEST_F(EventsLogTest, NewRollsScrollToTheTop) {
    EventsLogState& log = t.Game.State.EventsLog;
    for (int line = 1; line < 40; ++line)
        Append("      Point established");
    Append(" Roll #40:  6 (3.3) from RNG #1");
    EXPECT_EQ(log.EventsLogTopLine, 1);
    log.ScrollNewRollsToTopOn = true;
    Append(" Roll #41:  6 (3.3) from RNG #1");
    EXPECT_EQ(log.EventsLogTopLine, 41);
    Append("  roll with a small letter");
    EXPECT_EQ(log.EventsLogTopLine, 41);
    Append("   Rolling on");
    EXPECT_EQ(log.EventsLogTopLine, 43);
}

TEST_F(EventsLogTest, RebuildGivesTheSameRecordsAndLeavesTheLog) {
    WriteBytes(Log(), "a\r\n\r\nab\r\n");
    BuildEventsLogRef(FileWriteGuard(), Log(), Index());
    EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1, 4, 6}));
    EXPECT_EQ(Bytes(Log()), "a\r\n\r\nab\r\n");
    EXPECT_EQ(ModificationTime(Log()).tv_sec, ModificationTime(Index()).tv_sec);
    // A last line without its line end still gets a record.
    WriteBytes(Log(), "a\r\nbc");
    BuildEventsLogRef(FileWriteGuard(), Log(), Index());
    EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1, 4}));
    EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 2),
              (std::vector<std::string>{"a", "bc"}));
}

TEST_F(EventsLogTest, EmptyLogHasAnEmptyIndex) {
    WriteBytes(Log(), "");
    BuildEventsLogRef(FileWriteGuard(), Log(), Index());
    EXPECT_EQ(Bytes(Index()), "");
    EXPECT_EQ(Bytes(Log()), "");
    EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));
    EXPECT_TRUE(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 5).empty());
}

TEST_F(EventsLogTest, AnIndexOfAnotherLogIsRebuiltBeforeAppending) {
    // An index left by a longer log, given the new log's time stamp.
    WriteBytes(Log(), "x\r\ny\r\n");
    WriteIndex(Index(), {1, 4, 7, 10}, Log());
    EXPECT_FALSE(EventsLogIndexMatches(Log(), Index()));
    Append("z");
    FlushEventsLog(t.Game);
    EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1, 4, 7}));
    EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));
}

TEST_F(EventsLogTest, IndexesThatDoNotFitAreRefused) {
    WriteBytes(Log(), "a\r\nb\r\n");
    BuildEventsLogRef(FileWriteGuard(), Log(), Index());
    ASSERT_TRUE(EventsLogIndexMatches(Log(), Index()));
    const timespec log = ModificationTime(Log());
    const std::array<timespec, 2> times = {log, log};
    // An old index of 4-byte records.
    WriteBytes(Index(), std::string("\1\0\0\0\4\0\0\0", 8));
    ::utimensat(AT_FDCWD, Index().c_str(), times.data(), 0);
    EXPECT_FALSE(EventsLogIndexMatches(Log(), Index()));
    // A time stamp that differs.
    BuildEventsLogRef(FileWriteGuard(), Log(), Index());
    const std::array<timespec, 2> earlier = {timespec{log.tv_sec - 5, 0}, timespec{log.tv_sec - 5, 0}};
    ::utimensat(AT_FDCWD, Index().c_str(), earlier.data(), 0);
    EXPECT_FALSE(EventsLogIndexMatches(Log(), Index()));
    // More records than rising positions from 1 can fit below the last one.
    WriteIndex(Index(), {1, 0, 0, 0, 4}, Log());
    EXPECT_FALSE(EventsLogIndexMatches(Log(), Index()));
    // A missing index.
    std::filesystem::remove(Index());
    EXPECT_FALSE(EventsLogIndexMatches(Log(), Index()));
}

TEST_F(EventsLogTest, DamagedRecordsAreRebuiltBeforeTheyAreRead) {
    const std::vector<std::string> lines = {"one", "two", "three", "four", "five"};
    const std::vector<int64_t> records = {1, 6, 11, 18, 24};
    WriteBytes(Log(), "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
    // Record 3 damaged in ways the first and last records do not show: far past the log, the extremes of
    // its type, before the log, inside a line, not rising, skipping a line.
    for (int64_t damaged : {int64_t{1} << 62, INT64_MIN, INT64_MAX, int64_t{0}, int64_t{-1}, int64_t{13},
                            int64_t{6}, int64_t{3}, int64_t{18}, int64_t{30}}) {
        // Read whole, from the damaged record, and up to it.
        for (const auto& [first, count] : {std::pair{1, 5}, std::pair{3, 1}, std::pair{2, 1}}) {
            SCOPED_TRACE(::testing::Message() << "record " << damaged << ", lines " << first << "+" << count);
            std::vector<int64_t> index = records;
            index[2] = damaged;
            WriteIndex(Index(), index, Log());
            ASSERT_TRUE(EventsLogIndexMatches(Log(), Index()));
            EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), first, count),
                      std::vector<std::string>(lines.begin() + first - 1, lines.begin() + first - 1 + count));
            EXPECT_EQ(Records(Index()), records);
        }
    }
    // A count of any size reads to the end.
    EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 4, INT64_MAX),
              (std::vector<std::string>{"four", "five"}));
}

TEST_F(EventsLogTest, ARebuildUnderAnOpenWriterKeepsItsLaterLines) {
    Append("one");
    Append("two");
    Append("three");
    FlushEventsLog(t.Game);
    WriteIndex(Index(), {1, 1 << 20, 11}, Log());
    EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 3),
              (std::vector<std::string>{"one", "two", "three"}));
    Append("four");
    FlushEventsLog(t.Game);
    EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1, 6, 11, 18}));
    EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));
}

TEST_F(EventsLogTest, LongLinesAreReadOnlyAsFarAsAViewNeeds) {
    constexpr int64_t Longest = EventsLogLongestLineRead;
    // Lines about the bound, and one of a few megabytes, each with its line end.
    const std::vector<int64_t> lengths = {Longest - 1, Longest, Longest + 1, 4 << 20};
    std::string log;
    for (int64_t length : lengths)
        log += std::string(static_cast<size_t>(length), 'x') + "\r\n";
    WriteBytes(Log(), log + "end");
    BuildEventsLogRef(FileWriteGuard(), Log(), Index());
    const std::vector<std::string> read = ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 5);
    ASSERT_EQ(read.size(), 5u);
    for (size_t line = 0; line < lengths.size(); ++line) {
        EXPECT_EQ(read[line].size(), static_cast<size_t>(std::min(lengths[line], Longest)))
            << "line " << line + 1;
        EXPECT_EQ(read[line].find_first_not_of('x'), std::string::npos) << "line " << line + 1;
    }
    EXPECT_EQ(read[4], "end");

    // A line of a gigabyte that takes no room on disk is cut without being read or held whole.
    constexpr int64_t Size = 1LL << 30;
    WriteSparseLog(Log(), "a\r\n", Size, "\r\nz\r\n");
    WriteIndex(Index(), {1, 4, Size - 2}, Log());
    const std::vector<std::string> sparse = ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 3);
    ASSERT_EQ(sparse.size(), 3u);
    EXPECT_EQ(sparse[1].size(), static_cast<size_t>(Longest));
    EXPECT_EQ(sparse[2], "z");
}

TEST_F(EventsLogTest, AnIndexIsCheckedAgainstALongLastLine) {
    const std::string longLine(200 << 10, 'x');
    struct Case {
        std::string log;
        std::vector<int64_t> records;  // empty: the index is rebuilt from the log
        bool matches;
    };
    const Case cases[] = {
        {"a\r\n" + longLine + "\r\n", {}, true},
        {"a\r\n" + longLine, {}, true},
        {longLine + "\r\n", {}, true},
        // A line end deep inside what the index takes for the last line.
        {"a\r\n" + longLine + "\r\nb\r\n", {1, 4}, false},
        // A last record inside the last line.
        {"a\r\n" + longLine + "\r\n", {1, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "log of " << c.log.size() << " bytes");
        WriteBytes(Log(), c.log);
        if (c.records.empty())
            BuildEventsLogRef(FileWriteGuard(), Log(), Index());
        else
            WriteIndex(Index(), c.records, Log());
        EXPECT_EQ(EventsLogIndexMatches(Log(), Index()), c.matches);
    }
}

TEST_F(EventsLogTest, PositionsBeyondTwoGigabytesAreKept) {
    // A sparse log of 3 GiB whose second line "z" starts 3 bytes before its end, with its index.
    constexpr int64_t Size = 3LL << 30;
    WriteSparseLog(Log(), "", Size, "\nz\r\n");
    WriteIndex(Index(), {1, Size - 2}, Log());
    ASSERT_TRUE(EventsLogIndexMatches(Log(), Index()));
    Append("after");
    FlushEventsLog(t.Game);
    EXPECT_EQ(Records(Index()), (std::vector<int64_t>{1, Size - 2, Size + 1}));
    EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 2, 2),
              (std::vector<std::string>{"z", "after"}));
}

TEST_F(EventsLogTest, TextIsWrittenInCodePage1252) {
    Append("caf\xc3\xa9");
    FlushEventsLog(t.Game);
    EXPECT_EQ(Bytes(Log()), "caf\xe9\r\n");
    EXPECT_EQ(ReadEventsLogLines(FileWriteGuard(), Log(), Index(), 1, 1),
              (std::vector<std::string>{"caf\xc3\xa9"}));
}

// Records how far long work came, and cancels it at the given report.
class CancellingProgress final : public WorkProgress {
public:
    explicit CancellingProgress(int cancelAt) : m_cancelAt(cancelAt) {}
    std::vector<std::pair<int64_t, int64_t>> Reports;
    bool Advance(int64_t done, int64_t total) override {
        Reports.emplace_back(done, total);
        return static_cast<int>(Reports.size()) != m_cancelAt;
    }

private:
    int m_cancelAt;
};

TEST_F(EventsLogTest, ARebuildReportsItsProgressAndCancelledLeavesNoIndexThatCouldPass) {
    // Five megabytes of zero bytes, then lines: a rebuild reads it a megabyte at a time.
    WriteSparseLog(Log(), "", 5 << 20, "\r\nlast\r\n");
    CancellingProgress all(0);
    BuildEventsLogRef(FileWriteGuard(), Log(), Index(), &all);
    ASSERT_GE(all.Reports.size(), 5u);
    for (size_t i = 0; i < all.Reports.size(); ++i) {
        EXPECT_EQ(all.Reports[i].second, int64_t{5} << 20);
        if (i > 0) {
            EXPECT_GT(all.Reports[i].first, all.Reports[i - 1].first);
        }
    }
    EXPECT_EQ(all.Reports.back().first, int64_t{5} << 20);
    EXPECT_TRUE(EventsLogIndexMatches(Log(), Index()));

    // The log grows, so the index no longer describes it; a rebuild cancelled half-way leaves it empty.
    WriteSparseLog(Log(), "", 6 << 20, "\r\nlast\r\n");
    CancellingProgress cancelled(3);
    EXPECT_THROW(BuildEventsLogRef(FileWriteGuard(), Log(), Index(), &cancelled), WorkCancelled);
    EXPECT_EQ(cancelled.Reports.size(), 3u);
    EXPECT_TRUE(Records(Index()).empty());
    EXPECT_FALSE(EventsLogIndexMatches(Log(), Index()));
}

}  // namespace
}  // namespace rv::testing
