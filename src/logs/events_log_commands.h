#pragma once

#include <filesystem>

#include "common/file_status.h"

namespace rv {

class Game;
struct GameState;
struct EventsLogState;

// The Events Log window's file commands and record switches, apart from the window.

// The record switches of the Options menu, by their menu names.
enum class EventsLogSwitch {
    RecordEventsActive,
    RecordRolls,
    RecordBetChanges,
    RecordBetsWon,
    RecordBetsLost,
    RecordChipStackChanges,
    RecordPassesMisses,
    RecordShooterChanges,
    RecordBankrollChanges,
    ClearLog,
    KeepLatestRollOnTop,
};

bool& EventsLogSwitchFlag(EventsLogState& log, EventsLogSwitch which);
// Turns the switch over; the game then has unsaved changes.
void ToggleEventsLogSwitch(GameState& state, EventsLogSwitch which);
// Sets the eight kinds of events on or off together; the master switch stays as it is.
void SelectAllEvents(GameState& state, bool on);

// New: a fresh default log. While the data folder's "Events Log.txt" holds lines, whichever log is
// current, or while a default log is current, the player is first offered to rename that log (through
// Save As); Cancel, or a picker closed without a name, changes nothing. Then the index and the default
// "Events Log.txt" are deleted and the default log becomes current, empty. False when nothing changed.
// A file that cannot be deleted is told to the player.
bool NewEventsLog(Game& game);

// Open and Save As through the file picker, which performs the operations below. True when the picker
// did: after Open the new log shows from its first line; either way the game has unsaved changes.
bool OpenEventsLogCommand(Game& game);
bool SaveEventsLogAsCommand(Game& game);

// The file picker's "Open Events Log": the chosen file becomes the current log. The index, which
// described the old log, is deleted so that it is built afresh for the new one.
FileStatus OpenEventsLog(Game& game, const std::filesystem::path& path);

// The file picker's "Save Events Log As": the current log file is moved to the chosen path (a file
// there is replaced), keeping its modification time so that the index goes on describing it, and the
// path becomes the current log. Across file systems the log is copied with its time and the old file
// removed. The current log itself as the target is no save: Refused, nothing changes (the picker has
// told the player and stays open). Throws TrappedError when the log cannot be moved; the current log
// then stays where it was.
FileStatus SaveEventsLogAs(Game& game, const std::filesystem::path& path);

}  // namespace rv
