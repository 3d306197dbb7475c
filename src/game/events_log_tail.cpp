#include "game/events_log_tail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <vector>

#include "common/file_descriptor.h"
#include "common/file_open.h"

namespace rv {
namespace {

constexpr int64_t TailScanSize = 1 << 20;

// The last bytes of a log (at most TailScanSize) and the offset they start at; nothing when the log
// cannot be read.
std::optional<std::pair<std::vector<char>, int64_t>> ReadTail(int logFile) {
    struct stat info {};
    if (::fstat(logFile, &info) != 0)
        return std::nullopt;
    const int64_t start = std::max<int64_t>(0, info.st_size - TailScanSize);
    std::vector<char> tail(static_cast<size_t>(info.st_size - start));
    size_t done = 0;
    while (done < tail.size()) {
        const ssize_t got =
            ::pread(logFile, tail.data() + done, tail.size() - done, start + static_cast<int64_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    tail.resize(done);
    return std::pair{std::move(tail), start};
}

}  // namespace

void CutEventsLogToWholeLines(int logFile, const std::filesystem::path& logPath) {
    // The writer's handle only writes: the log is read through one of its own.
    const FileDescriptor reader(OpenRegularFile(logPath, O_RDONLY));
    if (!reader.IsOpen())
        return;
    const auto read = ReadTail(reader.Get());
    if (!read)
        return;
    const auto& [tail, start] = *read;
    if (tail.empty() || tail.back() == '\n')
        return;
    const auto lastLineEnd = std::find(tail.rbegin(), tail.rend(), '\n');
    if (lastLineEnd != tail.rend())
        (void)!::ftruncate(logFile, start + static_cast<int64_t>(tail.rend() - lastLineEnd));
}

std::optional<int64_t> LastRollInEventsLog(const std::filesystem::path& logPath) {
    const FileDescriptor logFile(OpenRegularFile(logPath, O_RDONLY));
    if (!logFile.IsOpen())
        return std::nullopt;
    const auto read = ReadTail(logFile.Get());
    if (!read)
        return std::nullopt;
    const std::string_view text(read->first.data(), read->first.size());
    size_t position = 0;
    // The first line of a tail that does not start the log may be only the end of a line.
    if (read->second > 0) {
        position = text.find('\n');
        if (position == std::string_view::npos)
            return std::nullopt;
        ++position;
    }
    std::optional<int64_t> found;
    while (position < text.size()) {
        const size_t lineEnd = std::min(text.find('\n', position), text.size());
        std::string_view line = text.substr(position, lineEnd - position);
        position = lineEnd + 1;
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        constexpr std::string_view RollMark = "Roll #";
        if (!line.starts_with(RollMark))
            continue;
        int64_t number = 0;
        const char* digits = line.data() + RollMark.size();
        const auto [end, error] = std::from_chars(digits, line.data() + line.size(), number);
        if (error == std::errc() && end != digits)
            found = number;
    }
    return found;
}

}  // namespace rv
