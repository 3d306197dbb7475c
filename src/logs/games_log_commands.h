#pragma once

#include <filesystem>
#include <string>

#include "common/file_status.h"

namespace rv {

class FileWriteGuard;
class Game;
struct GamesLogState;

// The Games Log window's part in its file commands: the commands change the file and the counts, and
// the window follows with these steps, in the order the commands call them.
class GamesLogWindowSteps {
public:
    virtual ~GamesLogWindowSteps() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    // Empties the four band boxes, so that the next statistics run sets the band to Low..High.
    virtual void EmptyBandBoxes() = 0;
    // Empties the outcome table's counts and percentages.
    virtual void EmptyOutcomeLabels() = 0;
    // The raw data follows the game count (the core has already kept its top game within it).
    virtual void OpenGames() = 0;
    // A statistics run for the viewed value.
    virtual void UpdateGamesPlayed() = 0;
};

// "&New": a new, empty "default.glg" in the data folder becomes the current Games Log. While that file
// holds games, whichever log is current, or an untitled or "default.glg" log holding games is current,
// the player is first asked whether to save it under another name (Yes: Save As of that log; Cancel, or
// the picker closed, changes nothing). A note follows when the game being played will go to the new
// log. False when New ended with nothing changed; a file error is told and leaves the current Games Log
// as it was.
bool NewGamesLogCommand(Game& game, GamesLogWindowSteps& window);

// "&Open ...": the file picker's "Open Games Log". False when the picker was closed.
bool OpenGamesLogCommand(Game& game, GamesLogWindowSteps& window);

// "Save &As ...": the file picker's "Save Games Log As", which copies the current Games Log and
// continues in the copy. False when the picker was closed.
bool SaveGamesLogAsCommand(Game& game, GamesLogWindowSteps& window);

// "&Delete Games ...": asks for a game number or a range, moves the games after it down and lowers
// the count; the file keeps its length. False when nothing was deleted.
bool DeleteGamesCommand(Game& game, GamesLogWindowSteps& window);

// The file picker's operations on Games Logs.
// "Open Games Log": a file whose header is a Games Log's becomes the current one; any other is
// refused with a message (Refused keeps the picker open). A missing file throws TrappedError for the
// picker's file error message.
FileStatus OpenGamesFile(Game& game, const std::filesystem::path& path);
// "Save Games Log As": copies the current Games Log over the chosen file, which then becomes current.
// The current file itself is no copy: Refused, nothing changes (the picker has told the player and
// stays open). Throws TrappedError when the copy cannot be made, or `guard` refuses it.
FileStatus SaveGamesLogAs(GamesLogState& log, const FileWriteGuard& guard, const std::filesystem::path& path);

}  // namespace rv
