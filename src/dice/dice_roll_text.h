#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "vocab/dice_roll.h"

namespace rv {

class Game;

// What a line of exported rolls holds (the Dice Roll Files window's output options).
struct DiceRollTextOptions {
    bool IncludeRollNumbers = true;
    bool IncludeDieNumbers = true;
    bool IncludeNumbersCalled = true;
};

// One exported line without its line end: "12 (3-4) 7", "12 - 7", "(3-4) 7", "7", "12 (3-4)".
// The dice are written as stored, unchecked.
std::string DiceRollTextLine(int64_t rollNumber, DiceRoll dice, const DiceRollTextOptions& options);

// The rolls of a text for import: every character "1".."6" is a die, taken in pairs (first die,
// second die) across any other characters; a die left over at the end is dropped. The result is
// one dice roll byte per pair.
std::vector<uint8_t> DiceRollsFromText(std::span<const uint8_t> text);
// The same for a text read a piece at a time: the rolls of a piece are appended to `rolls`, and a
// first die left over (0 when none) waits in `pendingDie` for the next piece.
void AppendDiceRollsFromText(std::span<const uint8_t> text, int32_t& pendingDie, std::vector<uint8_t>& rolls);

// Writes the selected rolls of the open dice roll file to a text file, one CR LF line per roll.
// With roll numbers on and a selection that does not start at roll 1, asks whether to number the
// output from 1. False (with the file error shown) when the file cannot be written.
bool CopyDiceRollsToTextFile(Game& game, const std::string& path, const DiceRollTextOptions& options);

}  // namespace rv
