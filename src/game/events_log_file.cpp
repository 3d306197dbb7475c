#include "game/events_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "common/cp1252.h"
#include "common/file_descriptor.h"
#include "common/file_open.h"
#include "common/file_write_guard.h"
#include "common/folder_refusal.h"
#include "common/record_file.h"
#include "common/trapped_error.h"
#include "game/events_log_tail.h"
#include "game/game.h"
#include "game/game_files.h"

namespace rv {
namespace {

constexpr size_t LogBufferSize = 1 << 16;
constexpr size_t IndexBufferSize = 1 << 13;
// The piece of a log that is looked at in one read while a long line is scanned for its line end.
constexpr size_t ScanBlockSize = 1 << 16;

ErrorCode ErrorOf(int error) {
    switch (error) {
        case ENOENT:
            return ErrorCode::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return ErrorCode::PermissionDenied;
        default:
            // A full disk, or a file grown to the limit it may reach, is DiskFull.
            return WriteErrorCode(error);
    }
}

[[noreturn]] void ThrowFileError(const std::filesystem::path& path) {
    throw TrappedError(ErrorOf(errno), path.string());
}

bool StatFile(const std::filesystem::path& path, struct stat& info) {
    return ::stat(path.c_str(), &info) == 0;
}

void WriteAll(int file, const char* data, size_t size, const std::filesystem::path& path) {
    while (size > 0) {
        const ssize_t written = ::write(file, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowFileError(path);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// Reads up to `size` bytes at `offset`; returns how many were read.
size_t ReadAt(int file, char* data, size_t size, int64_t offset, const std::filesystem::path& path) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(file, data + done, size - done, offset + static_cast<int64_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowFileError(path);
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

void PutRecord(std::vector<char>& buffer, int64_t position) {
    const auto value = static_cast<uint64_t>(position);
    for (int byte = 0; byte < EventsLogIndexRecordSize; ++byte)
        buffer.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

int64_t GetRecord(const char* bytes) {
    uint64_t value = 0;
    for (int byte = EventsLogIndexRecordSize - 1; byte >= 0; --byte)
        value = (value << 8) | static_cast<uint8_t>(bytes[byte]);
    return static_cast<int64_t>(value);
}

// Gives the index the log's exact modification time, so that the two are seen to belong together.
void MatchIndexTime(int logFile, int indexFile, const std::filesystem::path& indexPath) {
    struct stat log {};
    if (::fstat(logFile, &log) != 0)
        ThrowFileError(indexPath);
    const std::array<timespec, 2> times = {timespec{0, UTIME_OMIT}, log.st_mtim};
    if (::futimens(indexFile, times.data()) != 0)
        ThrowFileError(indexPath);
}

// Whether `position` (from 1) starts the log's last line: a line end just before it and none from there
// on but, at most, the log's final byte. The line is looked at a block at a time, so a last line of any
// length takes little memory, and its reading never costs more than the rebuild it saves.
bool StartsLastLine(int logFile, int64_t logSize, int64_t position, const std::filesystem::path& logPath) {
    std::vector<char> block(ScanBlockSize);
    if (position > 1 && (ReadAt(logFile, block.data(), 1, position - 2, logPath) != 1 || block[0] != '\n'))
        return false;
    for (int64_t offset = position - 1; offset < logSize - 1;) {
        const size_t wanted = static_cast<size_t>(std::min<int64_t>(logSize - 1 - offset, ScanBlockSize));
        if (ReadAt(logFile, block.data(), wanted, offset, logPath) != wanted ||
            std::memchr(block.data(), '\n', wanted) != nullptr)
            return false;
        offset += static_cast<int64_t>(wanted);
    }
    return true;
}

// Reads into `text` the line that the index places from `start` up to `end` (1-based; `end` is the next
// line's position, or the log's length plus 1 for its last line), at most EventsLogLongestLineRead
// bytes of it and without its line end. Returns false when the two positions cannot bound one line of
// the log: outside the log, not rising, not just after a line end, or with a line end inside.
bool ReadIndexedLine(int logFile, int64_t logSize, int64_t start, int64_t end,
                     const std::filesystem::path& logPath, std::string& text) {
    if (start < 1 || start > logSize || end <= start || end > logSize + 1)
        return false;
    const bool endsLog = end == logSize + 1;
    const bool whole = end - start <= EventsLogLongestLineRead;
    // The byte before the line is read with it, to see that a line end precedes it.
    const int64_t before = start > 1 ? 1 : 0;
    text.resize(static_cast<size_t>((whole ? end - start : EventsLogLongestLineRead) + before));
    if (ReadAt(logFile, text.data(), text.size(), start - 1 - before, logPath) != text.size())
        return false;
    if (before == 1) {
        if (text.front() != '\n')
            return false;
        text.erase(0, 1);
    }
    // Only a line's last byte may end it, and every line but the log's last has its line end.
    const size_t lineEnd = text.find('\n');
    if (whole) {
        if (lineEnd == std::string::npos ? !endsLog : lineEnd + 1 != text.size())
            return false;
    } else {
        char last = 0;
        if (lineEnd != std::string::npos ||
            (!endsLog && (ReadAt(logFile, &last, 1, end - 2, logPath) != 1 || last != '\n')))
            return false;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return true;
}

// Reads lines first.. of the log into `lines`, at most `count`, checking every record it uses against
// the log. Returns false at the first record that does not fit, with the lines read before it.
bool ReadCheckedLines(const std::filesystem::path& logPath, const std::filesystem::path& indexPath,
                      int64_t first, int64_t count, std::vector<std::string>& lines) {
    const int64_t total = CountEventsLogLines(indexPath);
    if (first < 1 || first > total || count <= 0)
        return true;
    const int64_t last = first - 1 + std::min(count, total - first + 1);
    FileDescriptor indexFile(OpenRegularFile(indexPath, O_RDONLY));
    FileDescriptor logFile(OpenRegularFile(logPath, O_RDONLY));
    if (indexFile.Get() < 0)
        ThrowFileError(indexPath);
    if (logFile.Get() < 0)
        ThrowFileError(logPath);
    struct stat log {};
    if (::fstat(logFile.Get(), &log) != 0)
        ThrowFileError(logPath);
    // Every line holds at least its line end, so an index of more records than the log has bytes is
    // not the log's.
    if (total > log.st_size)
        return false;

    // One record more than the lines asked for gives the end of the last of them. Records the index
    // no longer holds read as 0, which no line starts at.
    const int64_t wanted = last - first + 1 + (last < total ? 1 : 0);
    std::vector<char> records(static_cast<size_t>(wanted * EventsLogIndexRecordSize));
    ReadAt(indexFile.Get(), records.data(), records.size(), (first - 1) * EventsLogIndexRecordSize,
           indexPath);
    const auto record = [&](int64_t line) {
        return GetRecord(&records[static_cast<size_t>((line - first) * EventsLogIndexRecordSize)]);
    };
    std::string text;
    for (int64_t line = first; line <= last; ++line) {
        const int64_t end = line < total ? record(line + 1) : log.st_size + 1;
        if (!ReadIndexedLine(logFile.Get(), log.st_size, record(line), end, logPath, text))
            return false;
        lines.push_back(Cp1252ToUtf8(text));
    }
    return true;
}

// Whether the log is empty or ends with a line end. A log that cannot be read is taken as ending
// with one: the writer needs only to append to it.
bool EndsWithLineEnd(const std::filesystem::path& logPath, int64_t logSize) {
    if (logSize == 0)
        return true;
    FileDescriptor logFile(OpenRegularFile(logPath, O_RDONLY));
    char last = '\n';
    if (logFile.Get() >= 0)
        ReadAt(logFile.Get(), &last, 1, logSize - 1, logPath);
    return last == '\n';
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool EventsLogIndexMatches(const std::filesystem::path& logPath, const std::filesystem::path& indexPath) {
    struct stat log {};
    struct stat index {};
    if (!StatFile(logPath, log) || !StatFile(indexPath, index))
        return false;
    if (log.st_mtim.tv_sec != index.st_mtim.tv_sec || index.st_size % EventsLogIndexRecordSize != 0)
        return false;
    const int64_t records = index.st_size / EventsLogIndexRecordSize;
    if (records == 0)
        return log.st_size == 0;

    FileDescriptor indexFile(OpenRegularFile(indexPath, O_RDONLY));
    if (indexFile.Get() < 0)
        return false;
    std::array<char, EventsLogIndexRecordSize> record{};
    if (ReadAt(indexFile.Get(), record.data(), record.size(), 0, indexPath) != record.size() ||
        GetRecord(record.data()) != 1)
        return false;
    if (ReadAt(indexFile.Get(), record.data(), record.size(), index.st_size - EventsLogIndexRecordSize,
               indexPath) != record.size())
        return false;
    // Positions rise from 1, so the last is at least the number of records, and it lies in the log.
    const int64_t last = GetRecord(record.data());
    if (last < records || last > log.st_size)
        return false;
    FileDescriptor logFile(OpenRegularFile(logPath, O_RDONLY));
    return logFile.Get() >= 0 && StartsLastLine(logFile.Get(), log.st_size, last, logPath);
}

void BuildEventsLogRef(const FileWriteGuard& guard, const std::filesystem::path& logPath,
                       const std::filesystem::path& indexPath, WorkProgress* progress) {
    FileDescriptor logFile(OpenRegularFile(logPath, O_RDONLY));
    if (logFile.Get() < 0)
        ThrowFileError(logPath);
    struct stat log {};
    if (::fstat(logFile.Get(), &log) != 0)
        ThrowFileError(logPath);
    // The index is rewritten in place rather than replaced, so that a writer holding it open for
    // appending goes on appending to the file on disk. An index that cannot be opened for writing is
    // replaced.
    constexpr int IndexFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    int opened = guard.OpenForWriting(indexPath, IndexFlags, 0644);
    if (opened < 0) {
        std::error_code ignored;
        guard.Remove(indexPath, ignored);
        opened = guard.OpenForWriting(indexPath, IndexFlags, 0644);
    }
    FileDescriptor indexFile(opened);
    if (indexFile.Get() < 0)
        ThrowFileError(indexPath);

    std::vector<char> block(1 << 20);
    std::vector<char> records;
    records.reserve(IndexBufferSize + EventsLogIndexRecordSize);
    int64_t offset = 0;
    bool lineStarts = true;
    for (;;) {
        try {
            AdvanceWork(progress, offset, log.st_size);
        } catch (const WorkCancelled&) {
            // Half an index would pass for the whole one of a shorter log.
            if (::ftruncate(indexFile.Get(), 0) != 0)
                ThrowFileError(indexPath);
            throw;
        }
        const size_t got = ReadAt(logFile.Get(), block.data(), block.size(), offset, logPath);
        if (got == 0)
            break;
        for (size_t i = 0; i < got; ++i) {
            if (lineStarts) {
                PutRecord(records, offset + static_cast<int64_t>(i) + 1);
                lineStarts = false;
            }
            if (block[i] == '\n')
                lineStarts = true;
            if (records.size() >= IndexBufferSize) {
                WriteAll(indexFile.Get(), records.data(), records.size(), indexPath);
                records.clear();
            }
        }
        offset += static_cast<int64_t>(got);
    }
    WriteAll(indexFile.Get(), records.data(), records.size(), indexPath);
    MatchIndexTime(logFile.Get(), indexFile.Get(), indexPath);
}

int64_t CountEventsLogLines(const std::filesystem::path& indexPath) {
    struct stat index {};
    if (!StatFile(indexPath, index))
        return 0;
    return index.st_size / EventsLogIndexRecordSize;
}

std::vector<std::string> ReadEventsLogLines(const FileWriteGuard& guard, const std::filesystem::path& logPath,
                                            const std::filesystem::path& indexPath, int64_t first,
                                            int64_t count, WorkProgress* progress) {
    std::vector<std::string> lines;
    if (ReadCheckedLines(logPath, indexPath, first, count, lines))
        return lines;
    // A record that does not fit the log proves the index wrong; it is rebuilt from the log and read
    // again. Should that fail too, the log changed while it was read, and the lines that fit are shown.
    BuildEventsLogRef(guard, logPath, indexPath, progress);
    lines.clear();
    ReadCheckedLines(logPath, indexPath, first, count, lines);
    return lines;
}

EventsLogWriter::~EventsLogWriter() {
    try {
        Close();
    } catch (const TrappedError&) {
        // Nothing can be told from here; whatever was written before stays.
    }
}

void EventsLogWriter::Open(const FileWriteGuard& guard, std::string_view logPath,
                           const std::filesystem::path& indexFolder) {
    Close();
    const std::filesystem::path log(logPath);
    const std::filesystem::path index = indexFolder / EventsLogIndexFileName;
    // A log this copy must not write is refused before its index is touched.
    guard.RefuseGuarded(log);
    std::error_code ignored;
    if (!std::filesystem::exists(log))
        guard.Remove(index, ignored);
    else if (!EventsLogIndexMatches(log, index))
        BuildEventsLogRef(guard, log, index);

    FileHold logHold;
    FileDescriptor logFile(guard.OpenHeldForWriting(log, O_WRONLY | O_CREAT | O_APPEND, 0644, logHold));
    if (logFile.Get() < 0)
        ThrowFileError(log);
    FileDescriptor indexFile(guard.OpenForWriting(index, O_WRONLY | O_CREAT | O_APPEND, 0644));
    if (indexFile.Get() < 0)
        ThrowFileError(index);
    struct stat logInfo {};
    struct stat indexInfo {};
    if (::fstat(logFile.Get(), &logInfo) != 0 || ::fstat(indexFile.Get(), &indexInfo) != 0)
        ThrowFileError(log);

    m_logFile = std::move(logFile);
    m_logHold = std::move(logHold);
    m_indexFile = std::move(indexFile);
    m_guard = &guard;
    m_logPath.assign(logPath);
    m_indexPath = index;
    m_logLength = logInfo.st_size;
    m_lineCount = indexInfo.st_size / EventsLogIndexRecordSize;
    m_logBuffer.reserve(LogBufferSize);
    m_indexBuffer.reserve(IndexBufferSize);
    // A log whose last line has no line end (cut short, or a text file of another program) gets one
    // first, so that the next line starts a line of its own, where its index record says it does.
    if (!EndsWithLineEnd(log, m_logLength)) {
        m_logBuffer.assign({'\r', '\n'});
        m_logLength += 2;
    }
    // Newly created files get the same time at once.
    m_written = true;
    Flush();
    if (m_takeBack.Mark == TakeBackPoint::State::AtNextOpen)
        MarkTakeBackPoint();
}

void EventsLogWriter::MarkTakeBackPoint() {
    if (!IsOpen()) {
        m_takeBack = {.Mark = TakeBackPoint::State::AtNextOpen};
        return;
    }
    m_takeBack = {.Mark = TakeBackPoint::State::Marked,
                  .LogPath = m_logPath,
                  .LogLength = m_logLength,
                  .LineCount = m_lineCount};
}

void EventsLogWriter::TakeBack() {
    const TakeBackPoint point = std::exchange(m_takeBack, TakeBackPoint{});
    // A log changed under the writer since (re-read from its file) is left as it is.
    if (point.Mark != TakeBackPoint::State::Marked || !IsOpen() || point.LogPath != m_logPath ||
        point.LogLength > m_logLength || point.LineCount > m_lineCount)
        return;
    const auto cut = [](const FileDescriptor& file, std::vector<char>& buffer, int64_t end, int64_t keep,
                        const std::filesystem::path& path) {
        const int64_t written = end - static_cast<int64_t>(buffer.size());
        if (keep >= written) {
            buffer.resize(static_cast<size_t>(keep - written));
            return;
        }
        buffer.clear();
        if (::ftruncate(file.Get(), static_cast<off_t>(keep)) != 0)
            ThrowFileError(path);
    };
    try {
        cut(m_logFile, m_logBuffer, m_logLength, point.LogLength, m_logPath);
        cut(m_indexFile, m_indexBuffer, m_lineCount * EventsLogIndexRecordSize,
            point.LineCount * EventsLogIndexRecordSize, m_indexPath);
    } catch (const TrappedError&) {
        Abandon();
        throw;
    }
    m_logLength = point.LogLength;
    m_lineCount = point.LineCount;
    // The index takes the log's time again when they are next written out.
    m_written = true;
}

int64_t EventsLogWriter::Append(const FileWriteGuard& guard, std::string_view logPath,
                                const std::filesystem::path& indexFolder, std::string_view line) {
    if (!IsOpen() || logPath != m_logPath)
        Open(guard, logPath, indexFolder);

    // The log holds code page 1252; nearly every line is plain ASCII and is copied as it is.
    std::string converted;
    if (!IsAscii(line)) {
        converted = Utf8ToCp1252(line);
        line = converted;
    }
    // The lines held back go out first, so that the line's number and place count from the log as it is.
    if (m_logBuffer.size() + line.size() + 2 > LogBufferSize)
        WriteOut(m_logFile, m_logBuffer, m_logPath);
    const int64_t number = m_lineCount + 1;
    if (m_indexBuffer.size() + EventsLogIndexRecordSize > IndexBufferSize)
        WriteOut(m_indexFile, m_indexBuffer, m_indexPath);
    PutRecord(m_indexBuffer, m_logLength + 1);
    m_logBuffer.insert(m_logBuffer.end(), line.begin(), line.end());
    m_logBuffer.push_back('\r');
    m_logBuffer.push_back('\n');
    m_logLength += static_cast<int64_t>(line.size()) + 2;
    m_lineCount = number;
    m_written = true;
    if (m_logBuffer.size() > LogBufferSize)
        WriteOut(m_logFile, m_logBuffer, m_logPath);
    return number;
}

void EventsLogWriter::WriteOut(const FileDescriptor& file, std::vector<char>& buffer,
                               const std::filesystem::path& path) {
    // The log holds what the writer wrote unless it changed under the writer: cut short by a crash of
    // what last wrote it, or written by another program. One look at its length per write-out (not per
    // line) tells; the lines held back then start on a line of their own.
    const bool log = &file == &m_logFile;
    struct stat info {};
    const bool changed = log && ::fstat(file.Get(), &info) == 0 &&
                         info.st_size != m_logLength - static_cast<int64_t>(buffer.size());
    if (changed && !EndsWithLineEnd(path, info.st_size))
        buffer.insert(buffer.begin(), {'\r', '\n'});
    try {
        WriteAll(file.Get(), buffer.data(), buffer.size(), path);
        buffer.clear();
        if (changed) {
            // The records held back count from where the writer took the log to end: the index is made
            // again from the log as it is, and the writer goes on from there.
            m_indexBuffer.clear();
            BuildEventsLogRef(*m_guard, m_logPath, m_indexPath);
            struct stat index {};
            if (::fstat(file.Get(), &info) != 0 || ::fstat(m_indexFile.Get(), &index) != 0)
                ThrowFileError(path);
            m_logLength = info.st_size;
            m_lineCount = index.st_size / EventsLogIndexRecordSize;
        }
    } catch (const TrappedError&) {
        // What the failed write put into the file is cut off below; none of it is written again.
        buffer.clear();
        Abandon();
        throw;
    }
}

void EventsLogWriter::Abandon() {
    if (m_logFile.IsOpen()) {
        // The lines the log still holds back go out as far as there is room, when the index failed
        // first: the index is rebuilt from the log when it is next opened.
        try {
            WriteAll(m_logFile.Get(), m_logBuffer.data(), m_logBuffer.size(), m_logPath);
        } catch (const TrappedError&) {
            // The failure that stopped the writer is the one reported.
        }
        // Whichever write failed, a write of the log may have stopped within a line: the log keeps its
        // whole lines, so that the next line written starts one of its own.
        CutEventsLogToWholeLines(m_logFile.Get(), m_logPath);
    }
    m_logFile = FileDescriptor();
    m_logHold.Reset();
    m_indexFile = FileDescriptor();
    m_written = false;
    // The buffers are emptied, so that nothing meant for this log reaches another.
    m_logBuffer.clear();
    m_indexBuffer.clear();
}

void EventsLogWriter::Flush() {
    if (!IsOpen() || !m_written)
        return;
    WriteOut(m_logFile, m_logBuffer, m_logPath);
    WriteOut(m_indexFile, m_indexBuffer, m_indexPath);
    try {
        MatchIndexTime(m_logFile.Get(), m_indexFile.Get(), m_indexPath);
    } catch (const TrappedError&) {
        Abandon();
        throw;
    }
    m_written = false;
}

void EventsLogWriter::Close() {
    if (!IsOpen())
        return;
    // Flush closes the writer itself when it fails.
    Flush();
    m_logFile = FileDescriptor();
    m_logHold.Reset();
    m_indexFile = FileDescriptor();
    std::vector<char>().swap(m_logBuffer);
    std::vector<char>().swap(m_indexBuffer);
}

void AppendEventsLog(Game& game, std::string_view line) {
    EventsLogState& log = game.State.EventsLog;
    // After a failure nothing more is written until the player has been told.
    if (Files(game).EventsLog.HeldFailure() != nullptr)
        return;
    if (log.EventsLogFilePath.empty())
        log.EventsLogFilePath = (game.Paths.DataFolder / EventsLogFileName).string();
    int64_t number = 0;
    try {
        number = Files(game).EventsLog.Append(game.Paths.WriteGuard, log.EventsLogFilePath,
                                              game.Paths.DataFolder, line);
    } catch (const TrappedError& error) {
        // The line may come from the middle of a roll's settlement, which must be finished whatever
        // happens to its log: the failure waits for the end of the roll to be told.
        HoldEventsLogFailure(game, error);
        return;
    }
    if (log.ScrollNewRollsToTopOn) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string_view::npos && line.substr(start).starts_with("Roll"))
            log.EventsLogTopLine = static_cast<int32_t>(std::min<int64_t>(number, INT32_MAX));
    }
}

void EventsLogWriter::HoldFailure(const TrappedError& error) {
    m_heldFailure = error;
    const auto* refused = dynamic_cast<const FolderRefusedError*>(&error);
    m_heldRefusal = refused != nullptr ? std::optional<FolderRefusal>(refused->Why()) : std::nullopt;
}

void HoldEventsLogFailure(Game& game, const TrappedError& error) {
    Files(game).EventsLog.HoldFailure(error);
    game.State.EventsLog.RecordEventsOn = false;
    game.State.Roll.GameModified = true;
}

void FlushEventsLog(Game& game) {
    Files(game).EventsLog.Flush();
}

}  // namespace rv
