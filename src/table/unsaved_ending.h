#pragma once

#include <string>
#include <string_view>

namespace rv {

class Game;
class TrappedError;
struct GamePaths;

// The file in the data folder that keeps, for the next start, the word of a run whose game could not
// be kept when it ended.
inline constexpr std::string_view UnsavedEndingFileName = "LastError.txt";

// The game could not be saved to `path` as the run ends: the player is told what is lost on standard
// error and, where a file can still be written, in the record the next start shows.
void RecordUnsavedEnding(const GamePaths& paths, const std::string& path, const TrappedError& error);

// At start-up: the record a run left that could not keep its game, shown once and made the last error;
// the record is then removed. Nothing in a copy that opened its data folder read-only.
void ShowUnsavedEndingRecord(Game& game);

// The words for a game that could not be saved to `path` at the end of the run.
std::string UnsavedEndingText(const std::string& path, const TrappedError& error);

}  // namespace rv
