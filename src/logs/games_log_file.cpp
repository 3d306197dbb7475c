#include "logs/games_log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <limits>

#include "common/atomic_file_writer.h"
#include "common/file_header.h"
#include "common/file_open.h"
#include "common/file_write_guard.h"
#include "common/not_a_file_error.h"
#include "settle/bet_statistics.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

constexpr std::array<std::string_view, GameResultValueCount> Captions = {
    "# Rolls",
    "# Bets Decided",
    "# Bets Won",
    "# Bets Lost",
    "# Bets Won/Lost (Net)",
    "$ Bets Decided (Handle)",
    "$ Bets Won",
    "$ Bets Lost",
    "$ Bets Won/Lost (Net)",
    "% Won or Lost (HA)",
    "Invested bankroll",
    "Ending bankroll",
    "Chip-Stack #0",
    "Chip-Stack #1",
    "Chip-Stack #2",
    "Chip-Stack #3",
    "Chip-Stack #4",
    "Chip-Stack #5",
    "Chip-Stack #6",
    "Chip-Stack #7",
    "Chip-Stack #8",
    "Chip-Stack #9",
    "Chip-Stack #10",
    "Chip-Stack #11",
    "Chip-Stack #12",
    "Chip-Stack #13",
    "Chip-Stack #14",
    "Chip-Stack #15",
    "Chip-Stack #16",
    "Chip-Stack #17",
    "Chip-Stack #18",
    "Chip-Stack #19",
};

int64_t RecordOffset(int64_t recordNumber) {
    return (recordNumber - 1) * static_cast<int64_t>(RecordSize);
}

// Opens the Games Log at `path`. Every Games Log operation opens the file, does its reading and
// writing and closes it again before it returns. A log written to is never reached through a link
// that stands in its place. What stands at the path when it is no file is told as what it is. An open
// that writes is asked of `guard` (nullptr for one that only reads).
FileDescriptor OpenGamesLogFile(const std::string& path, int flags, const FileWriteGuard* guard) {
    if ((flags & O_ACCMODE) == O_RDONLY)
        return FileDescriptor(OpenRegularFileOrRefuse(path, flags));
    assert(guard != nullptr);
    // Copies share a Games Log by design, taking turns under its lock below, so none holds it.
    return FileDescriptor(guard->OpenSharedForWriting(path, flags, 0666));
}

enum class IfMissing { NoFile, Fail };

// Opens the Games Log at `path` and takes its lock, shared (LOCK_SH) or exclusive (LOCK_EX). Copies of
// the program that share a log take turns at it this way, so two appends never take the same count and
// no reader meets an append half done. Deleting games and starting a new log put a new file in place
// while they hold the old file's lock; a log replaced while this waited is opened again, so the lock
// held is always that of the file at the path. A missing file gives a descriptor that is not open, or
// fails, as asked.
FileDescriptor OpenLockedGamesLog(const std::string& path, int flags, int lock, IfMissing missing,
                                  const FileWriteGuard* guard = nullptr) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        FileDescriptor file = OpenGamesLogFile(path, flags, guard);
        if (!file.IsOpen()) {
            if (errno != ENOENT)
                throw TrappedError(ErrorCode::PathFileAccess, path);
            if (missing == IfMissing::Fail)
                throw TrappedError(ErrorCode::PathNotFound, path);
            return file;
        }
        int locked;
        do
            locked = ::flock(file.Get(), lock);
        while (locked != 0 && errno == EINTR);
        // On a file system that cannot lock, the log goes on as it did before there were locks.
        if (locked != 0)
            return file;
        struct stat opened {};
        struct stat current {};
        if (::fstat(file.Get(), &opened) != 0)
            throw TrappedError(ErrorCode::PathFileAccess, path);
        if (::stat(path.c_str(), &current) == 0 && opened.st_dev == current.st_dev &&
            opened.st_ino == current.st_ino)
            return file;
    }
    throw TrappedError(ErrorCode::PathFileAccess, path);
}

struct stat FileStatusOf(const FileDescriptor& file, const std::string& path) {
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw TrappedError(ErrorCode::PathFileAccess, path);
    return status;
}

void ReadAt(const FileDescriptor& file, const std::string& path, int64_t offset, std::span<uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::pread(file.Get(), bytes.data() + done, bytes.size() - done,
                                      static_cast<off_t>(offset + static_cast<int64_t>(done)));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw TrappedError(count == 0 ? ErrorCode::InputPastEnd : ErrorCode::PathFileAccess, path);
        done += static_cast<size_t>(count);
    }
}

void WriteAt(const FileDescriptor& file, const std::string& path, int64_t offset,
             std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::pwrite(file.Get(), bytes.data() + done, bytes.size() - done,
                                       static_cast<off_t>(offset + static_cast<int64_t>(done)));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw TrappedError(ErrorCode::DiskFull, path);
        done += static_cast<size_t>(count);
    }
}

// Closes the file; a write the system reports only now fails here.
void CloseWritten(FileDescriptor& file, const std::string& path) {
    if (!file.Close())
        throw TrappedError(ErrorCode::DiskFull, path);
}

void PutCount(std::span<uint8_t> header, int32_t count) {
    std::memcpy(header.data() + GamesLogCountOffset, &count, sizeof count);
}

void PutMagic(std::span<uint8_t> header) {
    std::memset(header.data(), ' ', HeaderMagicWidth);
    std::memcpy(header.data(), GamesLogMagic.data(), GamesLogMagic.size());
}

}  // namespace

std::string_view GameResultCaption(int32_t index) {
    if (index < 0 || index >= GameResultValueCount)
        return {};
    return Captions[static_cast<size_t>(index)];
}

Money HouseAdvantagePercent(Money net, Money handle) {
    if (handle.IsZero())
        return Money();
    return Money::FromDouble(Ratio(net * 100, handle));
}

GameResult FinishedGameResult(GameState& state) {
    StatsState& stats = state.Stats;
    SumBetStatistics(stats, 1, bet::LastBet, true);
    constexpr int32_t Actual = static_cast<int32_t>(WagerKind::Actual);
    const auto& decided = stats.BetDecidedStat[Actual][0];
    const auto& won = stats.BetWonStat[Actual][0];
    const auto& lost = stats.BetLostStat[Actual][0];

    GameResult result{};
    result[GameRollsValue] = Money::Whole(state.Counters.RollCount[0]);
    result[1] = decided[CountTotal];
    result[2] = won[CountTotal];
    result[3] = lost[CountTotal];
    result[4] = won[CountTotal] - lost[CountTotal];
    result[GameHandleValue] = decided[AmountTotal];
    result[6] = won[AmountTotal];
    result[7] = lost[AmountTotal];
    result[GameNetValue] = won[AmountTotal] - lost[AmountTotal];
    result[GameAdvantageValue] = HouseAdvantagePercent(result[GameNetValue], result[GameHandleValue]);
    result[10] = state.Bets.InvestedBankroll;
    result[11] = state.Bets.BetAmount[bet::Bankroll];
    for (int32_t stack = 0; stack < GameResultValueCount - GameFirstChipStackValue; ++stack)
        result[static_cast<size_t>(GameFirstChipStackValue + stack)] =
            state.Bets.BetAmount[bet::FirstChipStack + stack];
    return result;
}

std::array<uint8_t, RecordSize> GameResultRecord(const GameResult& result) {
    RecordWriter writer;
    for (const Money value : result)
        writer.Currency(value);
    std::array<uint8_t, RecordSize> record{};
    std::copy(writer.Data().begin(), writer.Data().end(), record.begin());
    return record;
}

Money GameValue(std::span<const uint8_t> record, int32_t index) {
    if (index < 0 || index >= GameResultValueCount)
        throw TrappedError(ErrorCode::SubscriptOutOfRange);
    int64_t units;
    std::memcpy(&units, record.data() + static_cast<size_t>(index) * sizeof units, sizeof units);
    return Money::FromUnits(units);
}

std::array<uint8_t, RecordSize> EmptyGamesLogHeader() {
    std::array<uint8_t, RecordSize> header{};
    PutMagic(header);
    return header;
}

int32_t GamesLogHeaderCount(std::span<const uint8_t> header) {
    int32_t count;
    std::memcpy(&count, header.data() + GamesLogCountOffset, sizeof count);
    return count;
}

GamesLogHeaderCheck CheckGamesLogHeader(std::span<const uint8_t> header) {
    // The magic is single-byte text; only blanks around it are trimmed, as it is written padded with them.
    std::string_view magic(reinterpret_cast<const char*>(header.data()), HeaderMagicWidth);
    const size_t first = magic.find_first_not_of(' ');
    magic = first == std::string_view::npos ? std::string_view() : magic.substr(first);
    magic = magic.substr(0, magic.find_last_not_of(' ') + 1);
    if (magic != GamesLogMagic)
        return GamesLogHeaderCheck::NotAGamesLog;
    if (GamesLogHeaderCount(header) < 0)
        return GamesLogHeaderCheck::Damaged;
    return GamesLogHeaderCheck::Good;
}

int64_t GamesLogGamesHeld(std::span<const uint8_t> header, int64_t fileLength) {
    const int64_t wholeRecords = fileLength / static_cast<int64_t>(RecordSize);
    return std::clamp<int64_t>(GamesLogHeaderCount(header), 0, std::max<int64_t>(wholeRecords - 1, 0));
}

GamesLogReader::GamesLogReader(const std::filesystem::path& path) : m_path(path.string()) {
    // A Games Log nobody has written to yet holds no games.
    m_file = OpenLockedGamesLog(m_path, O_RDONLY, LOCK_SH, IfMissing::NoFile);
    if (!m_file.IsOpen())
        return;
    const auto length = static_cast<int64_t>(FileStatusOf(m_file, m_path).st_size);
    if (length < static_cast<int64_t>(RecordSize))
        return;
    std::array<uint8_t, RecordSize> header{};
    ReadAt(m_file, m_path, 0, header);
    if (GamesLogHeaderCount(header) < 0)
        throw TrappedError(ErrorCode::BadRecordNumber, m_path);
    m_count = GamesLogGamesHeld(header, length);
    // The games the header counts stay as they are while this file is open: an append writes past the
    // count, and deleting games or a new log puts another file in place. So the lock, which keeps
    // appends from other copies waiting, is needed only while the count is read.
    ::flock(m_file.Get(), LOCK_UN);
}

GamesLogReader::~GamesLogReader() = default;

std::span<const uint8_t> GamesLogReader::ReadBlock(int64_t firstGame, int64_t count) {
    if (firstGame < 1 || count < 0 || firstGame + count - 1 > m_count)
        throw TrappedError(ErrorCode::BadRecordNumber, m_path);
    const size_t size = static_cast<size_t>(count) * RecordSize;
    if (m_buffer.size() < size)
        m_buffer.resize(size);
    ReadAt(m_file, m_path, RecordOffset(firstGame + 1), {m_buffer.data(), size});
    return {m_buffer.data(), size};
}

GameResult GamesLogReader::ReadGame(int64_t game) {
    const std::span<const uint8_t> record = ReadBlock(game, 1);
    GameResult result{};
    for (int32_t i = 0; i < GameResultValueCount; ++i)
        result[static_cast<size_t>(i)] = GameValue(record, i);
    return result;
}

int64_t ReadGamesLogCount(const std::filesystem::path& path) {
    return GamesLogReader(path).GameCount();
}

GamesLogAppend AppendGameToGamesFile(const FileWriteGuard& guard, GameState& state, const std::string& path,
                                     GamesLogSync sync) {
    if (state.Counters.RollCount[0] == 0)
        return GamesLogAppend::NothingToRecord;
    // The figures come first: a figure that cannot be worked out leaves the file as it was.
    const std::array<uint8_t, RecordSize> record = GameResultRecord(FinishedGameResult(state));

    // The lock is held from reading the count to writing it back, so that an append by another copy of
    // the program takes the count this one leaves.
    FileDescriptor file = OpenLockedGamesLog(path, O_RDWR | O_CREAT, LOCK_EX, IfMissing::Fail, &guard);
    const auto length = static_cast<int64_t>(FileStatusOf(file, path).st_size);
    std::array<uint8_t, RecordSize> header{};
    int64_t count = 0;
    if (length == 0) {
        // A new log gets its header before its first game, so that a game cut short by a failing
        // write leaves a Games Log that counts no games rather than a file of no kind.
        header = EmptyGamesLogHeader();
        WriteAt(file, path, 0, header);
    } else {
        if (length < static_cast<int64_t>(RecordSize))
            return GamesLogAppend::NotAGamesLog;
        ReadAt(file, path, 0, header);
        if (CheckGamesLogHeader(header) != GamesLogHeaderCheck::Good)
            return GamesLogAppend::NotAGamesLog;
        // A header that counts games the file does not hold (it reached the disk before they did)
        // gets the next game after the last whole one.
        count = GamesLogGamesHeld(header, length);
        if (count >= std::numeric_limits<int32_t>::max())
            return GamesLogAppend::NotAGamesLog;
    }
    // The game is written before the header counts it: a failure between the two leaves the log as
    // it was, with a left-over record the next game overwrites. It also reaches the disk first, so
    // that after a power cut the header never counts a game the disk does not hold.
    WriteAt(file, path, RecordOffset(count + 2), record);
    if (sync == GamesLogSync::RecordBeforeHeader && ::fdatasync(file.Get()) != 0)
        throw TrappedError(ErrorCode::DiskFull, path);
    PutMagic(header);
    PutCount(header, static_cast<int32_t>(count + 1));
    WriteAt(file, path, 0, header);
    CloseWritten(file, path);
    return GamesLogAppend::Recorded;
}

void SyncGamesLog(const std::filesystem::path& path) {
    const FileDescriptor file = OpenLockedGamesLog(path.string(), O_RDONLY, LOCK_SH, IfMissing::NoFile);
    if (file.IsOpen() && ::fsync(file.Get()) != 0)
        throw TrappedError(ErrorCode::DiskFull, path.string());
}

GamesLogHeaderCheck CheckGamesLogFile(const std::filesystem::path& path) {
    const FileDescriptor file = OpenLockedGamesLog(path.string(), O_RDONLY, LOCK_SH, IfMissing::NoFile);
    if (!file.IsOpen())
        throw TrappedError(ErrorCode::FileNotFound, path.string());
    const auto length = static_cast<int64_t>(FileStatusOf(file, path.string()).st_size);
    if (length < static_cast<int64_t>(RecordSize))
        return GamesLogHeaderCheck::NotAGamesLog;
    std::array<uint8_t, RecordSize> header{};
    ReadAt(file, path.string(), 0, header);
    return CheckGamesLogHeader(header);
}

GamesRemoved DeleteGamesFromFile(const FileWriteGuard& guard, const std::filesystem::path& path,
                                 int64_t first, int64_t last) {
    const std::string name = path.string();
    const FileDescriptor file = OpenLockedGamesLog(name, O_RDONLY, LOCK_EX, IfMissing::Fail);
    const struct stat status = FileStatusOf(file, name);
    const auto length = static_cast<int64_t>(status.st_size);
    std::array<uint8_t, RecordSize> header{};
    if (length >= static_cast<int64_t>(RecordSize))
        ReadAt(file, name, 0, header);
    if (length < static_cast<int64_t>(RecordSize) || CheckGamesLogHeader(header) != GamesLogHeaderCheck::Good)
        throw TrappedError(ErrorCode::BadRecordNumber, name);
    const int64_t count = GamesLogGamesHeld(header, length);
    if (first < 1 || last < first || last > count)
        return {count, false};

    // The log with the games removed is written whole beside the old one and then put in its place,
    // so that a failure or a crash part way leaves the old log as it was rather than games moved
    // half way. The new file has the bytes moving the games down in place would leave: the games
    // before the range, the games after it, then, so that the file keeps its length, what stood past
    // the new count before.
    const int64_t shift = last - first + 1;
    AtomicFileWriter replacement(guard, path);
    replacement.SetPermissions(status.st_mode & 07777);
    PutCount(header, static_cast<int32_t>(count - shift));
    replacement.Write(header);
    std::vector<uint8_t> block;
    auto copy = [&](int64_t offset, int64_t size) {
        constexpr int64_t BlockBytes = 4096 * static_cast<int64_t>(RecordSize);
        for (int64_t done = 0; done < size;) {
            const int64_t part = std::min(BlockBytes, size - done);
            block.resize(static_cast<size_t>(part));
            ReadAt(file, name, offset + done, block);
            replacement.Write(block);
            done += part;
        }
    };
    copy(RecordOffset(2), (first - 1) * static_cast<int64_t>(RecordSize));
    copy(RecordOffset(last + 2), (count - last) * static_cast<int64_t>(RecordSize));
    copy(RecordOffset(count - shift + 2), length - RecordOffset(count - shift + 2));
    // Put in place while the old log's lock is held: an append waiting for it then finds the new log.
    replacement.Commit();
    return {count - shift, true};
}

void CreateEmptyGamesLog(const FileWriteGuard& guard, const std::filesystem::path& path) {
    guard.RefuseGuarded(path);
    // An append by another copy of the program to the log being replaced finishes first, and its
    // next append finds the new log. A file that cannot be opened takes no appends to wait for.
    FileDescriptor old;
    try {
        old = OpenLockedGamesLog(path.string(), O_RDONLY, LOCK_EX, IfMissing::NoFile);
    } catch (const TrappedError&) {
    }
    AtomicFileWriter replacement(guard, path);
    replacement.Write(EmptyGamesLogHeader());
    replacement.Commit();
}

}  // namespace rv
