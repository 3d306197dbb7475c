// Fuzz target of the Events Log's index and lines: the viewer's reading of lines through the index
// (ReadEventsLogLines), and the writer that opens the log, checks or rebuilds its index and appends
// a line (AppendEventsLog, as every roll does).
//
// An input holds both files: byte 0 the options (bit 0: the index has the log's modification time,
// as a matching index has; bits 1-7: the first line read), byte 1 the number of lines read, bytes
// 2-3 the index's length (little-endian, cut to what the input holds), then the index, then the log.
//
// Properties checked:
//  - Reading lines and appending never crash, whatever the two files hold.
//  - The lines read are at most as many as asked for, and they are lines of the log, in a row, as
//    the log holds them (line ends removed, cut to the longest line read, code page 1252 as UTF-8).
//  - After a line is appended and the writer flushed, the index matches the log, reading all lines
//    through it gives the log's lines, the appended line last, and the index then counts them.

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "common/file_write_guard.h"
#include "fuzz_support.h"
#include "game/events_log_file.h"
#include "game/game_files.h"

using namespace rv;

namespace {

constexpr std::string_view AppendedLine = "Roll #1: 3-4  Seven";

// The log's lines as the viewer shows them, found apart from the index.
std::vector<std::string> LinesOf(std::string_view log) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < log.size();) {
        const size_t end = log.find('\n', start);
        const size_t next = end == std::string_view::npos ? log.size() : end + 1;
        std::string line(log.substr(start, std::min<size_t>(next - start, EventsLogLongestLineRead)));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(Cp1252ToUtf8(line));
        start = next;
    }
    return lines;
}

bool IsRunOf(const std::vector<std::string>& lines, const std::vector<std::string>& all) {
    if (lines.empty())
        return true;
    for (size_t from = 0; from + lines.size() <= all.size(); ++from) {
        if (std::equal(lines.begin(), lines.end(), all.begin() + static_cast<ptrdiff_t>(from)))
            return true;
    }
    return false;
}

std::string TextOf(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    const uint8_t options = data[0];
    const int64_t first = options >> 1;
    const int64_t count = data[1];
    const size_t indexLength = std::min<size_t>(data[2] | (data[3] << 8), size - 4);
    const std::filesystem::path index = folder.Write(EventsLogIndexFileName, {data + 4, indexLength});
    const std::filesystem::path log =
        folder.Write(EventsLogFileName, {data + 4 + indexLength, size - 4 - indexLength});

    // The index gets the log's modification time, or one far from it.
    struct stat logInfo {};
    RV_FUZZ_CHECK(::stat(log.c_str(), &logInfo) == 0);
    timespec time = logInfo.st_mtim;
    if ((options & 1) == 0)
        time.tv_sec -= 100;
    const std::array<timespec, 2> times = {time, time};
    RV_FUZZ_CHECK(::utimensat(AT_FDCWD, index.c_str(), times.data(), 0) == 0);

    const std::vector<std::string> before = LinesOf(TextOf(fuzz::FileBytesOrEmpty(log)));
    try {
        const std::vector<std::string> lines = ReadEventsLogLines(FileWriteGuard(), log, index, first, count);
        RV_FUZZ_CHECK(static_cast<int64_t>(lines.size()) <= count);
        RV_FUZZ_CHECK(IsRunOf(lines, before));
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(false);  // both files can be read and written
    }

    fuzz::FuzzGame game;
    game->State.EventsLog.EventsLogFilePath = log.string();
    try {
        AppendEventsLog(*game, AppendedLine);
        FlushEventsLog(*game);
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(false);
    }
    Files(*game).EventsLog.Close();
    const std::vector<std::string> after = LinesOf(TextOf(fuzz::FileBytesOrEmpty(log)));
    RV_FUZZ_CHECK(!after.empty() && after.back() == AppendedLine);
    RV_FUZZ_CHECK(EventsLogIndexMatches(log, index));
    // Only the index's first and last records are checked before it is trusted; the others are checked
    // as they are read, so the count is sure once every line has been read.
    RV_FUZZ_CHECK(ReadEventsLogLines(FileWriteGuard(), log, index, 1, std::numeric_limits<int64_t>::max()) ==
                  after);
    RV_FUZZ_CHECK(CountEventsLogLines(index) == static_cast<int64_t>(after.size()));
    return 0;
}
