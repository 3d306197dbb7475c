// Fuzz target of the Events Log window's search (FindEventsLogLine), over whatever the log and its
// index hold.
//
// An input holds the search text and both files: byte 0 the options (bit 0: the index has the log's
// modification time, as a matching index has; bit 1: search backward; bits 2-7: the top line), byte 1
// the search text's length (bits 0-6) and whether the search is made on the index as it is (bit 7)
// rather than as the window makes it, after checking that the index matches the log and rebuilding it
// otherwise; bytes 2-3 the index's length (little-endian), then the search text, the index and the
// log, each cut to what the input holds.
//
// Properties checked:
//  - The search never crashes and never fails, whatever the two files hold, and a line found is a
//    line of the log, or of the index searched: the search numbers lines by the index's records, and
//    of the records between the first and the last it checks only those that start its stretches.
//  - Searched as the window searches, through an index whose records are the starts of the log's
//    lines, and again through an index built from the log, the search finds the line that a walk over
//    every line in the search's order finds: after the top line to the end and round from the start to
//    the top line itself (backward: before it to the start, then from the end down to it), the first
//    line that, lower-cased, holds the text (any text, for an empty search).

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_write_guard.h"
#include "fuzz_support.h"
#include "game/events_log_file.h"
#include "logs/events_log_search.h"

using namespace rv;

namespace {

// Code page 1252's lower case, as the search compares.
char LowerCase(char c) {
    const auto byte = static_cast<uint8_t>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 32);
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E)
        return static_cast<char>(byte + 16);
    if (byte == 0x9F)
        return static_cast<char>(0xFF);
    return c;
}

// The log's lines without their line feeds, a last line without one too, with where each starts.
struct LogLines {
    std::vector<std::string> Text;
    std::vector<int64_t> Starts;  // from 1, as the index holds them
};

LogLines LinesOf(std::string_view log) {
    LogLines lines;
    for (size_t start = 0; start < log.size();) {
        const size_t end = std::min(log.find('\n', start), log.size());
        lines.Text.emplace_back(log.substr(start, end - start));
        lines.Starts.push_back(static_cast<int64_t>(start) + 1);
        start = end + 1;
    }
    return lines;
}

bool Holds(const std::string& line, std::string_view key) {
    if (key.empty())
        return line.find_first_not_of("\r\n") != std::string::npos;
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerCase);
    return lower.find(key) != std::string::npos;
}

int64_t WalkedSearch(const std::vector<std::string>& lines, int64_t topLine, std::string_view key,
                     bool backward) {
    const auto n = static_cast<int64_t>(lines.size());
    if (n == 0)
        return 0;
    const int64_t top = std::clamp<int64_t>(topLine, 1, n);
    for (int64_t step = 1; step <= n; ++step) {
        const int64_t line = backward ? (top - 1 - step + 2 * n) % n + 1 : (top - 1 + step) % n + 1;
        if (Holds(lines[static_cast<size_t>(line - 1)], key))
            return line;
    }
    return 0;
}

// Whether the index is whole records, each the start of the log's line of its number.
bool RecordsStartTheirLines(const std::vector<uint8_t>& index, const LogLines& lines) {
    if (index.size() % EventsLogIndexRecordSize != 0)
        return false;
    for (size_t at = 0; at + EventsLogIndexRecordSize <= index.size(); at += EventsLogIndexRecordSize) {
        uint64_t value = 0;
        for (size_t byte = EventsLogIndexRecordSize; byte > 0; --byte)
            value = (value << 8) | index[at + byte - 1];
        const size_t line = at / EventsLogIndexRecordSize;
        if (line >= lines.Starts.size() || static_cast<int64_t>(value) != lines.Starts[line])
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    const uint8_t options = data[0];
    const bool backward = (options & 2) != 0;
    const EventsLogSearchDirection direction =
        backward ? EventsLogSearchDirection::Backward : EventsLogSearchDirection::Forward;
    const int64_t topLine = options >> 2;
    size_t at = 4;
    const size_t textLength = std::min<size_t>(data[1] & 0x7F, size - at);
    const bool asTheWindowSearches = (data[1] & 0x80) == 0;
    const std::string key =
        EventsLogSearchKey(std::string_view(reinterpret_cast<const char*>(data + at), textLength));
    at += textLength;
    const size_t indexLength = std::min<size_t>(data[2] | (data[3] << 8), size - at);
    const std::vector<uint8_t> indexBytes(data + at, data + at + indexLength);
    const std::filesystem::path index = folder.Write(EventsLogIndexFileName, indexBytes);
    at += indexLength;
    const std::string_view logText(reinterpret_cast<const char*>(data + at), size - at);
    const std::filesystem::path log = folder.Write(EventsLogFileName, {data + at, size - at});

    // The index gets the log's modification time, or one far from it.
    struct stat logInfo {};
    RV_FUZZ_CHECK(::stat(log.c_str(), &logInfo) == 0);
    timespec time = logInfo.st_mtim;
    if ((options & 1) == 0)
        time.tv_sec -= 100;
    const std::array<timespec, 2> times = {time, time};
    RV_FUZZ_CHECK(::utimensat(AT_FDCWD, index.c_str(), times.data(), 0) == 0);

    const LogLines lines = LinesOf(logText);
    const auto lineCount = static_cast<int64_t>(lines.Text.size());
    const int64_t walked = WalkedSearch(lines.Text, topLine, key, backward);
    try {
        if (asTheWindowSearches && !EventsLogIndexMatches(log, index))
            BuildEventsLogRef(FileWriteGuard(), log, index);
        const std::vector<uint8_t> searched = fuzz::FileBytesOrEmpty(index);
        const int64_t found = FindEventsLogLine(FileWriteGuard(), log, index, topLine, key, direction);
        const auto indexLines = static_cast<int64_t>(searched.size()) / EventsLogIndexRecordSize;
        RV_FUZZ_CHECK(found >= 0 && found <= std::max(lineCount, indexLines));
        if (asTheWindowSearches && RecordsStartTheirLines(searched, lines))
            RV_FUZZ_CHECK(found == walked);

        BuildEventsLogRef(FileWriteGuard(), log, index);
        RV_FUZZ_CHECK(CountEventsLogLines(index) == lineCount);
        RV_FUZZ_CHECK(FindEventsLogLine(FileWriteGuard(), log, index, topLine, key, direction) == walked);
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(false);  // both files can be read and written
    }
    return 0;
}
