#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/message_box_request.h"

namespace rv {

class Game;
struct GamePaths;
struct GameState;

// What the save questions answer when nobody can answer them (the table window minimised, an ending),
// so that the player keeps what they have. Stop: the command that asked stops, and the game stays as it
// is. GoOn, for a close: nothing is saved over the named files and the close goes on, as "default.crp"
// keeps the whole game with its unsaved script and probabilities.
enum class UnaskedSave { Stop, GoOn };

// The questions that guard unsaved work. Each answers Ok when it asked nothing, Yes when the work
// was saved, No when the player chose not to save, Cancel when the caller must stop. A failed save
// tells the player why, once, and asks again.
MessageBoxAnswer QuerySaveAutoBets(Game& game, UnaskedSave unasked = UnaskedSave::Stop);
MessageBoxAnswer QuerySaveProbability(Game& game, UnaskedSave unasked = UnaskedSave::Stop);
MessageBoxAnswer QuerySaveGame(Game& game, UnaskedSave unasked = UnaskedSave::Stop);
// The questions in their order, as New, Open and closing ask them: false when one was cancelled.
bool QuerySaveAll(Game& game, bool askGame = true, UnaskedSave unasked = UnaskedSave::Stop);

// The table window's caption and what a run kept while the window was minimised, each time the
// window is minimised, restored or maximised, and on closing. Minimised, the caption tells whether
// Hyper-Drive runs. Otherwise it names the game file again, and a pending stop reason is shown once
// (followed by the rewind question when the run ended at the end of a played-back dice roll file).
void TableWindowResized(Game& game);

// Closing the table window: the interrupt questions, a pending stop reason, the save questions
// (Cancel keeps the program open: false), then the whole game to "default.crp" and the temporary files
// deleted. When the game cannot be written, the player is told why and what to do: he puts it right and
// tries again, goes back to the table (false: the program stays open, to keep the game elsewhere with
// Save As), or ends without it. Nobody answers the question at an ending, nor while the table is
// minimised: an ending ends, and a minimised table stays open with its game.
bool ShutDown(Game& game);
// The whole game and every setting to "default.crp", whatever was answered before, so that the next
// run goes on from here; a copy that opened the data folder read-only writes nothing. A game that
// cannot be written is said to be lost, on standard error and in the record the next start shows.
void SaveDefaultGame(Game& game);
// The end of every run, asking nothing: the Events Log written out and closed, the dice roll file
// closed, the temporary files deleted and the private folder of a read-only copy removed; returns the
// files the player saved in that folder, which stay there. Closing the table window ends with it.
// Running it again does nothing more (and returns none).
std::vector<std::filesystem::path> CloseRunFiles(Game& game);
// The end of a run the system asked for (an ending signal, a logout), once what ran has stopped:
// nobody may be there to answer, so nothing is asked; the game is kept in "default.crp" as closing
// the table window keeps it, and the run files are closed. Nothing more when a close of the table
// window already ended the run.
void EndRunUnasked(Game& game);

// The Game menu's commands.
void NewGameCommand(Game& game);
void OpenGameCommand(Game& game);
void SaveGameCommand(Game& game);
void SaveGameAsCommand(Game& game);
std::string ShowPathText(const GameState& state, const GamePaths& paths);
void ShowPathCommand(Game& game);

// The QuickStats tip for the spot under the pointer, a second after the window opens: the bet's
// name and what it pays (" Place 6" CR " Pays 7 to 6"); none when the spot is no bet.
std::string QuickStatsText(const GameState& state, int32_t spot);

// The Action menu's commands on every bet.
void CallAllBets(Game& game, bool on);
void RemoveAllBets(Game& game);

}  // namespace rv
