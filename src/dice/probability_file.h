#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/file_status.h"

namespace rv {

class Game;
struct ProbabilityMatrix;

inline constexpr const char* ProbabilityFileMagic = "Rolvenna Probability File, Data Format 4.6";

// Whether a refused file is reported: only the file picker shows the message.
enum class ProbabilityOpenCaller { FilePicker, Other };

// Reads a probability file into DiceProbability and makes it the current file. The file is read
// whole and checked before anything changes: a file with another magic, a short one, one longer than
// its five records and one byte more (which some tools add and is not read), one whose
// combinations leave nothing to roll, or one holding values no editing gives (see
// FindProbabilityMatrixDamage) is refused (Refused), with the message when the picker asked;
// a file that cannot be read gives Error with LastErrorText, or, when the picker asked, throws the
// read's TrappedError for the picker to tell. Either way the matrix, the path and the modified flag
// stay as they were.
FileStatus OpenProbabilityFile(Game& game, const std::string& path, ProbabilityOpenCaller caller);

// The bytes of a probability file holding the matrix.
std::vector<uint8_t> ProbabilityFileBytes(const ProbabilityMatrix& matrix);

// Writes the matrix to path through a temporary file renamed over it, and makes it the current
// file. On failure the old file is left as it was, ProbabilityModified and the path stay, the
// player is told with the file error message, and the result is false.
bool SaveProbabilityFile(Game& game, const std::string& path);

}  // namespace rv
