#pragma once

#include <string>

#include "common/file_status.h"

namespace rv {

class Game;
struct GameState;
struct ScreenSizeTwips;

// Who opens a game: a refused file is reported only to a player who chose it in the file picker.
enum class OpenGameCaller { Startup, FilePicker };

// Reads the game file at `path` and makes it the current game. The whole file is read and checked
// before anything changes: a file of another format, a damaged one (cut short, counts or values out
// of range) is refused (Refused), with the message when the picker asked, and the current game stays
// as it was. A good file re-links its companion files, replaces the game whole and, for the default
// game "default.crp", puts the windows back where they were (Read). A file that cannot be read
// throws TrappedError (FileNotFound when it does not exist) before anything changes.
FileStatus OpenGame(Game& game, std::string path, OpenGameCaller caller);

// Puts the table window back where the default game left it, brought back onto the screen when
// it lies off it, and shows the windows that were open.
void RestoreWindows(Game& game);

// The table window's place brought back onto a screen of the given size: a left edge beyond the
// screen or a right edge left of it moves to 200, and the same for the top. Only a normal window
// is moved.
void KeepTableWindowOnScreen(GameState& state, const ScreenSizeTwips& screen);

}  // namespace rv
