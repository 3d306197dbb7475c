#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_descriptor.h"
#include "common/money.h"
#include "common/record_file.h"

namespace rv {

struct GameState;

// A Games Log is a file of 256-byte records. Record 1 is the header shared with the game and
// probability files: the magic text in its first 92 bytes and, at offset 92, the number of games as
// a little-endian 32-bit integer; the Games Log ignores and keeps the rest. Record k + 1 holds game k:
// 32 amounts of 8 bytes. Records past the count are left over from deleted games and are never read:
// every reader takes the number of games from the header, never from the file's length.

inline constexpr std::string_view GamesLogMagic = "Rolvenna Games File, Data Format 5.0";
inline constexpr int32_t GameResultValueCount = 32;
inline constexpr int32_t GameRollsValue = 0;
inline constexpr int32_t GameHandleValue = 5;
inline constexpr int32_t GameNetValue = 8;
inline constexpr int32_t GameAdvantageValue = 9;
inline constexpr int32_t GameFirstChipStackValue = 12;
inline constexpr size_t GamesLogCountOffset = 92;

// The 32 figures of one finished game, in the order of the Games Log window's view list.
using GameResult = std::array<Money, GameResultValueCount>;

// The captions of the 32 figures: "# Rolls" .. "Chip-Stack #19".
std::string_view GameResultCaption(int32_t index);

// "% Won or Lost (HA)": the net times 100 over the handle, rounded to four decimals; 0 without a handle.
Money HouseAdvantagePercent(Money net, Money handle);

// The figures of the game that is ending. The totals row of the bet statistics is summed afresh first,
// so the state changes there.
GameResult FinishedGameResult(GameState& state);

// The bytes of a game's record, and one figure read back from them.
std::array<uint8_t, RecordSize> GameResultRecord(const GameResult& result);
Money GameValue(std::span<const uint8_t> record, int32_t index);

// A header holding the magic text and a count of 0, the rest zero bytes.
std::array<uint8_t, RecordSize> EmptyGamesLogHeader();

enum class GamesLogHeaderCheck { Good, NotAGamesLog, Damaged };

// Whether a header is a Games Log's: its magic, blanks around it trimmed, is the Games Log's text
// exactly, and its count is not negative.
GamesLogHeaderCheck CheckGamesLogHeader(std::span<const uint8_t> header);
int32_t GamesLogHeaderCount(std::span<const uint8_t> header);
// The games a log holds: the header's count, or the whole records the file holds when the count claims
// more (a header that reached the disk before its games did, when the power failed).
int64_t GamesLogGamesHeld(std::span<const uint8_t> header, int64_t fileLength);

// A Games Log open for reading. A missing file, or one shorter than a header, holds no games; a header
// counting more games than the file holds gives the games that are there. The games are read in order
// through a buffer of whole records, so any number of them is read in fixed memory. Copies of the
// program may append to the log meanwhile: the reader keeps the games it counted when it opened.
class GamesLogReader {
public:
    // Throws TrappedError when the file cannot be read or its count is negative.
    explicit GamesLogReader(const std::filesystem::path& path);
    ~GamesLogReader();
    GamesLogReader(const GamesLogReader&) = delete;
    GamesLogReader& operator=(const GamesLogReader&) = delete;

    int64_t GameCount() const { return m_count; }

    // Calls visit(record) for the records of games first..last (from 1) in order. Throws TrappedError
    // when a record cannot be read.
    template <typename Visit>
    void ForEachGame(int64_t first, int64_t last, Visit&& visit) {
        for (int64_t game = first; game <= last;) {
            const int64_t count = std::min<int64_t>(last - game + 1, BufferRecords);
            const std::span<const uint8_t> block = ReadBlock(game, count);
            for (int64_t k = 0; k < count; ++k)
                visit(block.subspan(static_cast<size_t>(k) * RecordSize, RecordSize));
            game += count;
        }
    }
    template <typename Visit>
    void ForEachGame(Visit&& visit) {
        ForEachGame(1, m_count, visit);
    }
    GameResult ReadGame(int64_t game);

private:
    static constexpr int64_t BufferRecords = 4096;
    std::span<const uint8_t> ReadBlock(int64_t firstGame, int64_t count);

    FileDescriptor m_file;
    int64_t m_count = 0;
    std::string m_path;
    std::vector<uint8_t> m_buffer;
};

// What became of a finished game.
enum class GamesLogAppend { NothingToRecord, Recorded, NotAGamesLog };

// When an append makes the game reach the disk: before the header counts it, or later, through
// SyncGamesLog once a Hyper-Drive run that records many games ends.
enum class GamesLogSync { RecordBeforeHeader, Deferred };

// Records the game that is ending in the Games Log at `path`: nothing when the game had no roll (the
// file is then not even created); otherwise the game is written after the last one and the header
// counts it. A file that holds something other than a Games Log, or whose count is negative, is left
// untouched (NotAGamesLog). Writes two records (three for a new file) and reads only the header, under
// the log's lock, so copies of the program can append to one log side by side. Throws TrappedError
// when the file cannot be written; the header then still counts only the games whose records are whole.
// The file is written through `guard`.
GamesLogAppend AppendGameToGamesFile(const FileWriteGuard& guard, GameState& state, const std::string& path,
                                     GamesLogSync sync = GamesLogSync::RecordBeforeHeader);

// Makes the games appended to the log at `path` reach the disk. Throws TrappedError when they cannot.
void SyncGamesLog(const std::filesystem::path& path);

// Writes a Games Log holding no games over whatever `path` holds, in one replacement: the old file
// stays whole until the new one is in place, and an append by another copy of the program is not lost
// with it. Throws TrappedError on failure, or when `guard` refuses the file.
void CreateEmptyGamesLog(const FileWriteGuard& guard, const std::filesystem::path& path);

// Whether the file at `path` is a Games Log, by its header. Throws TrappedError (FileNotFound for a
// missing file) when it cannot be read.
GamesLogHeaderCheck CheckGamesLogFile(const std::filesystem::path& path);

// Removes games first..last (from 1) of the Games Log at `path`: the games after them move down in
// their order, the header's count falls, and the file keeps its length. The new log replaces the old
// one in one step, so a failure or a crash leaves the old log whole. Nothing is changed when the range
// does not lie within the games. Returns the count of games the file holds afterwards, with whether
// games were removed. Throws TrappedError when the file cannot be read or written or its header is not
// a Games Log's.
struct GamesRemoved {
    int64_t GameCount = 0;
    bool Removed = false;
};
GamesRemoved DeleteGamesFromFile(const FileWriteGuard& guard, const std::filesystem::path& path,
                                 int64_t first, int64_t last);

// The number of games the header of the file counts (0 for a missing or empty file). Throws
// TrappedError as GamesLogReader does.
int64_t ReadGamesLogCount(const std::filesystem::path& path);

}  // namespace rv
