#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace rv {

class Game;

// What the game has in use at `path`, named for the player ("Events Log", "Dice Roll File"...): the
// Events Log it writes and that log's index, the Games Log, the dice roll file, the Auto-Bet file the
// Auto-Bet window shows and the file its script writes to, the probability file and the game file.
// Nothing when the path is none of them.
std::optional<std::string_view> FileInUseAt(const Game& game, const std::filesystem::path& path);

// A copy onto a file the game has in use would replace it under the game's feet: the player is told
// which file it is, under `title`, before any question. True when `chosen` is such a file (and the
// player was told).
bool RefuseFileInUse(Game& game, std::string_view title, const std::filesystem::path& chosen);

}  // namespace rv
