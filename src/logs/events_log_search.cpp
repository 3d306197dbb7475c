#include "logs/events_log_search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "common/file_descriptor.h"
#include "common/file_open.h"
#include "common/trapped_error.h"
#include "game/events_log_file.h"

namespace rv {
namespace {

// The stretch of the log read at a time: large enough to read at the disk's pace, small enough that
// a search of any log takes little memory.
constexpr size_t BlockSize = 1 << 20;

// Code page 1252's lower case: ASCII, the accented capitals and the four capitals of 0x8A..0x9F.
constexpr std::array<uint8_t, 256> LowerCaseTable() {
    std::array<uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<size_t>(c)] = static_cast<uint8_t>(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        table[static_cast<size_t>(c)] = static_cast<uint8_t>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7)
            table[static_cast<size_t>(c)] = static_cast<uint8_t>(c + 32);
    }
    table[0x8A] = 0x9A;
    table[0x8C] = 0x9C;
    table[0x8E] = 0x9E;
    table[0x9F] = 0xFF;
    return table;
}
constexpr std::array<uint8_t, 256> LowerCase = LowerCaseTable();

void LowerInPlace(char* text, size_t size) {
    for (size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(LowerCase[static_cast<uint8_t>(text[i])]);
}

size_t CountLineEnds(const char* text, size_t size) {
    return static_cast<size_t>(std::count(text, text + size, '\n'));
}

// The index did not describe the log after all.
struct IndexMismatch {};

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path)
        : m_path(path), m_file(OpenRegularFile(path, O_RDONLY)) {
        struct stat info {};
        if (!m_file.IsOpen() || ::fstat(m_file.Get(), &info) != 0)
            Fail();
        m_size = info.st_size;
    }

    int64_t Size() const { return m_size; }
    // Reads exactly `size` bytes at `offset`; a file that ends sooner changed under the search.
    void Read(char* data, size_t size, int64_t offset) const {
        size_t done = 0;
        while (done < size) {
            const ssize_t got =
                ::pread(m_file.Get(), data + done, size - done, offset + static_cast<int64_t>(done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                Fail();
            if (got == 0)
                throw IndexMismatch{};
            done += static_cast<size_t>(got);
        }
    }

private:
    [[noreturn]] void Fail() const {
        throw TrappedError(errno == ENOENT ? ErrorCode::PathNotFound : ErrorCode::PathFileAccess,
                           m_path.string());
    }

    std::filesystem::path m_path;
    FileDescriptor m_file;
    int64_t m_size = 0;
};

// Finds the search key in lower-cased text. A key never holds a line end, so whatever it finds lies
// within one line.
class Matcher {
public:
    explicit Matcher(std::string_view key) : m_key(key) {}

    // Bytes a match may reach beyond the block it starts in.
    size_t Overlap() const { return m_key.empty() ? 0 : m_key.size() - 1; }

    // The first match in text[0, size), or npos.
    size_t First(const char* text, size_t size) const {
        if (m_key.empty()) {
            for (size_t i = 0; i < size; ++i) {
                if (text[i] != '\n' && text[i] != '\r')
                    return i;
            }
            return std::string_view::npos;
        }
        const void* found = ::memmem(text, size, m_key.data(), m_key.size());
        return found == nullptr ? std::string_view::npos
                                : static_cast<size_t>(static_cast<const char*>(found) - text);
    }

    // The last match in text[0, size) that starts before `startsBefore`, or npos.
    size_t Last(const char* text, size_t size, size_t startsBefore) const {
        if (m_key.empty()) {
            for (size_t i = std::min(startsBefore, size); i > 0; --i) {
                if (text[i - 1] != '\n' && text[i - 1] != '\r')
                    return i - 1;
            }
            return std::string_view::npos;
        }
        size_t last = std::string_view::npos;
        for (size_t from = 0; from < startsBefore;) {
            const size_t found = First(text + from, size - from);
            if (found == std::string_view::npos || from + found >= startsBefore)
                break;
            last = from + found;
            from = last + 1;
        }
        return last;
    }

private:
    std::string_view m_key;
};

// Lines First..Last of the log, which the index places at bytes [Begin, End).
struct Stretch {
    int64_t First = 0;
    int64_t Last = 0;
    int64_t Begin = 0;
    int64_t End = 0;
};

class LogSearch {
public:
    LogSearch(const std::filesystem::path& logPath, const std::filesystem::path& indexPath,
              std::string_view key, WorkProgress* progress)
        : m_log(logPath), m_index(indexPath), m_matcher(key), m_progress(progress) {
        m_block.reserve(BlockSize + key.size());
    }

    int64_t LineCount() const { return m_index.Size() / EventsLogIndexRecordSize; }

    // The first (forward) or last (backward) matching line of lines first..last, or 0.
    int64_t Search(int64_t first, int64_t last, EventsLogSearchDirection direction) {
        if (first > last)
            return 0;
        const Stretch stretch = Locate(first, last);
        return direction == EventsLogSearchDirection::Forward ? Forward(stretch) : Backward(stretch);
    }

private:
    int64_t Record(int64_t line) const {
        std::array<char, EventsLogIndexRecordSize> bytes{};
        m_index.Read(bytes.data(), bytes.size(), (line - 1) * EventsLogIndexRecordSize);
        uint64_t value = 0;
        for (size_t byte = bytes.size(); byte > 0; --byte)
            value = (value << 8) | static_cast<uint8_t>(bytes[byte - 1]);
        return static_cast<int64_t>(value);
    }

    bool LineEndAt(int64_t offset) const {
        char byte = 0;
        m_log.Read(&byte, 1, offset);
        return byte == '\n';
    }

    // The byte offset of the start of the line that holds the byte at `offset`.
    int64_t LineStartOf(int64_t offset) {
        std::array<char, 4096> bytes{};
        while (offset > 0) {
            const int64_t from = std::max<int64_t>(0, offset - static_cast<int64_t>(bytes.size()));
            const auto size = static_cast<size_t>(offset - from);
            m_log.Read(bytes.data(), size, from);
            for (size_t i = size; i > 0; --i) {
                if (bytes[i - 1] == '\n')
                    return from + static_cast<int64_t>(i);
            }
            offset = from;
        }
        return 0;
    }

    // The line numbers of a search are counted from one end of a stretch, so an index whose records
    // between the ends are wrong (repeated, missing) would answer a line where the log holds another,
    // or one it does not have. The answer stands only when the index places exactly the line that
    // holds the match at that number, after its neighbour and before the next.
    int64_t Checked(int64_t line, int64_t matchOffset) {
        const int64_t start = Record(line) - 1;
        if (start != LineStartOf(matchOffset) || (line > 1 && Record(line - 1) - 1 >= start) ||
            (line < LineCount() && Record(line + 1) - 1 <= matchOffset))
            throw IndexMismatch{};
        return line;
    }

    // Where the index places the lines; the places must start lines of the log.
    Stretch Locate(int64_t first, int64_t last) const {
        const int64_t size = m_log.Size();
        const int64_t begin = Record(first) - 1;
        const int64_t end = last < LineCount() ? Record(last + 1) - 1 : size;
        if (begin < 0 || begin > end || end > size || (begin > 0 && !LineEndAt(begin - 1)) ||
            (end > begin && end < size && !LineEndAt(end - 1)))
            throw IndexMismatch{};
        return {first, last, begin, end};
    }

    // Reads bytes [offset, offset + size) of the log, lower-cased, behind the `kept` bytes already at
    // the front of the block.
    void ReadBlock(int64_t offset, size_t size, size_t kept) {
        // A search reads the log once at most, so the bytes read tell how far it has come.
        AdvanceWork(m_progress, m_bytesRead, m_log.Size());
        m_bytesRead = std::min(m_bytesRead + static_cast<int64_t>(size), m_log.Size());
        m_block.resize(kept + size);
        m_log.Read(m_block.data() + kept, size, offset);
        LowerInPlace(m_block.data() + kept, size);
    }

    // The number of lines in a stretch that holds `lineEnds` line ends and ends with `lastByte`.
    static int64_t LinesHeld(const Stretch& stretch, int64_t lineEnds, char lastByte) {
        return lineEnds + (stretch.End > stretch.Begin && lastByte != '\n' ? 1 : 0);
    }

    int64_t Forward(const Stretch& stretch) {
        int64_t line = stretch.First;  // the line of the block's first byte
        size_t kept = 0;
        char lastByte = '\n';
        for (int64_t offset = stretch.Begin; offset < stretch.End;) {
            const auto size = static_cast<size_t>(std::min<int64_t>(BlockSize, stretch.End - offset));
            const int64_t blockStart = offset - static_cast<int64_t>(kept);
            ReadBlock(offset, size, kept);
            offset += static_cast<int64_t>(size);
            lastByte = m_block.back();
            const size_t found = m_matcher.First(m_block.data(), m_block.size());
            if (found != std::string_view::npos) {
                const int64_t matched = line + static_cast<int64_t>(CountLineEnds(m_block.data(), found));
                if (matched > stretch.Last)
                    throw IndexMismatch{};
                return Checked(matched, blockStart + static_cast<int64_t>(found));
            }
            // The block's last bytes may begin a match that the next block completes.
            kept = std::min(m_matcher.Overlap(), m_block.size());
            const size_t passed = m_block.size() - kept;
            line += static_cast<int64_t>(CountLineEnds(m_block.data(), passed));
            std::memmove(m_block.data(), m_block.data() + passed, kept);
        }
        const int64_t lineEnds =
            line - stretch.First + static_cast<int64_t>(CountLineEnds(m_block.data(), kept));
        if (LinesHeld(stretch, lineEnds, lastByte) != stretch.Last - stretch.First + 1)
            throw IndexMismatch{};
        return 0;
    }

    int64_t Backward(const Stretch& stretch) {
        int64_t lineEndsAfter = 0;  // line ends from the block's end to the stretch's end
        bool endsWithLineEnd = true;
        std::vector<char> carry;  // the first bytes of the block read before, which follows this one
        for (int64_t offset = stretch.End; offset > stretch.Begin;) {
            const auto size = static_cast<size_t>(std::min<int64_t>(BlockSize, offset - stretch.Begin));
            offset -= static_cast<int64_t>(size);
            ReadBlock(offset, size, 0);
            if (offset + static_cast<int64_t>(size) == stretch.End)
                endsWithLineEnd = m_block.back() == '\n';
            m_block.insert(m_block.end(), carry.begin(), carry.end());
            const size_t found = m_matcher.Last(m_block.data(), m_block.size(), size);
            if (found != std::string_view::npos) {
                const int64_t after =
                    lineEndsAfter + static_cast<int64_t>(CountLineEnds(m_block.data() + found, size - found));
                const int64_t matched = stretch.Last - (after - (endsWithLineEnd ? 1 : 0));
                if (matched < stretch.First)
                    throw IndexMismatch{};
                return Checked(matched, offset + static_cast<int64_t>(found));
            }
            lineEndsAfter += static_cast<int64_t>(CountLineEnds(m_block.data(), size));
            carry.assign(m_block.begin(), m_block.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                m_matcher.Overlap(), m_block.size())));
        }
        if (LinesHeld(stretch, lineEndsAfter, endsWithLineEnd ? '\n' : 'x') !=
            stretch.Last - stretch.First + 1)
            throw IndexMismatch{};
        return 0;
    }

    ReadOnlyFile m_log;
    ReadOnlyFile m_index;
    Matcher m_matcher;
    WorkProgress* m_progress;
    int64_t m_bytesRead = 0;
    std::vector<char> m_block;
};

int64_t SearchOnce(const std::filesystem::path& logPath, const std::filesystem::path& indexPath,
                   int64_t topLine, std::string_view key, EventsLogSearchDirection direction,
                   WorkProgress* progress) {
    LogSearch search(logPath, indexPath, key, progress);
    const int64_t count = search.LineCount();
    if (count == 0)
        return 0;
    const int64_t top = std::clamp<int64_t>(topLine, 1, count);
    // The lines after the top line to the end, then from the start up to the top line itself; or
    // the lines before it back to the start, then from the end back to the top line.
    if (direction == EventsLogSearchDirection::Forward) {
        if (const int64_t found = search.Search(top + 1, count, direction))
            return found;
        return search.Search(1, top, direction);
    }
    if (const int64_t found = search.Search(1, top - 1, direction))
        return found;
    return search.Search(top, count, direction);
}

}  // namespace

std::string EventsLogSearchKey(std::string_view text) {
    std::string key = Utf8ToCp1252(text);
    std::erase_if(key, [](char c) { return c == '\r' || c == '\n'; });
    LowerInPlace(key.data(), key.size());
    return key;
}

std::optional<int64_t> SearchEventsLogLine(const std::filesystem::path& logPath,
                                           const std::filesystem::path& indexPath, int64_t topLine,
                                           std::string_view key, EventsLogSearchDirection direction,
                                           WorkProgress* progress) {
    try {
        return SearchOnce(logPath, indexPath, topLine, key, direction, progress);
    } catch (const IndexMismatch&) {
        return std::nullopt;
    }
}

int64_t FindEventsLogLine(const FileWriteGuard& guard, const std::filesystem::path& logPath,
                          const std::filesystem::path& indexPath, int64_t topLine, std::string_view key,
                          EventsLogSearchDirection direction, WorkProgress* progress) {
    if (const std::optional<int64_t> found =
            SearchEventsLogLine(logPath, indexPath, topLine, key, direction, progress))
        return *found;
    // The index belongs to another log, or to this one as it was: it is built afresh.
    BuildEventsLogRef(guard, logPath, indexPath, progress);
    // Not found again: the log changed while it was read.
    return SearchEventsLogLine(logPath, indexPath, topLine, key, direction, progress).value_or(0);
}

}  // namespace rv
