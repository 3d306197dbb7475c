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

// The converted file's bytes: a format 5.0 file holding the lines whose codes map, renumbered, in
// their order. Throws TrappedError(InputPastEnd) when the source's line count does not fit the file,
// and TrappedError(TypeMismatch) when a kept line is damaged, so no file the reader refuses is made.
std::vector<uint8_t> ConvertSablethornBytes(std::span<const uint8_t> source);

// The converted file's path: the source path without its last four characters, plus "[rv].bet".
std::string ConvertedSablethornPath(const std::string& sourcePath);

// Writes "<name>[rv].bet" beside the source, asking first before replacing a non-empty file, and
// returns 1 with `path` naming the new file; 0 when the player kept the old file or the conversion
// failed (the file error has then been shown).
int32_t ConvertSablethornAutoBetFile(Game& game, std::string& path);

}  // namespace rv
