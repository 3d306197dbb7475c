#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace rv {

// The end of an Events Log, looked at after a write of it failed. The log's writer holds lines back,
// so such a failure is met some rolls after the lines it lost.

// A write that failed part-way may have left part of a line: the log at `logPath`, open for writing
// as `logFile`, is cut back after its last line end, so that it ends with whole lines. Best effort: a log
// that cannot be read or cut stays as it is (the next opening ends its last line).
void CutEventsLogToWholeLines(int logFile, const std::filesystem::path& logPath);

// The number of the last roll whose roll line (" Roll #4700:  7 ...") the log holds, looked for in its
// last megabyte (far more than the lines of one roll); nothing when there is none.
std::optional<int64_t> LastRollInEventsLog(const std::filesystem::path& logPath);

}  // namespace rv
