#pragma once

#include <cstdint>
#include <string>

#include "common/file_status.h"
#include "vocab/dice_roll.h"

namespace rv {

class Game;
struct DiceState;

// Roll numbers are 32-bit and run up to the number of rolls + 1, so a dice roll file holds at most
// this many rolls: a longer file is refused, and no command grows a file past it.
inline constexpr int64_t MaxDiceRolls = 2'147'483'646;

// The roll total of a file of `length` bytes. Only a file grown by another program can be longer
// than a file may be; its total stops at the most a file holds, so it is never negative.
int32_t RollTotalOfLength(int64_t length);

// True when `added` more rolls fit a file of `total` rolls; otherwise tells the player that the file
// cannot grow so far and answers false.
bool RoomForDiceRolls(Game& game, int64_t total, int64_t added);

// Opens (or creates) a dice roll file and makes it the open one, at roll 1. Its first 100 bytes
// must hold only bytes a roll can produce; a file that fails is refused with the message and the
// file open before stays the open one, as it does when the file holds more rolls than a file may.
// Error when the file cannot be opened or created (LastErrorText holds why). A file that may be read
// but not written (read-only, on a read-only disk, or the other copy's) opens for playback and holds
// the recorder off; a new file its folder (or disk) refuses is told, naming the folder and the cause,
// and answers Refused.
FileStatus OpenDiceRollFile(Game& game, const std::string& path);
// A dice roll file that takes no roll holds the recorder off: `dice` (the current game's, or one
// being opened), set to record, is switched Off and the player told which file and why. True when it
// was.
bool HoldRecorderOff(Game& game, DiceState& dice);
// Tells the player, naming the open dice roll file, that another running copy holds it, so that it is
// played back but takes no roll here; nothing when it is no such file.
void TellDiceRollFileOfAnotherCopy(Game& game);
// Closes the open dice roll file: no path, roll numbers 0, recorder Off.
void CloseDiceRollFile(Game& game);

// Checks the first min(length, 100) bytes of a file for bytes no roll produces (either low bit
// set); shows the refusal when one is found. Reading errors count as refusals too.
bool CheckDiceRollFile(Game& game, const std::string& path);

// True when the byte's two die fields hold 1..6. Otherwise switches the recorder Off, tells the
// player that playback has ceased (outside Hyper-Drive, whose run reports it as its stop reason),
// and answers false.
bool CheckDiceRollByte(Game& game, uint8_t byte);

enum class PlaybackOutcome { Rolled, EndOfFile, OutOfLimits };
struct PlaybackResult {
    PlaybackOutcome Outcome = PlaybackOutcome::EndOfFile;
    DiceRoll Dice;
};
// Reads roll NextRollNumber for playback and moves the roll numbers on. At the end of the file or
// on a bad byte nothing moves.
PlaybackResult PlayBackDiceRoll(Game& game);
// Writes the roll as roll NextRollNumber (overwriting or appending) and moves the roll numbers on.
// When rolls cannot be written the recorder goes Off, the roll numbers and the roll total come back
// onto the rolls the file holds, a running loop stops and the player is told (in Hyper-Drive by the
// stop reason); the answer is then false.
bool RecordDiceRoll(Game& game, DiceRoll dice);

// "Playback stopped." / "Recording stopped." with "Rewind for playback?": Yes rewinds to roll 1 for
// playback, No switches the recorder Off, Cancel changes nothing.
void AskRewindDiceRollFile(Game& game);

// Writes every buffered roll to the file, so that its length and contents are current. A failure is
// handled as in RecordDiceRoll and answers false.
bool UpdateDiceRollFile(Game& game);

// What the Dice Roll Files window shows when it is brought up to date. With a file open: the file
// written up to date, its roll count read from its length and a selection without anchor anchored at
// the cursor. Without one: no rolls, no cursor and the recorder off.
void RefreshDiceRollFileState(Game& game);

// A roll entered in the Dice Roll Files window at NextRollNumber: in Insert mode on an existing
// roll a one-roll gap is opened first; otherwise the roll there is overwritten (or one appended).
enum class RollEntryMode { Insert, TypeOver };
bool EnterDiceRoll(Game& game, DiceRoll dice, RollEntryMode mode);

// The number of selected rolls, between RollSelectionAnchor and NextRollNumber.
int32_t CountSelectedDiceRolls(const DiceState& dice);

}  // namespace rv
