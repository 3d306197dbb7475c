#pragma once

#include <filesystem>
#include <string_view>

#include "commands/game_file_format.h"

namespace rv {

struct GamePaths;

inline constexpr std::string_view DefaultProbabilityFileName = "default.prb";

// Saving the default game replaces "default.crp" and its companion files "default.bet" and
// "default.prb" as one generation. Each companion is first written whole beside its place, under
// its own name followed by ".saving"; then the game file, which links the companion with that
// file's time stamp; only then does the companion take its place, keeping its time stamp. A save
// cut short before the game file is written leaves the previous generation whole; one cut short
// after it leaves a waiting companion that the new game file names. A companion that is a symbolic
// link is the file the link names: the waiting file stands beside that file, and the link stays.
std::filesystem::path WaitingCompanionPath(const std::filesystem::path& companion);

// Finishes what a default-game save cut short left, before a default game is opened: a waiting
// companion whose time stamp the game file links takes its place, any other is removed. In a data
// folder opened read-only nothing is touched: its files belong to the copy that holds it.
void SettleWaitingCompanions(const GamePaths& paths, const GameFileLinks& links);

}  // namespace rv
