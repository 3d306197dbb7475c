#pragma once

#include <string>
#include <string_view>

#include "game/program_files.h"

namespace rv {

class Game;
class TrappedError;
struct GamePaths;

// The game could not be saved to `path` as the run ends: the player is told what is lost on standard
// error and, where a file can still be written, in the record the next start shows.
void RecordUnsavedEnding(const GamePaths& paths, const std::string& path, const TrappedError& error);

// At start-up: the record a run left that could not keep its game, shown once and made the last error;
// the record is then removed. Nothing in a copy that opened its data folder read-only.
// The record ("rolvenna.unsaved" in the data folder) is written only when the ending told nobody: a
// player who was asked at the close already knows.
void ShowUnsavedEndingRecord(Game& game);

// The words for a game that could not be saved to `path` at the end of the run.
std::string UnsavedEndingText(const std::string& path, const TrappedError& error);

}  // namespace rv
