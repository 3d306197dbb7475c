#pragma once

#include <string>

namespace rv {

class Dialogs;
class Game;

// The probability editor's File menu. Each returns whether it went ahead: New and Open stop when the
// player cancels the question about unsaved numbers, or closes the picker; Save and Save As stop
// when the picker is closed or the file could not be written.

// Fair dice, no locks, percentage dice, untitled and saved. The selected cell stays.
bool NewProbabilities(Game& game);
// Reads a probability file chosen in the picker; the grid then selects the file's stored cell.
bool OpenProbabilities(Game& game);
// Writes the current file; an untitled matrix, or one whose file is "default.prb" in any folder
// and any case, is saved through Save As instead.
bool SaveProbabilities(Game& game);
bool SaveProbabilitiesAs(Dialogs& dialogs);

// The file-name label: the name after the last separator, lower-cased, or "untitled".
std::string ProbabilityFileLabel(const std::string& path);

}  // namespace rv
