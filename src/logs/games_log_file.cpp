#include "logs/games_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "common/file_open.h"
#include "config/companion_files.h"
#include "config/file_header.h"
#include "game/game_state.h"
#include "stats/bet_statistics.h"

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

// One open file, closed when it goes out of scope. Every Games Log operation opens the file, does
// its reading and writing and closes it again before it returns.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : m_path(path) {
        // A log written to is never reached through a link that stands in its place.
        m_file = (flags & O_ACCMODE) == O_RDONLY ? ::open(path.c_str(), flags | O_CLOEXEC)
                                                 : OpenForWriting(path, flags, 0666);
        if (m_file < 0)
            throw TrappedError(errno == ENOENT ? ErrorCode::PathNotFound : ErrorCode::PathFileAccess, path);
    }
    ~OpenFile() {
        if (m_file >= 0)
            ::close(m_file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int64_t Length() const {
        struct stat status {};
        if (::fstat(m_file, &status) != 0)
            throw TrappedError(ErrorCode::PathFileAccess, m_path);
        return static_cast<int64_t>(status.st_size);
    }
    void Read(int64_t offset, std::span<uint8_t> bytes) const {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::pread(m_file, bytes.data() + done, bytes.size() - done,
                                          static_cast<off_t>(offset + static_cast<int64_t>(done)));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                throw TrappedError(count == 0 ? ErrorCode::InputPastEnd : ErrorCode::PathFileAccess, m_path);
            done += static_cast<size_t>(count);
        }
    }
    void Write(int64_t offset, std::span<const uint8_t> bytes) const {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::pwrite(m_file, bytes.data() + done, bytes.size() - done,
                                           static_cast<off_t>(offset + static_cast<int64_t>(done)));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                throw TrappedError(ErrorCode::DiskFull, m_path);
            done += static_cast<size_t>(count);
        }
    }
    // Closes the file; a write the system reports only now fails here.
    void Close() {
        const int file = m_file;
        m_file = -1;
        if (::close(file) != 0)
            throw TrappedError(ErrorCode::DiskFull, m_path);
    }

private:
    int m_file = -1;
    std::string m_path;
};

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

GamesLogHeaderCheck CheckGamesLogHeader(std::span<const uint8_t> header, int64_t fileLength) {
    // The magic is single-byte text; only blanks around it are trimmed, as it is written padded with them.
    std::string_view magic(reinterpret_cast<const char*>(header.data()), HeaderMagicWidth);
    const size_t first = magic.find_first_not_of(' ');
    magic = first == std::string_view::npos ? std::string_view() : magic.substr(first);
    magic = magic.substr(0, magic.find_last_not_of(' ') + 1);
    if (magic != GamesLogMagic)
        return GamesLogHeaderCheck::NotAGamesLog;
    const int64_t count = GamesLogHeaderCount(header);
    if (count < 0 || (count + 1) * static_cast<int64_t>(RecordSize) > fileLength)
        return GamesLogHeaderCheck::Damaged;
    return GamesLogHeaderCheck::Good;
}

GamesLogReader::GamesLogReader(const std::filesystem::path& path) : m_path(path.string()) {
    m_file = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_file < 0) {
        if (errno == ENOENT)
            return;  // a Games Log nobody has written to yet holds no games
        throw TrappedError(ErrorCode::PathFileAccess, m_path);
    }
    struct stat status {};
    if (::fstat(m_file, &status) != 0)
        throw TrappedError(ErrorCode::PathFileAccess, m_path);
    const auto length = static_cast<int64_t>(status.st_size);
    if (length < static_cast<int64_t>(RecordSize))
        return;
    std::array<uint8_t, RecordSize> header{};
    const ssize_t read = ::pread(m_file, header.data(), header.size(), 0);
    if (read != static_cast<ssize_t>(header.size()))
        throw TrappedError(ErrorCode::PathFileAccess, m_path);
    // A count beyond the records present would have the readers read past the end of the file.
    const int64_t count = GamesLogHeaderCount(header);
    if (count < 0 || (count + 1) * static_cast<int64_t>(RecordSize) > length)
        throw TrappedError(ErrorCode::BadRecordNumber, m_path);
    m_count = count;
}

GamesLogReader::~GamesLogReader() {
    if (m_file >= 0)
        ::close(m_file);
}

std::span<const uint8_t> GamesLogReader::ReadBlock(int64_t firstGame, int64_t count) {
    if (firstGame < 1 || count < 0 || firstGame + count - 1 > m_count)
        throw TrappedError(ErrorCode::BadRecordNumber, m_path);
    const size_t size = static_cast<size_t>(count) * RecordSize;
    if (m_buffer.size() < size)
        m_buffer.resize(size);
    size_t done = 0;
    const int64_t offset = RecordOffset(firstGame + 1);
    while (done < size) {
        const ssize_t read = ::pread(m_file, m_buffer.data() + done, size - done,
                                     static_cast<off_t>(offset + static_cast<int64_t>(done)));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            throw TrappedError(read == 0 ? ErrorCode::InputPastEnd : ErrorCode::PathFileAccess, m_path);
        done += static_cast<size_t>(read);
    }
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

GamesLogAppend AppendGameToGamesFile(GameState& state, const std::string& path) {
    if (state.Counters.RollCount[0] == 0)
        return GamesLogAppend::NothingToRecord;
    // The figures come first: a figure that cannot be worked out leaves the file as it was.
    const std::array<uint8_t, RecordSize> record = GameResultRecord(FinishedGameResult(state));

    OpenFile file(path, O_RDWR | O_CREAT);
    const int64_t length = file.Length();
    std::array<uint8_t, RecordSize> header{};
    int64_t count = 0;
    if (length == 0) {
        // A new log gets its header before its first game, so that a game cut short by a failing
        // write leaves a Games Log that counts no games rather than a file of no kind.
        header = EmptyGamesLogHeader();
        file.Write(0, header);
    } else {
        if (length < static_cast<int64_t>(RecordSize))
            return GamesLogAppend::NotAGamesLog;
        file.Read(0, header);
        if (CheckGamesLogHeader(header, length) != GamesLogHeaderCheck::Good)
            return GamesLogAppend::NotAGamesLog;
        count = GamesLogHeaderCount(header);
        if (count >= std::numeric_limits<int32_t>::max())
            return GamesLogAppend::NotAGamesLog;
    }
    // The game is written before the header counts it: a failure between the two leaves the log as
    // it was, with a left-over record the next game overwrites.
    file.Write(RecordOffset(count + 2), record);
    PutMagic(header);
    PutCount(header, static_cast<int32_t>(count + 1));
    file.Write(0, header);
    file.Close();
    return GamesLogAppend::Recorded;
}

GamesLogHeaderCheck CheckGamesLogFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw TrappedError(ErrorCode::FileNotFound, path.string());
    OpenFile file(path.string(), O_RDONLY);
    const int64_t length = file.Length();
    if (length < static_cast<int64_t>(RecordSize))
        return GamesLogHeaderCheck::NotAGamesLog;
    std::array<uint8_t, RecordSize> header{};
    file.Read(0, header);
    return CheckGamesLogHeader(header, length);
}

GamesRemoved DeleteGamesFromFile(const std::filesystem::path& path, int64_t first, int64_t last) {
    OpenFile file(path.string(), O_RDWR);
    const int64_t length = file.Length();
    std::array<uint8_t, RecordSize> header{};
    if (length >= static_cast<int64_t>(RecordSize))
        file.Read(0, header);
    if (length < static_cast<int64_t>(RecordSize) ||
        CheckGamesLogHeader(header, length) != GamesLogHeaderCheck::Good)
        throw TrappedError(ErrorCode::BadRecordNumber, path.string());
    const int64_t count = GamesLogHeaderCount(header);
    if (first < 1 || last < first || last > count)
        return {count, false};

    // The games after the range move down a block at a time, in order: each block is read whole before
    // it is written lower down, so no game is overwritten before it has moved.
    constexpr int64_t BlockGames = 4096;
    std::vector<uint8_t> block;
    const int64_t shift = last - first + 1;
    for (int64_t game = last + 1; game <= count;) {
        const int64_t games = std::min(BlockGames, count - game + 1);
        block.resize(static_cast<size_t>(games) * RecordSize);
        file.Read(RecordOffset(game + 1), block);
        file.Write(RecordOffset(game + 1 - shift), block);
        game += games;
    }
    PutCount(header, static_cast<int32_t>(count - shift));
    file.Write(0, header);
    file.Close();
    return {count - shift, true};
}

void CreateEmptyGamesLog(const std::filesystem::path& path) {
    WriteFileAtomically(path, EmptyGamesLogHeader());
}

}  // namespace rv
