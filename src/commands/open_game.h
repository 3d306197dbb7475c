#pragma once

#include <optional>
#include <string>

#include "common/file_status.h"
#include "common/message_box_request.h"

namespace rv {

class Game;
struct GameState;
struct ScreenSizeTwips;

// Who opens a game: refused at start-up, the game goes on from the built-in settings, and the notice
// says so; refused in the file picker, the game in play stays. StartupFromProgramFolder is start-up
// opening the game left in the program folder when that folder cannot be written and the data folder
// elsewhere has no game yet: the files it links inside the program folder are found there, and its
// logs, which could not grow there, start anew in the data folder.
enum class OpenGameCaller { Startup, FilePicker, StartupFromProgramFolder };

// What opening a game file came to, and what the player is to be told of a file that was refused
// or read cut short (nothing for a whole game file).
struct OpenedGame {
    FileStatus Status = FileStatus::Refused;
    std::optional<MessageBoxRequest> Notice;
};

// Reads the game file at `path` and makes it the current game. The whole file is read and checked
// before anything changes: a file of another format or a damaged one (counts or values out of
// range) is refused (Refused) and the current game stays as it was. A file cut short is read as far
// as it goes: one that ends in part of a record, lacks records, or holds fewer flag values than the
// script it links (read as it was saved) registers flags. A file read re-links its companion files, replaces
// the game whole and, for the default game "default.crp", puts the windows back where they were (Read). A
// file refused or cut short is told, naming it; when it is the data folder's "default.crp", which the end of
// the run writes anew, a copy of it is kept aside first. A file that cannot be read throws TrappedError
// (FileNotFound when it does not exist) before anything changes.
FileStatus OpenGame(Game& game, std::string path, OpenGameCaller caller);

// As OpenGame, leaving the notice to the caller, who shows it when the player can see it.
OpenedGame OpenGameLeavingNotice(Game& game, std::string path, OpenGameCaller caller);

// Puts the table window back where the default game left it, brought back onto the screen when
// it lies off it, and shows the windows that were open. A table left minimised comes back normal.
void RestoreWindows(Game& game);

// The table window's place brought back onto a screen of the given size: a left edge beyond the
// screen or a right edge left of it moves to 200, and the same for the top. Only a normal window
// is moved.
void KeepTableWindowOnScreen(GameState& state, const ScreenSizeTwips& screen);

}  // namespace rv
