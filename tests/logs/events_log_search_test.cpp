#include "logs/events_log_search.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <vector>

#include "game/events_log_file.h"
#include "support/temp_folder.h"

namespace rv::testing {
namespace {

using enum EventsLogSearchDirection;

class EventsLogSearchTest : public ::testing::Test {
protected:
    TempFolder folder{"events-log-search"};
    std::filesystem::path Log() const { return folder / "Events Log.txt"; }
    std::filesystem::path Index() const { return folder / "Events Log.ref"; }

    void WriteLog(const std::string& bytes) {
        std::ofstream(Log(), std::ios::binary) << bytes;
        BuildEventsLogRef(FileWriteGuard(), Log(), Index());
    }
    int64_t Find(int64_t top, std::string_view text, EventsLogSearchDirection direction) {
        return FindEventsLogLine(FileWriteGuard(), Log(), Index(), top, EventsLogSearchKey(text), direction);
    }
};

TEST_F(EventsLogSearchTest, SearchesOnFromTheTopLineAndWrapsAround) {
    WriteLog("alpha\r\nBeta\r\n\r\ngamma beta\r\ndelta\r\n");
    struct Case {
        int64_t Top;
        std::string_view Text;
        EventsLogSearchDirection Direction;
        int64_t Found;
    };
    const Case cases[] = {
        {1, "beta", Forward, 2},
        {2, "beta", Forward, 4},
        {4, "BETA", Forward, 2},  // past the end, from the start
        {4, "beta", Backward, 2},
        {2, "beta", Backward, 4},  // before the start, from the end
        {5, "delta", Forward, 5},  // the top line itself is tested last
        {5, "delta", Backward, 5},
        {1, "epsilon", Forward, 0},
        {1, "epsilon", Backward, 0},
        {1, "a b", Forward, 4},
        // An empty text is found in every line that holds text, never in the empty third line.
        {2, "", Forward, 4},
        {4, "", Backward, 2},
        // A top line beyond the log counts as the last line.
        {9, "alpha", Backward, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.Top, c.Text, c.Direction), c.Found)
            << "top " << c.Top << " '" << c.Text << "' " << static_cast<int>(c.Direction);
}

TEST_F(EventsLogSearchTest, LinesOfForeignLogsAndAccentedCapitals) {
    // Line feeds alone end lines too, and a last line may have no line end.
    WriteLog("one\ntwo\r\nCAF\xC9 three\nlast line");
    EXPECT_EQ(Find(1, "caf\xC3\xA9", Forward), 3);  // typed in UTF-8, held in code page 1252
    EXPECT_EQ(Find(1, "LINE", Forward), 4);
    EXPECT_EQ(Find(1, "line", Backward), 4);
    EXPECT_EQ(Find(4, "two", Forward), 2);
    // A search text never matches across a line end.
    EXPECT_EQ(Find(1, "onetwo", Forward), 0);
}

TEST_F(EventsLogSearchTest, FindsTextThatCrossesTheBlocksItIsReadIn) {
    // 100-byte lines, so that the 1 MiB block edges fall inside lines.
    std::string bytes;
    const int lines = 40000;
    for (int i = 1; i <= lines; ++i) {
        std::string line = " Roll #" + std::to_string(i) + ":  7 (3.4) from RNG #1";
        line.resize(98, '.');
        bytes += line + "\r\n";
    }
    const size_t edge = 1 << 20;
    const size_t secondEdge = 2 << 20;
    bytes.replace(edge - 3, 6, "needle");
    bytes.replace(secondEdge - 2, 6, "needle");
    WriteLog(bytes);
    const auto lineOf = [](size_t offset) { return static_cast<int64_t>(offset / 100 + 1); };
    EXPECT_EQ(Find(1, "NEEDLE", Forward), lineOf(edge));
    EXPECT_EQ(Find(lineOf(edge), "needle", Forward), lineOf(secondEdge));
    EXPECT_EQ(Find(lines, "needle", Backward), lineOf(secondEdge));
    EXPECT_EQ(Find(lineOf(secondEdge), "needle", Backward), lineOf(edge));
    EXPECT_EQ(Find(lineOf(edge), "needle", Backward), lineOf(secondEdge));
    EXPECT_EQ(Find(1, "roll #40000:", Forward), lines);
    EXPECT_EQ(Find(lines, "roll #1:", Forward), 1);
    EXPECT_EQ(Find(1, "", Backward), lines);
}

TEST_F(EventsLogSearchTest, AnIndexOfAnotherLogIsRebuiltBeforeItsLinesAreTrusted) {
    WriteLog("first\r\nsecond\r\nthird\r\n");
    // The log is replaced by one of other lines with the same length and time: the old index's
    // records no longer start its lines.
    struct stat before {};
    ::stat(Log().c_str(), &before);
    std::ofstream(Log(), std::ios::binary) << "a\r\nb\r\nc\r\nd\r\ne\r\nwanted\r\n";
    const std::array<timespec, 2> times = {before.st_mtim, before.st_mtim};
    ::utimensat(AT_FDCWD, Log().c_str(), times.data(), 0);
    EXPECT_EQ(Find(1, "wanted", Forward), 6);
    EXPECT_EQ(CountEventsLogLines(Index()), 6);
}

TEST_F(EventsLogSearchTest, AnIndexWithWrongRecordsBetweenItsEndsNeverPlacesTheAnswerElsewhere) {
    // Records of a 3-line log, each list with the right first and last records and the log's time.
    struct Case {
        std::vector<int64_t> Records;
        int64_t Top;
        EventsLogSearchDirection Direction;
    };
    const Case cases[] = {
        {{1, 4, 7, 7, 7}, 1, Backward},  // repeated at the end: counted back from a line 5
        {{1, 4, 4, 7}, 1, Forward},      // repeated inside: line 3 would read "b"
        {{1, 4, 4, 7}, 4, Backward},
        {{1, 7}, 2, Backward},  // one missing
    };
    for (const Case& c : cases) {
        WriteLog("a\r\nb\r\nc\r\n");
        struct stat log {};
        ::stat(Log().c_str(), &log);
        {
            std::ofstream index(Index(), std::ios::binary | std::ios::trunc);
            for (int64_t record : c.Records)
                index.write(reinterpret_cast<const char*>(&record), sizeof record);
        }
        const std::array<timespec, 2> times = {log.st_mtim, log.st_mtim};
        ::utimensat(AT_FDCWD, Index().c_str(), times.data(), 0);
        const std::string key = c.Records.size() == 2 ? "b" : "c";
        const int64_t found = Find(c.Top, key, c.Direction);
        EXPECT_EQ(found, key == "b" ? 2 : 3) << c.Records.size() << " records, top " << c.Top;
        const std::vector<std::string> shown = ReadEventsLogLines(FileWriteGuard(), Log(), Index(), found, 1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], key);
    }
}

TEST_F(EventsLogSearchTest, ASearchReportsItsProgressAndTheNonCancelledGoesOn) {
    std::string log;
    for (int line = 1; line <= 200000; ++line)
        log += "line " + std::to_string(line) + "\r\n";
    WriteLog(log);
    struct Progress final : WorkProgress {
        int Reports = 0;
        int CancelAt = 0;
        bool Advance(int64_t done, int64_t total) override {
            EXPECT_LE(done, total);
            return ++Reports != CancelAt;
        }
    } progress;
    EXPECT_EQ(FindEventsLogLine(FileWriteGuard(), Log(), Index(), 1, EventsLogSearchKey("line 199999"),
                                Forward, &progress),
              199999);
    EXPECT_GE(progress.Reports, 2);
    progress.Reports = 0;
    progress.CancelAt = 2;
    EXPECT_THROW(FindEventsLogLine(FileWriteGuard(), Log(), Index(), 1, EventsLogSearchKey("not there"),
                                   Forward, &progress),
                 WorkCancelled);
}

}  // namespace
}  // namespace rv::testing
