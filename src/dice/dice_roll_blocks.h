#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/file_status.h"

namespace rv {

class Game;

// Block operations on the open dice roll file. Each flushes and closes the open file, moves bytes
// in blocks of at most 30000 through one buffer, and re-opens it. Those that change the file (Shift,
// Delete and the pastes) write its new contents into a new file that takes its place only once whole,
// so a failure or a kill part way leaves the file as it was. Every open, seek, read, write and close
// is checked: the first failure stops the operation and is reported with the file error message,
// and the roll total is taken from the real file length afterwards. They return false on failure
// (or when no file is open).

// Writes the selected rolls into a new file at path. The open dice roll file itself is refused as
// a target, since creating the target would empty the file being copied.
bool CopyDiceRolls(Game& game, const std::string& path);
// The picker's Copy To Dice Roll File onto the open dice roll file: the player is told, before any
// question about replacing it, and chooses again. True when `chosen` is that file.
bool TellCopyingOntoOpenDiceRollFile(Game& game, const std::filesystem::path& chosen);
// Opens a gap of n rolls at NextRollNumber, moving the rolls from there n places on.
bool ShiftDiceRolls(Game& game, int32_t n);
// Removes the selected rolls and cuts the file.
bool DeleteSelectedDiceRolls(Game& game);

// The Edit commands: Copy to "copyfile.rll" in the data folder, Cut (Copy, then Delete), and
// Paste, which inserts the clipboard at NextRollNumber and selects it.
bool CopySelectedDiceRolls(Game& game);
bool CutSelectedDiceRolls(Game& game);
bool PasteDiceRollClipboard(Game& game);

// Inserts the rolls of another dice roll file at NextRollNumber, after checking its first bytes
// (Refused with the message when they fail). The open file itself may be the source: its own
// rolls are pasted as they were before the gap was opened.
FileStatus PasteFromDiceRollFile(Game& game, const std::string& path);

// Inserts the dice of a text file at NextRollNumber: its characters "1".."6" taken in pairs
// through the temporary "cnvrtasc.xx~" in the data folder. Returns the number of rolls inserted,
// or -1 on failure.
int32_t PasteFromTextFile(Game& game, const std::string& path);

}  // namespace rv
