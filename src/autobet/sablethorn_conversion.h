#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rv {

class Game;

// The other program of the same maker writes Auto-Bet files in our record layout but numbers the
// bets its own way and has bets we lack. A subject or target code maps to ours, or to nothing when
// the line refers to a bet we do not have and must be dropped.
std::optional<double> RenumberSablethornCode(double code);

// A converted file's bytes: a format 5.0 file holding the lines whose codes map, renumbered, in
// their order; and how many lines were left out, for a bet we do not have or for an item of the other
// program's own (a code no phrase list has). Throws TrappedError(InputPastEnd) when the source's line
// count does not fit the file, and TrappedError(TypeMismatch) when a kept line is damaged, so no file
// the reader refuses is made.
struct SablethornConversion {
    std::vector<uint8_t> Bytes;
    int32_t BetLinesLeftOut = 0;
    int32_t UnknownLinesLeftOut = 0;
};
SablethornConversion ConvertSablethornBytes(std::span<const uint8_t> source);

// The converted file's path: the source path without its last four characters, plus "[rv].bet".
std::string ConvertedSablethornPath(const std::string& sourcePath);

// Writes "<name>[rv].bet" beside the source, asking first before replacing a non-empty file, and
// returns 1 with `path` naming the new file (the player is told how many lines with items we do not
// have were left out); 0 when the player kept the old file or the conversion
// failed (the file error has then been shown).
int32_t ConvertSablethornAutoBetFile(Game& game, std::string& path);

}  // namespace rv
