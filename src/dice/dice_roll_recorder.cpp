/*
 * Ties the open dice roll file to the game: it opens and closes the file, plays rolls back,
 * records them, and keeps the roll numbers in DiceState in step with what the file holds. A new
 * file is checked through a separate handle and replaces the open one only after passing. Playback
 * and recording work at NextRollNumber and then move the numbers on. Failed writes and flushes
 * meet in StopRecordingAfterWriteFailure, which brings the numbers back, switches the recorder Off
 * and tells the player. Before the file is closed or replaced, UpdateDiceRollFile must flush it
 * while its path and numbers are still in DiceState.
 */
#include "dice/dice_roll_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "common/bounded_file_read.h"
#include "common/folder_refusal.h"
#include "common/money_text.h"
#include "common/not_a_file_error.h"
#include "common/record_file.h"
#include "dice/dice_roll_blocks.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "game/not_a_file_notice.h"

namespace rv {
namespace {

void RefuseDiceRollFile(Game& game, const std::string& path) {
    ShowMessageBox(
        game, {.Text = path + "\ris either from an earlier version, has been corrupted, or is not a true "
                              "Rolvenna dice roll file.\r\r",
               .Title = "Unable to Open Dice Roll File",
               .HelpId = DiceRollFilesHelpId,
               .Flags = MsgOk | MsgStop});
}

// The most rolls a file holds, as the messages show it.
constexpr const char* MaxDiceRollsText = "2,147,483,646";
// The text is written by hand, so the build stops if the limit changes without it. The limit is
// one below the largest int32_t, which leaves room for NextRollNumber to stand on total + 1.
static_assert(MaxDiceRolls == 2'147'483'646, "MaxDiceRollsText shows MaxDiceRolls");

void RefuseLongDiceRollFile(Game& game, const std::string& path) {
    ShowMessageBox(game, {.Text = path + "\rholds more than " + MaxDiceRollsText +
                                  " rolls, the most a Rolvenna dice roll file can hold.\r\r",
                          .Title = "Unable to Open Dice Roll File",
                          .HelpId = DiceRollFilesHelpId,
                          .Flags = MsgOk | MsgStop});
}

// The anchor moves along with the cursor, so a selection does not stay behind while rolls are
// played or recorded.
void MoveRollNumbersOn(DiceState& dice) {
    dice.LastRollNumber = dice.NextRollNumber;
    ++dice.NextRollNumber;
    dice.RollSelectionAnchor = dice.NextRollNumber;
}

// Why the open dice roll file takes no roll, naming it, for the player; empty when it takes rolls.
std::string ReadOnlyDiceRollFileCause(Game& game) {
    const DiceRollFileHandle& file = Files(game).DiceRollFile;
    const std::string& path = game.State.Dice.DiceRollFilePath;
    // A closed file also gives an empty cause. HoldRecorderOff and StopRecordingAfterWriteFailure
    // test for emptiness to learn whether the file is read-only.
    if (!file.IsOpen() || !file.IsReadOnly())
        return {};
    // Asked before the refusal code, so a file held by another copy gets its own explanation
    // whatever that code is.
    if (file.HeldByAnotherCopy())
        return path +
               "\ris open in another running copy of Rolvenna, which records into it: this copy "
               "records no roll into it.";
    switch (file.WriteRefusal()) {
        case 0:
            return "This copy of Rolvenna opened the data folder of another running copy read-only, and this "
                   "dice roll file belongs to that copy's game: it records no roll into " +
                   path + ".";
        case EROFS:
            return path + "\rlies on a disk that is read-only: no roll can be recorded into it.";
        default:
            return path + "\ris read-only: no roll can be recorded into it.";
    }
}

// `after` finishes the last sentence of the message, so it has to bring its own punctuation, such
// as "." or "; the recorder stays Off.".
void TellReadOnlyDiceRollFile(Game& game, std::string_view after) {
    ShowMessageBox(game, {.Text = ReadOnlyDiceRollFileCause(game) + "\r\rIts rolls can be played back" +
                                  std::string(after),
                          .Title = "Dice Roll File Read-Only",
                          .HelpId = DiceRollFilesHelpId,
                          .Flags = MsgOk | MsgInformation});
}

// Rolls that could not be written: the recorder goes Off, the roll numbers and the roll total come
// back onto the rolls the file really holds, a running loop stops after this roll so that no roll is
// made unrecorded, and the player is told once: at the end of a Hyper-Drive run through its stop
// reason, otherwise at once.
void StopRecordingAfterWriteFailure(Game& game) {
    DiceState& dice = game.State.Dice;
    DiceRollFileHandle& file = Files(game).DiceRollFile;
    const std::optional<DiceRollFileHandle::Failure> failure = file.TakeWriteFailure();
    // Without failure details the error is recorded as a path or file access error, and the
    // numbers are corrected from the file length alone.
    const TrappedError error(failure ? WriteErrorCode(failure->Errno) : ErrorCode::PathFileAccess,
                             dice.DiceRollFilePath);
    RecordTrappedError(game.Session.Errors, error, "Record Dice Roll");
    if (failure) {
        // Buffered rolls can fail long after they were counted. If rolls 101 to 120 were recorded
        // and 101 is the first one lost, NextRollNumber goes from 121 back to 101 and
        // LastRollNumber from 120 to 100.
        if (dice.NextRollNumber > failure->FirstLostRoll) {
            dice.NextRollNumber = failure->FirstLostRoll;
            dice.RollSelectionAnchor = dice.NextRollNumber;
        }
        dice.LastRollNumber = std::min(dice.LastRollNumber, failure->FirstLostRoll - 1);
    }
    if (const std::optional<int64_t> length = file.Length())
        dice.RollTotal = RollTotalOfLength(*length);
    // These limits use the total just taken from the file, so they must follow it. The cursor and
    // anchor may stand one past the last roll, while LastRollNumber must be a roll that exists, or
    // 0.
    dice.NextRollNumber = std::min(dice.NextRollNumber, dice.RollTotal + 1);
    dice.RollSelectionAnchor = std::min(dice.RollSelectionAnchor, dice.RollTotal + 1);
    dice.LastRollNumber = std::min(dice.LastRollNumber, dice.RollTotal);
    dice.RecorderMode = RecorderModeValue::Off;
    game.Ports.Table.RecorderChanged();

    RollState& roll = game.State.Roll;
    roll.KeepRolling = false;
    // A read-only cause says more than the general write error, so it is preferred when there is
    // one.
    const std::string readOnly = ReadOnlyDiceRollFileCause(game);
    const std::string cause = !readOnly.empty() ? readOnly
                                                : std::string("Dice Roll File write error (") +
                                                      ErrorDescription(error.Code()) + ").";
    // Built after the corrections above, since it names LastRollNumber as the last roll recorded.
    const std::string detail =
        (dice.LastRollNumber > 0 ? "Roll #" + FormatNumberWithCommas(Money::Whole(dice.LastRollNumber)) +
                                       " is the last roll recorded"
                                 : std::string("No roll has been recorded")) +
        "; recording has been switched Off.";
    if (roll.HyperDriveOn) {
        const std::string reason = "Stopped due to " + cause + "\r\r" + detail;
        // A reason already set is kept and this one is added below it, so neither is lost from the
        // report.
        roll.StopReason = roll.StopReason.empty() ? reason : roll.StopReason + "\r\r" + reason;
        return;
    }
    ShowMessageBox(game, {.Text = cause + "\r\r" + detail,
                          .Title = "Dice Roll File Error",
                          .HelpId = DiceRollFilesHelpId,
                          .Flags = MsgOk | MsgStop});
}

}  // namespace

int32_t RollTotalOfLength(int64_t length) {
    // One byte is one roll, so the length is the count. The clamp keeps total + 1 within int32_t
    // even for a longer file.
    return static_cast<int32_t>(std::clamp<int64_t>(length, 0, MaxDiceRolls));
}

bool RoomForDiceRolls(Game& game, int64_t total, int64_t added) {
    // Added in 64 bits, so the sum cannot wrap: 2,147,483,640 rolls have room for 6 more, but 7
    // are refused.
    if (total + added <= MaxDiceRolls)
        return true;
    ShowMessageBox(game, {.Text = std::string("A dice roll file can hold at most ") + MaxDiceRollsText +
                                  " rolls.\r\rThe rolls have not been added.",
                          .Title = "Dice Roll File Error",
                          .HelpId = DiceRollFilesHelpId,
                          .Flags = MsgOk | MsgStop});
    return false;
}

// Tests only the start of the file, so passing does not vouch for later rolls; playback checks
// each byte again through CheckDiceRollByte. The player has been told of the reason whenever this
// returns false.
bool CheckDiceRollFile(Game& game, const std::string& path) {
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadFileStart(path, 100);
    } catch (const NotAFileError& error) {
        ShowMessageBox(game, NotAFileNotice(error));
        return false;
    } catch (const TrappedError&) {
        RefuseDiceRollFile(game, path);
        return false;
    }
    // The two lowest bits must be clear in each byte read: 0x48 passes, while 0x49 refuses the
    // file. An empty file has no byte to fail and passes.
    if (std::any_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return (byte & 0x03) != 0; })) {
        RefuseDiceRollFile(game, path);
        return false;
    }
    return true;
}

// Works on a candidate handle, so each early return leaves the open file, its path and its roll
// numbers as they were. Refused means the player has already been told why; Error means the
// failure has only been recorded, and telling is left to the caller.
FileStatus OpenDiceRollFile(Game& game, const std::string& path) {
    DiceRollFileHandle candidate;
    mode_t refusedType = 0;
    if (!candidate.Open(game.Paths.WriteGuard, path, &refusedType)) {
        // A folder, a FIFO or a device is no dice roll file; the player is told what it is.
        if (refusedType != 0) {
            const NotAFileError error(path, refusedType);
            RecordTrappedError(game.Session.Errors, error, "Form File Command OK");
            ShowMessageBox(game, NotAFileNotice(error));
            return FileStatus::Refused;
        }
        // A new file its folder (or disk) refuses is told as what it is, naming the folder.
        if (const int refusal = candidate.WriteRefusal(); refusal != 0) {
            try {
                // Thrown and caught on the spot to turn the system's error number into the
                // TrappedError that ShowFileError takes.
                ThrowWriteError(refusal, path);
            } catch (const TrappedError& error) {
                ShowFileError(game, error, "Form File Command OK");
            }
            return FileStatus::Refused;
        }
        RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::PathFileAccess, path),
                           "Form File Command OK");
        return FileStatus::Error;
    }
    const std::optional<int64_t> length = candidate.Length();
    if (!length) {
        RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::PathFileAccess, path),
                           "Form File Command OK");
        return FileStatus::Error;
    }
    // Checked before the new file replaces the open one, which stays in use when this one is refused.
    if (*length > MaxDiceRolls) {
        RefuseLongDiceRollFile(game, path);
        return FileStatus::Refused;
    }
    if (!CheckDiceRollFile(game, path))
        return FileStatus::Refused;
    // Flushes the old file while DiceState still describes it, so a failure is reported under the
    // old path and with the old numbers. The new file is opened whatever the outcome.
    UpdateDiceRollFile(game);
    Files(game).DiceRollFile.Close();
    Files(game).DiceRollFile = std::move(candidate);
    DiceState& dice = game.State.Dice;
    dice.DiceRollFilePath = path;
    dice.NextRollNumber = 1;
    dice.LastRollNumber = 0;
    dice.RollSelectionAnchor = 1;
    dice.RollTotal = RollTotalOfLength(*length);
    game.Ports.Table.RecorderChanged();
    // Comes last because it looks at the open handle and its path, which must already be those of
    // the new file. A recorder left on Record would otherwise stay so over a file that takes no
    // rolls.
    HoldRecorderOff(game, dice);
    return FileStatus::Read;
}

void TellDiceRollFileOfAnotherCopy(Game& game) {
    if (Files(game).DiceRollFile.HeldByAnotherCopy())
        TellReadOnlyDiceRollFile(game, ".");
}

bool HoldRecorderOff(Game& game, DiceState& dice) {
    // Only Record is held back; Playback goes on, since a read-only file can still be read.
    // Returns true when the recorder was switched Off.
    if (dice.RecorderMode != RecorderModeValue::Record || ReadOnlyDiceRollFileCause(game).empty())
        return false;
    dice.RecorderMode = RecorderModeValue::Off;
    game.Ports.Table.RecorderChanged();
    TellReadOnlyDiceRollFile(game, "; the recorder stays Off.");
    return true;
}

void CloseDiceRollFile(Game& game) {
    // Must precede the close and the clearing of the path, because a failed flush is reported with
    // the path and corrects the numbers from the open file.
    UpdateDiceRollFile(game);
    Files(game).DiceRollFile.Close();
    DiceState& dice = game.State.Dice;
    dice.DiceRollFilePath.clear();
    // Zero stands for no file here, as rolls count from 1. CountSelectedDiceRolls relies on it to
    // count nothing.
    dice.NextRollNumber = 0;
    dice.LastRollNumber = 0;
    dice.RollSelectionAnchor = 0;
    dice.RollTotal = 0;
    dice.RecorderMode = RecorderModeValue::Off;
    game.Ports.Table.RecorderChanged();
}

bool CheckDiceRollByte(Game& game, uint8_t byte) {
    if (IsValidDiceRollByte(byte))
        return true;
    // Switched Off before the Hyper-Drive test, so playback ends in both cases; only the box is
    // skipped.
    game.State.Dice.RecorderMode = RecorderModeValue::Off;
    game.Ports.Table.RecorderChanged();
    // An unattended run must not wait on a box: Hyper-Drive reports the stop reason at its end.
    if (game.State.Roll.HyperDriveOn)
        return false;
    ShowMessageBox(
        game, {.Text = "A dice roll value has been found to be out of limits. \r\rPlayback of this "
                       "Dice Roll File has ceased so that you can check the file or continue without it.",
               .Title = "Dice Roll File Error",
               .HelpId = DiceRollFilesHelpId,
               .Flags = MsgOk | MsgStop});
    return false;
}

PlaybackResult PlayBackDiceRoll(Game& game) {
    DiceState& dice = game.State.Dice;
    const std::optional<uint8_t> byte = Files(game).DiceRollFile.Read(dice.NextRollNumber);
    // Read gives no byte past the last roll, but also for a roll that cannot be read or when no
    // file is open, so all of these come back as EndOfFile.
    if (!byte)
        return {.Outcome = PlaybackOutcome::EndOfFile};
    // Returns before the numbers move on, so NextRollNumber still points at the damaged roll when
    // the player looks for it.
    if (!CheckDiceRollByte(game, *byte))
        return {.Outcome = PlaybackOutcome::OutOfLimits};
    MoveRollNumbersOn(dice);
    return {.Outcome = PlaybackOutcome::Rolled, .Dice = DecodeDiceRoll(*byte)};
}

// Stores the roll at NextRollNumber, overwriting what is there or appending at the end. The
// numbers move on only after the write has succeeded. On a false return the roll is not recorded;
// a closed or full file is refused without a message, a failed write is reported.
bool RecordDiceRoll(Game& game, DiceRoll roll) {
    DiceState& dice = game.State.Dice;
    // A full file takes no more rolls: the roll numbers would run past what they can count.
    DiceRollFileHandle& file = Files(game).DiceRollFile;
    if (dice.NextRollNumber > MaxDiceRolls || !file.IsOpen())
        return false;
    // A roll that may yet be taken back (RollRunSession) keeps what it overwrites.
    RollRunSession& run = game.Session.Run;
    // The old byte has to be read before the write below replaces it. When the roll is appended
    // there is none, and Overwritten stays empty.
    if (run.RollBeingSettled)
        run.RollRecordedWhileSettled = RollRunSession::RecordedRoll{
            .Number = dice.NextRollNumber, .Overwritten = file.Read(dice.NextRollNumber)};
    // Outside Hyper-Drive each roll is stored at once, so a failure names the roll that met it.
    if (!file.Write(dice.NextRollNumber, EncodeDiceRoll(roll)) ||
        (!game.State.Roll.HyperDriveOn && !file.Flush())) {
        // The roll was not stored, so there must be no record of it left to take back.
        run.RollRecordedWhileSettled.reset();
        StopRecordingAfterWriteFailure(game);
        return false;
    }
    // Grows only when appending: with 50 rolls, recording roll 20 leaves the total at 50, and
    // recording roll 51 makes it 51.
    if (dice.RollTotal < dice.NextRollNumber)
        dice.RollTotal = dice.NextRollNumber;
    MoveRollNumbersOn(dice);
    return true;
}

void AskRewindDiceRollFile(Game& game) {
    DiceState& dice = game.State.Dice;
    // Cleared before the question is shown, so a running loop ends whichever answer is given.
    game.State.Roll.KeepRolling = false;
    const bool playback = dice.RecorderMode == RecorderModeValue::Playback;
    const MessageBoxResult result =
        ShowMessageBox(game, {.Text = std::string(playback ? "Playback stopped." : "Recording stopped.") +
                                      "\rRewind for playback?",
                              .Title = "Dice Roll File",
                              .HelpId = DiceRollFilesHelpId,
                              .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes});
    if (result.Answer == MessageBoxAnswer::Yes) {
        dice.NextRollNumber = 1;
        dice.RollSelectionAnchor = 1;
        dice.RecorderMode = RecorderModeValue::Playback;
    } else if (result.Answer == MessageBoxAnswer::No) {
        dice.RecorderMode = RecorderModeValue::Off;
    }
    game.Ports.Table.RecorderChanged();
}

// Pushes buffered rolls out to the file. A failure here may concern rolls counted much earlier, so
// it takes the same path as a failed write, which corrects the numbers and stops recording.
bool UpdateDiceRollFile(Game& game) {
    if (Files(game).DiceRollFile.Flush())
        return true;
    StopRecordingAfterWriteFailure(game);
    return false;
}

bool EnterDiceRoll(Game& game, DiceRoll roll, RollEntryMode mode) {
    DiceState& dice = game.State.Dice;
    if (!Files(game).DiceRollFile.IsOpen())
        return false;
    // A file that takes no roll is told before anything is tried, with the file and the cause.
    if (Files(game).DiceRollFile.IsReadOnly()) {
        TellReadOnlyDiceRollFile(game, ".");
        return false;
    }
    // Inserting inside the file first opens a gap of one roll, which the write below fills. On the
    // row after the last roll there is nothing to move, so Insert simply appends.
    if (mode == RollEntryMode::Insert && dice.NextRollNumber <= dice.RollTotal && !ShiftDiceRolls(game, 1))
        return false;
    // Only appending needs this check here, as overwriting does not lengthen the file.
    if (dice.NextRollNumber > dice.RollTotal && !RoomForDiceRolls(game, dice.RollTotal, 1))
        return false;
    // A roll entered by hand is stored at once, so a failure is told while the player looks on.
    DiceRollFileHandle& file = Files(game).DiceRollFile;
    if (!file.Write(dice.NextRollNumber, EncodeDiceRoll(roll)) || !file.Flush()) {
        StopRecordingAfterWriteFailure(game);
        return false;
    }
    if (dice.RollTotal < dice.NextRollNumber)
        dice.RollTotal = dice.NextRollNumber;
    // Unlike MoveRollNumbersOn, this leaves LastRollNumber alone: a roll entered by hand has not
    // been played or recorded at the table.
    ++dice.NextRollNumber;
    dice.RollSelectionAnchor = dice.NextRollNumber;
    return true;
}

int32_t CountSelectedDiceRolls(const DiceState& dice) {
    // The distance leaves out one end, which is added when both ends are real rolls: 3 to 6 of 10
    // rolls gives 3 + 1 = 4. With 5 rolls and the cursor on the empty row 6, 3 to 6 stays at 3,
    // for rolls 3, 4 and 5. Both ends on the empty row give 0.
    int32_t count = std::abs(dice.NextRollNumber - dice.RollSelectionAnchor);
    if (dice.NextRollNumber <= dice.RollTotal && dice.RollSelectionAnchor <= dice.RollTotal &&
        dice.NextRollNumber != 0 && dice.RollSelectionAnchor != 0)
        ++count;
    return count;
}

// Brings DiceState back in line with the file. The flush comes first so that a failure is reported
// and the length includes buffered rolls; if the length cannot be had, the old total stays.
void RefreshDiceRollFileState(Game& game) {
    DiceState& dice = game.State.Dice;
    if (Files(game).DiceRollFile.IsOpen()) {
        UpdateDiceRollFile(game);
        if (const auto length = Files(game).DiceRollFile.Length())
            dice.RollTotal = RollTotalOfLength(*length);
        // An anchor of 0 is not a roll, so it is placed on the cursor, which selects no range.
        if (dice.RollSelectionAnchor == 0)
            dice.RollSelectionAnchor = dice.NextRollNumber;
    } else {
        // The same resting state that CloseDiceRollFile leaves, but without notifying the table,
        // so a caller that needs the recorder display updated must do that itself.
        dice.NextRollNumber = 0;
        dice.LastRollNumber = 0;
        dice.RollSelectionAnchor = 0;
        dice.RollTotal = 0;
        dice.RecorderMode = RecorderModeValue::Off;
    }
}

}  // namespace rv
