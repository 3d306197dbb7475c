#include "dice/probability_file.h"

#include "common/bounded_file_read.h"
#include "common/file_names.h"
#include "common/record_file.h"
#include "dice/probability_matrix_checks.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "game/not_a_file_notice.h"

namespace rv {
namespace {

// Five 256-byte records: the header, then the 224 matrix values in four records of 64 slots.
constexpr size_t ProbabilityFileSize = 5 * RecordSize;
// Files made by other tools may end in one byte more (an end-of-file mark); the records before it are
// read as they stand. Anything longer marks a damaged file.
constexpr size_t LongestProbabilityFile = ProbabilityFileSize + 1;

void RefuseFile(Game& game, const std::string& path, ProbabilityOpenCaller caller) {
    if (caller != ProbabilityOpenCaller::FilePicker)
        return;
    ShowMessageBox(game,
                   {.Text = path + "\ris either from an older version, has been corrupted, or is not a true "
                                   "Rolvenna Probability File.",
                    .Title = "Unable to Open Rolvenna Probability File",
                    .HelpId = GameFilesHelpId,
                    .Flags = MsgOk | MsgStop});
}

}  // namespace

FileStatus OpenProbabilityFile(Game& game, const std::string& path, ProbabilityOpenCaller caller) {
    // The file is five records and at most one byte more: a longer one is refused unread.
    std::optional<std::vector<uint8_t>> read;
    try {
        read = ReadFileBytesUpTo(path, LongestProbabilityFile);
    } catch (const NotAFileError& error) {
        // A folder, a FIFO or a device is no probability file; the player is told what it is.
        RecordTrappedError(game.Session.Errors, error, "Open Probability File");
        if (caller == ProbabilityOpenCaller::FilePicker)
            ShowMessageBox(game, NotAFileNotice(error));
        return FileStatus::Refused;
    } catch (const TrappedError& error) {
        // The picker tells its own file error and records it, as the read found it.
        if (caller == ProbabilityOpenCaller::FilePicker)
            throw;
        RecordTrappedError(game.Session.Errors, error, "Open Probability File");
        return FileStatus::Error;
    }
    const std::vector<uint8_t> bytes = read.value_or(std::vector<uint8_t>{});
    RecordReader reader(bytes);
    const std::string magic = TrimBlanks(reader.FixedText(92));
    if (bytes.size() < ProbabilityFileSize || magic != ProbabilityFileMagic) {
        RefuseFile(game, path, caller);
        return FileStatus::Refused;
    }
    ProbabilityMatrix matrix;
    reader.SeekRecord(2);
    for (int32_t& value : matrix.Values)
        value = reader.Int32();
    // A table whose combinations add up to nothing could never give a roll; a value no editing can
    // give (a cell out of its range, an unknown flag) marks a damaged file.
    if (!reader.Ok() || CombinationTotal(matrix) <= 0 || !FindProbabilityMatrixDamage(matrix).empty()) {
        RefuseFile(game, path, caller);
        return FileStatus::Refused;
    }
    DiceState& dice = game.State.Dice;
    dice.DiceProbability = matrix;
    dice.ProbabilityFilePath = path;
    dice.ProbabilityModified = false;
    return FileStatus::Read;
}

std::vector<uint8_t> ProbabilityFileBytes(const ProbabilityMatrix& matrix) {
    RecordWriter writer;
    writer.FixedText(ProbabilityFileMagic, 92);
    writer.Int32(0);            // Number
    writer.Int32(0);            // Spare
    writer.FixedText("", 100);  // LinkedPath
    writer.Double(0);           // SpareReal
    writer.FixedText("", 40);   // LinkedStamp
    writer.FinishRecord();
    for (int32_t value : matrix.Values)
        writer.Int32(value);
    writer.FinishRecord();
    return writer.Data();
}

bool SaveProbabilityFile(Game& game, const std::string& path) {
    DiceState& dice = game.State.Dice;
    try {
        WriteFileAtomically(game.Paths.WriteGuard, path, ProbabilityFileBytes(dice.DiceProbability));
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Save Probability File");
        return false;
    }
    dice.ProbabilityFilePath = path;
    dice.ProbabilityModified = false;
    return true;
}

}  // namespace rv
