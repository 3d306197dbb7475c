#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/game_paths.h"

namespace rv {

class FilePickerActions;
class Game;

// The path a game file keeps for a companion file it links: relative to the linked-files folder
// when the file lies inside it, so that the folder's own name (however long, whatever its characters)
// is never stored; nothing when the link's field (100 characters of code page 1252) cannot give the
// path back exactly.
std::optional<std::string> StoredLinkPath(const GamePaths& paths, const std::filesystem::path& file);

// Every file the picker opens or saves as one the game then links (its Auto-Bet, dice roll,
// probability and log files) is refused with the reason when the game file could not keep its path:
// the link would be dropped at the next save, and the next start would go on without the file.
void RefuseUnlinkableCompanionPaths(FilePickerActions& actions, Game& game);

}  // namespace rv
