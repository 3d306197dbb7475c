#include "dice/dice_roll_blocks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "common/atomic_file_writer.h"
#include "common/file_descriptor.h"
#include "common/folder_of_another_copy.h"
#include "common/not_a_file_error.h"
#include "common/record_file.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_roll_text.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/message_box.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

constexpr size_t BlockSize = 30000;
constexpr const char* ClipboardFileName = "copyfile.rll";
constexpr const char* TextImportFileName = "cnvrtasc.xx~";
// The piece of an imported text read at a time.
constexpr size_t TextBlockSize = 1 << 16;

// The move buffer shared by every block operation.
std::array<uint8_t, BlockSize> g_moveBuffer;

// A file opened for byte-stream access. Every call either does all it was asked or throws.
class ByteStream {
public:
    enum class Mode { Read, Update, Create };

    ByteStream(const fs::path& path, Mode mode) : m_path(path) {
        if (mode != Mode::Read)
            RefuseWriteIntoFolderOfAnotherCopy(path);
        const int flags = mode == Mode::Read     ? O_RDONLY
                          : mode == Mode::Update ? O_RDWR
                                                 : O_RDWR | O_CREAT | O_TRUNC;
        const int file = OpenRegularFileOrRefuse(path, flags, 0666);
        if (file >= 0) {
            m_file = ::fdopen(file, mode == Mode::Read ? "rb" : "r+b");
            if (m_file == nullptr)
                ::close(file);
        }
        if (m_file == nullptr)
            throw TrappedError(mode == Mode::Create ? ErrorCode::PathFileAccess : ErrorCode::FileNotFound,
                               path.string());
    }
    ~ByteStream() {
        if (m_file != nullptr)
            std::fclose(m_file);
    }
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    void ReadAt(int64_t offset, size_t count) {
        Seek(offset);
        if (std::fread(g_moveBuffer.data(), 1, count, m_file) != count)
            throw TrappedError(ErrorCode::InputPastEnd, m_path.string());
    }
    void WriteAt(int64_t offset, size_t count) {
        Seek(offset);
        if (std::fwrite(g_moveBuffer.data(), 1, count, m_file) != count)
            throw TrappedError(ErrorCode::DiskFull, m_path.string());
    }
    void Truncate(int64_t size) {
        if (std::fflush(m_file) != 0 || ftruncate(fileno(m_file), static_cast<off_t>(size)) != 0)
            throw TrappedError(ErrorCode::PathFileAccess, m_path.string());
    }
    void Close() {
        std::FILE* file = std::exchange(m_file, nullptr);
        if (std::fclose(file) != 0)
            throw TrappedError(ErrorCode::DiskFull, m_path.string());
    }

private:
    void Seek(int64_t offset) {
        if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0)
            throw TrappedError(ErrorCode::BadRecordNumber, m_path.string());
    }

    fs::path m_path;
    std::FILE* m_file = nullptr;
};

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

std::optional<int64_t> FileLength(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    return static_cast<int64_t>(size);
}

// The length of a file to be read; throws TrappedError when it cannot be read: FileNotFound for a
// missing file, NotAFileError for a folder, a FIFO or a device, told as what it is.
int64_t SourceFileLength(const fs::path& path) {
    const FileDescriptor file(OpenRegularFileOrRefuse(path, O_RDONLY));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0)
        throw TrappedError(ErrorCode::FileNotFound, path.string());
    return static_cast<int64_t>(status.st_size);
}

// Runs one block operation on the closed dice roll file, then re-opens it and takes the roll total
// from its real length. `total` passed to the body is the real length before the operation.
template <typename Body>
bool RunBlockOperation(Game& game, std::string_view place, Body body) {
    DiceState& dice = game.State.Dice;
    DiceRollFileHandle& handle = Files(game).DiceRollFile;
    if (!handle.IsOpen() || !UpdateDiceRollFile(game))
        return false;
    bool succeeded = true;
    try {
        const std::optional<int64_t> length = handle.Length();
        if (!length || !handle.Close())
            throw TrappedError(ErrorCode::DiskFull, dice.DiceRollFilePath);
        dice.RollTotal = RollTotalOfLength(*length);
        body(static_cast<int64_t>(*length));
    } catch (const TrappedError& error) {
        succeeded = false;
        ShowFileError(game, error, place);
    }
    const std::optional<int64_t> length = handle.Open(dice.DiceRollFilePath) ? handle.Length() : std::nullopt;
    if (!length) {
        if (succeeded)
            ShowFileError(game, TrappedError(ErrorCode::PathFileAccess, dice.DiceRollFilePath), place);
        CloseDiceRollFile(game);
        return false;
    }
    dice.RollTotal = RollTotalOfLength(*length);
    // After a failure the roll numbers may point past the file; bring them back onto it.
    const int32_t end = dice.RollTotal + 1;
    dice.NextRollNumber = std::clamp(dice.NextRollNumber, 1, end);
    dice.RollSelectionAnchor = std::clamp(dice.RollSelectionAnchor, 1, end);
    if (dice.LastRollNumber > dice.RollTotal)
        dice.LastRollNumber = dice.RollTotal;
    return succeeded;
}

// Moves rolls NextRollNumber..total of the open file n places towards the end, last block first,
// so that no byte is overwritten before it has been read.
void ShiftBytes(ByteStream& file, int64_t total, int64_t next, int64_t n) {
    int64_t end = total;
    int64_t block = BlockSize;
    for (;;) {
        if (end - block < next)
            block = end - next + 1;
        if (block < 1)
            break;
        end -= block;
        file.ReadAt(end, static_cast<size_t>(block));
        file.WriteAt(end + n, static_cast<size_t>(block));
    }
}

// Copies the first n bytes of the source into the open file from roll `at` on. When the source is
// the open file itself, its gap is already open: a byte the caller means as source byte i now
// sits at i, or at i + n when it lay at or after the gap.
void PasteBytes(ByteStream& target, ByteStream* source, int64_t at, int64_t n) {
    const int64_t gapStart = at - 1;
    int64_t offset = 0;
    while (offset < n) {
        int64_t block = std::min<int64_t>(BlockSize, n - offset);
        if (source == nullptr && offset < gapStart && offset + block > gapStart)
            block = gapStart - offset;
        if (source == nullptr)
            target.ReadAt(offset < gapStart ? offset : offset + n, static_cast<size_t>(block));
        else
            source->ReadAt(offset, static_cast<size_t>(block));
        target.WriteAt(offset + gapStart, static_cast<size_t>(block));
        offset += block;
    }
}

// True when n more rolls fit the open file; otherwise the player is told and nothing is moved. A
// length that cannot be read is left to the block operation, which reports it.
bool RoomInOpenFile(Game& game, int64_t n) {
    const std::optional<int64_t> length = Files(game).DiceRollFile.Length();
    return !length || RoomForDiceRolls(game, *length, n);
}

// Shift then paste in one operation; the pasted rolls end up selected.
bool InsertDiceRolls(Game& game, const std::string& sourcePath, int64_t n, std::string_view place) {
    DiceState& dice = game.State.Dice;
    if (!RoomInOpenFile(game, n))
        return false;
    const bool fromItself = SameFile(sourcePath, dice.DiceRollFilePath);
    const bool inserted = RunBlockOperation(game, place, [&](int64_t total) {
        ByteStream file(dice.DiceRollFilePath, ByteStream::Mode::Update);
        ShiftBytes(file, total, dice.NextRollNumber, n);
        if (fromItself) {
            PasteBytes(file, nullptr, dice.NextRollNumber, n);
        } else {
            ByteStream source(sourcePath, ByteStream::Mode::Read);
            PasteBytes(file, &source, dice.NextRollNumber, n);
            source.Close();
        }
        file.Close();
    });
    if (inserted && n > 0)
        dice.RollSelectionAnchor = dice.NextRollNumber + static_cast<int32_t>(n) - 1;
    return inserted;
}

fs::path DataFile(const Game& game, const char* name) {
    return game.Paths.DataFolder / name;
}

// Writes the dice of a text into a new dice roll file and returns how many rolls it holds. A text may
// be of any length, so it is read a block at a time and only its rolls take room; once there are more
// than `room`, the reading stops and no file is written.
int64_t TextToDiceRollFile(const fs::path& text, const fs::path& rollFile, int64_t room) {
    const FileDescriptor source(OpenRegularFileOrRefuse(text, O_RDONLY));
    if (!source.IsOpen())
        throw TrappedError(errno == ENOENT ? ErrorCode::FileNotFound : ErrorCode::PathFileAccess,
                           text.string());
    AtomicFileWriter target(rollFile);
    std::vector<uint8_t> block(TextBlockSize);
    std::vector<uint8_t> rolls;
    rolls.reserve(TextBlockSize / 2);
    int32_t pendingDie = 0;
    int64_t count = 0;
    for (;;) {
        const ssize_t got = ::read(source.Get(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw TrappedError(ErrorCode::PathFileAccess, text.string());
        if (got == 0)
            break;
        rolls.clear();
        AppendDiceRollsFromText({block.data(), static_cast<size_t>(got)}, pendingDie, rolls);
        count += static_cast<int64_t>(rolls.size());
        if (count > room)
            return count;
        target.Write(rolls);
    }
    target.Commit();
    return count;
}

}  // namespace

bool CopyDiceRolls(Game& game, const std::string& path) {
    DiceState& dice = game.State.Dice;
    if (!Files(game).DiceRollFile.IsOpen())
        return false;
    if (SameFile(path, dice.DiceRollFilePath)) {
        ShowFileError(game, TrappedError(ErrorCode::PermissionDenied, path), "Copy Dice Rolls");
        return false;
    }
    return RunBlockOperation(game, "Copy Dice Rolls", [&](int64_t total) {
        const int64_t lo = std::min(dice.NextRollNumber, dice.RollSelectionAnchor);
        const int64_t hi = std::min<int64_t>(std::max(dice.NextRollNumber, dice.RollSelectionAnchor), total);
        ByteStream target(path, ByteStream::Mode::Create);
        ByteStream source(dice.DiceRollFilePath, ByteStream::Mode::Read);
        for (int64_t d = lo; d <= hi; d += BlockSize) {
            const int64_t block = std::min<int64_t>(BlockSize, hi - d + 1);
            source.ReadAt(d - 1, static_cast<size_t>(block));
            target.WriteAt(d - lo, static_cast<size_t>(block));
        }
        source.Close();
        target.Close();
    });
}

bool ShiftDiceRolls(Game& game, int32_t n) {
    DiceState& dice = game.State.Dice;
    if (!RoomInOpenFile(game, n))
        return false;
    return RunBlockOperation(game, "Shift Dice Rolls", [&](int64_t total) {
        ByteStream file(dice.DiceRollFilePath, ByteStream::Mode::Update);
        ShiftBytes(file, total, dice.NextRollNumber, n);
        file.Close();
    });
}

bool DeleteSelectedDiceRolls(Game& game) {
    DiceState& dice = game.State.Dice;
    if (!Files(game).DiceRollFile.IsOpen())
        return false;
    UpdateDiceRollFile(game);
    if (const std::optional<int64_t> length = Files(game).DiceRollFile.Length())
        dice.RollTotal = RollTotalOfLength(*length);
    const int64_t n = CountSelectedDiceRolls(dice);
    if (n == 0)
        return true;
    const bool deleted = RunBlockOperation(game, "Delete Dice Rolls", [&](int64_t total) {
        const int64_t hi = std::min<int64_t>(std::max(dice.RollSelectionAnchor, dice.NextRollNumber), total);
        ByteStream file(dice.DiceRollFilePath, ByteStream::Mode::Update);
        for (int64_t b = hi + 1; b <= total; b += BlockSize) {
            const int64_t block = std::min<int64_t>(BlockSize, total - b + 1);
            file.ReadAt(b - 1, static_cast<size_t>(block));
            file.WriteAt(b - n - 1, static_cast<size_t>(block));
        }
        file.Truncate(total - n);
        file.Close();
    });
    if (deleted) {
        if (dice.RollTotal < dice.NextRollNumber)
            dice.NextRollNumber = dice.RollTotal + 1;
        dice.RollSelectionAnchor = dice.NextRollNumber;
    }
    return deleted;
}

bool CopySelectedDiceRolls(Game& game) {
    return CopyDiceRolls(game, DataFile(game, ClipboardFileName).string());
}

bool CutSelectedDiceRolls(Game& game) {
    return CopySelectedDiceRolls(game) && DeleteSelectedDiceRolls(game);
}

bool PasteDiceRollClipboard(Game& game) {
    const fs::path clipboard = DataFile(game, ClipboardFileName);
    const std::optional<int64_t> n = FileLength(clipboard);
    if (!n || *n == 0 || !Files(game).DiceRollFile.IsOpen())
        return false;
    return InsertDiceRolls(game, clipboard.string(), *n, "Paste Dice Rolls");
}

FileStatus PasteFromDiceRollFile(Game& game, const std::string& path) {
    if (!Files(game).DiceRollFile.IsOpen())
        return FileStatus::Error;
    UpdateDiceRollFile(game);
    int64_t n = 0;
    try {
        n = SourceFileLength(path);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Form File Command OK");
        return FileStatus::Error;
    }
    if (!CheckDiceRollFile(game, path))
        return FileStatus::Refused;
    return InsertDiceRolls(game, path, n, "Form File Command OK") ? FileStatus::Read : FileStatus::Error;
}

int32_t PasteFromTextFile(Game& game, const std::string& path) {
    if (!Files(game).DiceRollFile.IsOpen())
        return -1;
    const fs::path temporary = DataFile(game, TextImportFileName);
    const int64_t total = Files(game).DiceRollFile.Length().value_or(0);
    int64_t count = 0;
    try {
        count = TextToDiceRollFile(path, temporary, MaxDiceRolls - total);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Form File Command OK");
        return -1;
    }
    // A text of more rolls than the file has room for is refused with the file's own message.
    if (!RoomForDiceRolls(game, total, count))
        return -1;
    const bool inserted = InsertDiceRolls(game, temporary.string(), count, "Form File Command OK");
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return inserted ? static_cast<int32_t>(count) : -1;
}

}  // namespace rv
