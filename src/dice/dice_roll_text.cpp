/*
 * Converts dice rolls between the one-byte form of a dice roll file and text, in both directions.
 * Export takes the selected range of the open file, decodes each byte into a line, gathers the
 * lines in memory and writes them in one go. Import picks the digits 1 to 6 out of a text and
 * pairs them into roll bytes, with an unpaired die kept in the caller's variable so that a text
 * can arrive in pieces.
 */
#include "dice/dice_roll_text.h"

#include <algorithm>

#include "common/record_file.h"
#include "dice/dice_roll_recorder.h"
#include "game/busy_pointer.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {

std::string DiceRollTextLine(int64_t rollNumber, DiceRoll dice, const DiceRollTextOptions& options) {
    std::string line;
    if (options.IncludeRollNumbers)
        line += std::to_string(rollNumber) + " ";
    if (options.IncludeDieNumbers)
        line += "(" + std::to_string(dice.Die1) + "-" + std::to_string(dice.Die2) + ")";
    // The roll number part already ends in a space, so the dash is added only when the total
    // follows it directly.
    if (options.IncludeNumbersCalled) {
        if (options.IncludeDieNumbers)
            line += " ";
        else if (options.IncludeRollNumbers)
            line += "- ";
        line += std::to_string(dice.Die1 + dice.Die2);
    }
    return line;
}

std::vector<uint8_t> DiceRollsFromText(std::span<const uint8_t> text) {
    std::vector<uint8_t> rolls;
    int32_t firstDie = 0;
    AppendDiceRollsFromText(text, firstDie, rolls);
    return rolls;
}

void AppendDiceRollsFromText(std::span<const uint8_t> text, int32_t& firstDie, std::vector<uint8_t>& rolls) {
    for (uint8_t character : text) {
        if (character < '1' || character > '6')
            continue;
        const int32_t die = character - '0';
        // A die is at least 1, so 0 can stand for "no die waiting". "3-9-4" skips the 9 and pushes
        // the one roll 3-4.
        if (firstDie == 0) {
            firstDie = die;
        } else {
            rolls.push_back(EncodeDiceRoll({.Die1 = firstDie, .Die2 = die}));
            firstDie = 0;
        }
    }
}

bool CopyDiceRollsToTextFile(Game& game, const std::string& path, const DiceRollTextOptions& options) {
    DiceState& dice = game.State.Dice;
    DiceRollFileHandle& handle = Files(game).DiceRollFile;
    if (!handle.IsOpen())
        return false;
    // The total is read afresh because it limits the selection below; when the length cannot be
    // read, the total known before is used.
    if (const std::optional<int64_t> length = handle.Length())
        dice.RollTotal = RollTotalOfLength(*length);
    const int32_t lo = std::min(dice.NextRollNumber, dice.RollSelectionAnchor);
    // NextRollNumber may stand one past the last roll. With 10 rolls, anchor 3 and next roll 11,
    // rolls 3 to 10 are copied; with both at 11 the range is empty and the text file comes out
    // empty.
    const int32_t hi = std::min(std::max(dice.NextRollNumber, dice.RollSelectionAnchor), dice.RollTotal);
    bool renumber = false;
    if (options.IncludeRollNumbers && lo != 1) {
        const MessageBoxResult answer = ShowMessageBox(
            game, {.Text = "The rolls you've selected do not begin with roll #1.  Would you like to renumber "
                           "them in the output starting with #1?",
                   .Title = "Copy Dice Rolls To Text File",
                   .HelpId = AutoBetRunningHelpId,
                   .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes});
        renumber = answer.Answer == MessageBoxAnswer::Yes;
    }
    // The busy pointer from the question's answer to the written file: over the question itself it
    // would tell the player to wait where the program waits on them.
    const ScopedBusyPointer busy(game.Ports.Table);
    std::string text;
    int64_t count = 0;
    // The total never exceeds MaxDiceRolls, one below the largest int32_t, so the last increment
    // of roll cannot overflow.
    for (int32_t roll = lo; roll <= hi; ++roll) {
        ++count;
        const std::optional<uint8_t> byte = handle.Read(roll);
        // A roll within the range that cannot be read ends the copy before anything is written, so
        // no partial text file results.
        if (!byte) {
            ShowFileError(game, TrappedError(ErrorCode::InputPastEnd, dice.DiceRollFilePath),
                          "Copy Dice Rolls To Text File");
            return false;
        }
        // Renumbered, rolls 5 to 7 are written as 1 to 3; the bytes still come from rolls 5 to 7.
        text += DiceRollTextLine(renumber ? count : roll, DecodeDiceRoll(*byte), options);
        text += "\r\n";
    }
    try {
        WriteFileAtomically(game.Paths.WriteGuard, path,
                            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Copy Dice Rolls To Text File");
        return false;
    }
    return true;
}

}  // namespace rv
