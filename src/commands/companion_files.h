#pragma once

#include <string>

#include "commands/game_file_format.h"

namespace rv {

class Game;
struct GameState;

// Re-links the six companion files of an opened game, records 1 to 6 in order: reads the linked
// Auto-Bet script (and writes its working copy "active.tmp"), opens the dice roll file and reads
// the probability file, takes the output file and the two logs, and tells the player about each
// linked file that is missing or was changed since the game was saved. The readers work on the
// current game; what they leave is then carried into `opened`, the game being opened. A linked path
// is used only when it names a file of its kind; anything else counts as missing.
struct RelinkedCompanions {
    // The dice roll file was missing or changed.
    bool DiceRollMark = false;
    // The linked Auto-Bet file was read and is as it was when the game was saved, so that the game
    // file holds a value for each of its flags.
    bool ScriptAsSaved = false;
};
RelinkedCompanions RelinkCompanionFiles(Game& game, const GameFileLinks& links, GameState& opened);

// Whether a path names an Events Log: an existing plain text file with the ".txt" extension. Only
// such a file is ever linked as the log, or deleted when a new game clears the log.
bool IsEventsLogFile(const std::string& path);

// Whether a path names a Games Log: an existing file whose header holds the Games Log's magic.
bool IsGamesLogFile(const std::string& path);

inline constexpr std::string_view DefaultGamesLogFileName = "default.glg";

}  // namespace rv
