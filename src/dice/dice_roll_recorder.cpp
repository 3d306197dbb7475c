#include "dice/dice_roll_recorder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "common/last_error.h"
#include "common/message_box.h"
#include "dice/dice_roll_blocks.h"
#include "game/game.h"

namespace rv {
namespace {

constexpr int32_t DiceRollHelpId = 210;

void RefuseDiceRollFile(Game& game, const std::string& path) {
    ShowMessageBox(
        game, {.Text = path + "\ris either from an earlier version, has been corrupted, or is not a true "
                              "Rolvenna dice roll file.\r\r",
               .Title = "Unable to Open Dice Roll File",
               .HelpId = DiceRollHelpId,
               .Flags = MsgOk | MsgStop});
}

// The most rolls a file holds, as the messages show it.
constexpr const char* MaxDiceRollsText = "2,147,483,646";
static_assert(MaxDiceRolls == 2'147'483'646, "MaxDiceRollsText shows MaxDiceRolls");

void RefuseLongDiceRollFile(Game& game, const std::string& path) {
    ShowMessageBox(game, {.Text = path + "\rholds more than " + MaxDiceRollsText +
                                  " rolls, the most a Rolvenna dice roll file can hold.\r\r",
                          .Title = "Unable to Open Dice Roll File",
                          .HelpId = DiceRollHelpId,
                          .Flags = MsgOk | MsgStop});
}

void MoveRollNumbersOn(DiceState& dice) {
    dice.LastRollNumber = dice.NextRollNumber;
    ++dice.NextRollNumber;
    dice.RollSelectionAnchor = dice.NextRollNumber;
}

}  // namespace

int32_t RollTotalOfLength(int64_t length) {
    return static_cast<int32_t>(std::clamp<int64_t>(length, 0, MaxDiceRolls));
}

bool RoomForDiceRolls(Game& game, int64_t total, int64_t added) {
    if (total + added <= MaxDiceRolls)
        return true;
    ShowMessageBox(game, {.Text = std::string("A dice roll file can hold at most ") + MaxDiceRollsText +
                                  " rolls.\r\rThe rolls have not been added.",
                          .Title = "Dice Roll File Error",
                          .HelpId = DiceRollHelpId,
                          .Flags = MsgOk | MsgStop});
    return false;
}

bool CheckDiceRollFile(Game& game, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char bytes[100];
    file.read(bytes, sizeof bytes);
    const std::streamsize count = file.gcount();
    if (!file && !file.eof()) {
        RefuseDiceRollFile(game, path);
        return false;
    }
    for (std::streamsize i = 0; i < count; ++i) {
        if (static_cast<uint8_t>(bytes[i]) & 0x03) {
            RefuseDiceRollFile(game, path);
            return false;
        }
    }
    return true;
}

FileStatus OpenDiceRollFile(Game& game, const std::string& path) {
    DiceRollFileHandle candidate;
    if (!candidate.Open(path)) {
        RecordTrappedError(game.Session, TrappedError(ErrorCode::PathFileAccess, path),
                           "Form File Command OK");
        return FileStatus::Error;
    }
    const std::optional<int64_t> length = candidate.Length();
    if (!length) {
        RecordTrappedError(game.Session, TrappedError(ErrorCode::PathFileAccess, path),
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
    game.Session.DiceRollFile.Close();
    game.Session.DiceRollFile = std::move(candidate);
    DiceState& dice = game.State.Dice;
    dice.DiceRollFilePath = path;
    dice.NextRollNumber = 1;
    dice.LastRollNumber = 0;
    dice.RollSelectionAnchor = 1;
    dice.RollTotal = RollTotalOfLength(*length);
    game.Ports.Table.RecorderChanged();
    return FileStatus::Read;
}

void CloseDiceRollFile(Game& game) {
    game.Session.DiceRollFile.Close();
    DiceState& dice = game.State.Dice;
    dice.DiceRollFilePath.clear();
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
    game.State.Dice.RecorderMode = RecorderModeValue::Off;
    game.Ports.Table.RecorderChanged();
    // An unattended run must not wait on a box: Hyper-Drive reports the stop reason at its end.
    if (game.State.Roll.HyperDriveOn)
        return false;
    ShowMessageBox(
        game, {.Text = "A dice roll value has been found to be out of limits. \r\rPlayback of this "
                       "Dice Roll File has ceased so that you can check the file or continue without it.",
               .Title = "Dice Roll File Error",
               .HelpId = DiceRollHelpId,
               .Flags = MsgOk | MsgStop});
    return false;
}

PlaybackResult PlayBackDiceRoll(Game& game) {
    DiceState& dice = game.State.Dice;
    const std::optional<uint8_t> byte = game.Session.DiceRollFile.Read(dice.NextRollNumber);
    if (!byte)
        return {.Outcome = PlaybackOutcome::EndOfFile};
    if (!CheckDiceRollByte(game, *byte))
        return {.Outcome = PlaybackOutcome::OutOfLimits};
    MoveRollNumbersOn(dice);
    return {.Outcome = PlaybackOutcome::Rolled, .Dice = DecodeDiceRoll(*byte)};
}

bool RecordDiceRoll(Game& game, DiceRoll roll) {
    DiceState& dice = game.State.Dice;
    // A full file takes no more rolls: the roll numbers would run past what they can count.
    if (dice.NextRollNumber > MaxDiceRolls ||
        !game.Session.DiceRollFile.Write(dice.NextRollNumber, EncodeDiceRoll(roll)))
        return false;
    if (dice.RollTotal < dice.NextRollNumber)
        dice.RollTotal = dice.NextRollNumber;
    MoveRollNumbersOn(dice);
    return true;
}

void AskRewindDiceRollFile(Game& game) {
    DiceState& dice = game.State.Dice;
    game.State.Roll.KeepRolling = false;
    const bool playback = dice.RecorderMode == RecorderModeValue::Playback;
    const MessageBoxResult result =
        ShowMessageBox(game, {.Text = std::string(playback ? "Playback stopped." : "Recording stopped.") +
                                      "\rRewind for playback?",
                              .Title = "Dice Roll File",
                              .HelpId = DiceRollHelpId,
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

bool UpdateDiceRollFile(Game& game) {
    return game.Session.DiceRollFile.Flush();
}

bool EnterDiceRoll(Game& game, DiceRoll roll, RollEntryMode mode) {
    DiceState& dice = game.State.Dice;
    if (!game.Session.DiceRollFile.IsOpen())
        return false;
    if (mode == RollEntryMode::Insert && dice.NextRollNumber <= dice.RollTotal && !ShiftDiceRolls(game, 1))
        return false;
    if (dice.NextRollNumber > dice.RollTotal && !RoomForDiceRolls(game, dice.RollTotal, 1))
        return false;
    if (!game.Session.DiceRollFile.Write(dice.NextRollNumber, EncodeDiceRoll(roll)))
        return false;
    if (dice.RollTotal < dice.NextRollNumber)
        dice.RollTotal = dice.NextRollNumber;
    ++dice.NextRollNumber;
    dice.RollSelectionAnchor = dice.NextRollNumber;
    return true;
}

int32_t CountSelectedDiceRolls(const DiceState& dice) {
    int32_t count = std::abs(dice.NextRollNumber - dice.RollSelectionAnchor);
    if (dice.NextRollNumber <= dice.RollTotal && dice.RollSelectionAnchor <= dice.RollTotal &&
        dice.NextRollNumber != 0 && dice.RollSelectionAnchor != 0)
        ++count;
    return count;
}

}  // namespace rv
