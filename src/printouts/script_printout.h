#pragma once

#include <string>

#include "vocab/script_store.h"

namespace rv {

class FileWriteGuard;
class Game;

// The Auto-Bet window's Print: after "Confirm ready to print?", the script listing with its title,
// date and file name, a rule above each new statement group and, when line numbers are shown, the
// number of each line. A failure is recorded in LastErrorText and ends the printout silently.
void PrintAutoBetScript(Game& game);

// The text file of the selected lines: each line's display text followed by one line end (CR LF),
// in code page 1252. A second carriage return before the line end would show as a stray character
// or an empty line in other programs.
std::string ScriptLinesText(const ScriptStore& store);

// Copy To Text File: writes the selected lines to `path`, replacing any file there. Throws
// TrappedError when the file cannot be written or `guard` refuses it, and the old file is then unchanged.
void CopyLinesToTextFile(const FileWriteGuard& guard, const ScriptStore& store, const std::string& path);

}  // namespace rv
