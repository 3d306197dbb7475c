#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace rv {

class Game;

// A file the game has in use, named for the player ("Events Log", "Dice Roll File"...).
struct FileInUse {
    std::string_view Name;
    // One of the files the program keeps for itself in the data folder ("HotKeys.dta", its lock...),
    // rather than a file of the player's the game has open.
    bool ProgramsOwn = false;
};

// What the game has in use at `path`: the Events Log it writes and that log's index, the Games Log,
// the dice roll file, the Auto-Bet file the Auto-Bet window shows and the file its script writes to,
// the probability file and the game file; and the files the program keeps for itself in the data
// folder. Nothing when the path is none of them. The one rule every picker that opens or writes a
// file the game may write, and the script's output, asks.
std::optional<FileInUse> FileInUseAt(const Game& game, const std::filesystem::path& path);

// A file the picker would open or write onto, when the game has it in use otherwise, would be
// written by two owners at once: the player is told which file it is, under `title`, before any
// question. `ownUse` names the use the picker itself gives the file ("Events Log" for Open Events
// Log), which is no refusal: the game opens or saves its own file again. True when `chosen` is such
// a file (and the player was told).
bool RefuseFileInUse(Game& game, std::string_view title, const std::filesystem::path& chosen,
                     std::string_view ownUse = {});

}  // namespace rv
