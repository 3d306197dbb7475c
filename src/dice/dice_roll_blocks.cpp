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
#include "common/file_names.h"
#include "common/not_a_file_error.h"
#include "common/record_file.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_roll_text.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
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

// A file opened for reading at any offset. Every call either does all it was asked or throws.
class ByteStream {
public:
    explicit ByteStream(const fs::path& path) : m_path(path) {
        const int file = OpenRegularFileOrRefuse(path, O_RDONLY);
        if (file >= 0) {
            m_file = ::fdopen(file, "rb");
            if (m_file == nullptr)
                ::close(file);
        }
        if (m_file == nullptr)
            throw TrappedError(ErrorCode::FileNotFound, path.string());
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
    const std::optional<int64_t> length =
        handle.Open(game.Paths.WriteGuard, dice.DiceRollFilePath) ? handle.Length() : std::nullopt;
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

// Copies `count` bytes from `offset` of the source to the end of the new file, a block at a time.
void CopyBytes(ByteStream& source, int64_t offset, int64_t count, AtomicFileWriter& target) {
    while (count > 0) {
        const size_t block = static_cast<size_t>(std::min<int64_t>(BlockSize, count));
        source.ReadAt(offset, block);
        target.Write({g_moveBuffer.data(), block});
        offset += static_cast<int64_t>(block);
        count -= static_cast<int64_t>(block);
    }
}

// Writes the new contents of the closed dice roll file into a new file beside it, which takes the
// file's place only once it is whole: a failure (a full disk) or a kill part way leaves the file as it
// was, never part moved. The body reads the old contents from the stream it is given. The block
// operation re-opens the file by its name afterwards, so the game goes on in the new file.
template <typename Body>
void ReplaceDiceRollFile(const FileWriteGuard& guard, const std::string& path, Body body) {
    ByteStream old(path);
    AtomicFileWriter replacement(guard, path);
    body(old, replacement);
    old.Close();
    replacement.Commit();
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
        const int64_t at = std::clamp<int64_t>(dice.NextRollNumber - 1, 0, total);
        ReplaceDiceRollFile(game.Paths.WriteGuard, dice.DiceRollFilePath,
                            [&](ByteStream& old, AtomicFileWriter& target) {
                                CopyBytes(old, 0, at, target);
                                // The file itself as the source gives its rolls as they are before the
                                // insertion.
                                if (fromItself) {
                                    CopyBytes(old, 0, n, target);
                                } else {
                                    ByteStream source(sourcePath);
                                    CopyBytes(source, 0, n, target);
                                    source.Close();
                                }
                                CopyBytes(old, at, total - at, target);
                            });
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
int64_t TextToDiceRollFile(const FileWriteGuard& guard, const fs::path& text, const fs::path& rollFile,
                           int64_t room) {
    const FileDescriptor source(OpenRegularFileOrRefuse(text, O_RDONLY));
    if (!source.IsOpen())
        throw TrappedError(errno == ENOENT ? ErrorCode::FileNotFound : ErrorCode::PathFileAccess,
                           text.string());
    AtomicFileWriter target(guard, rollFile);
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
        // The copy takes the target's place only once it is whole: a full disk or a kill part way
        // leaves the file that stood there as it was. The writer refuses a target that is no file.
        ByteStream source(dice.DiceRollFilePath);
        AtomicFileWriter target(game.Paths.WriteGuard, path);
        CopyBytes(source, lo - 1, hi - lo + 1, target);
        source.Close();
        target.Commit();
    });
}

bool TellCopyingOntoOpenDiceRollFile(Game& game, const fs::path& chosen) {
    const std::string& open = game.State.Dice.DiceRollFilePath;
    if (open.empty() || !SameFile(chosen, open))
        return false;
    ShowMessageBox(game,
                   {.Text = chosen.string() +
                            "\ris the dice roll file open now.\r\rChoose another file to copy the rolls to.",
                    .Title = "Copy To Dice Roll File",
                    .HelpId = DiceRollFilesHelpId,
                    .Flags = MsgOk | MsgInformation});
    return true;
}

bool ShiftDiceRolls(Game& game, int32_t n) {
    DiceState& dice = game.State.Dice;
    if (!RoomInOpenFile(game, n))
        return false;
    return RunBlockOperation(game, "Shift Dice Rolls", [&](int64_t total) {
        // Past the last roll nothing moves: the file grows only when the gap is written.
        const int64_t at = dice.NextRollNumber - 1;
        if (at >= total)
            return;
        ReplaceDiceRollFile(
            game.Paths.WriteGuard, dice.DiceRollFilePath, [&](ByteStream& old, AtomicFileWriter& target) {
                // The gap keeps the rolls that were there until they are written over.
                const int64_t kept = std::min<int64_t>(n, total - at);
                CopyBytes(old, 0, at + kept, target);
                g_moveBuffer.fill(0);
                for (int64_t zeros = n - kept; zeros > 0; zeros -= BlockSize)
                    target.Write(
                        {g_moveBuffer.data(), static_cast<size_t>(std::min<int64_t>(BlockSize, zeros))});
                CopyBytes(old, at, total - at, target);
            });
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
        const int64_t lo = std::max<int64_t>(hi - n, 0);
        ReplaceDiceRollFile(game.Paths.WriteGuard, dice.DiceRollFilePath,
                            [&](ByteStream& old, AtomicFileWriter& target) {
                                CopyBytes(old, 0, lo, target);
                                CopyBytes(old, hi, total - hi, target);
                            });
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
        count = TextToDiceRollFile(game.Paths.WriteGuard, path, temporary, MaxDiceRolls - total);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Form File Command OK");
        return -1;
    }
    // A text of more rolls than the file has room for is refused with the file's own message.
    if (!RoomForDiceRolls(game, total, count))
        return -1;
    const bool inserted = InsertDiceRolls(game, temporary.string(), count, "Form File Command OK");
    std::error_code ignored;
    game.Paths.WriteGuard.Remove(temporary, ignored);
    return inserted ? static_cast<int32_t>(count) : -1;
}

}  // namespace rv
