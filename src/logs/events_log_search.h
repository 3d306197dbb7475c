#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/work_progress.h"

namespace rv {

class FileWriteGuard;

// The search of the Events Log window. It reads the log straight through, a block at a time, from the
// line after (or before) the top line, wraps around the end (or the start) of the log and tests the
// top line itself last. A line matches when, lower-cased, it contains the search text; an empty
// search text matches every line that holds any text. The index gives only where each stretch of
// lines starts; the line numbers are counted from the line ends read.

enum class EventsLogSearchDirection { Forward = 1, Backward = -1 };

// The search text as the log holds it: code page 1252, lower-cased, without line-end characters.
std::string EventsLogSearchKey(std::string_view text);

// The number (from 1) of the line found, or 0 when no line of the log matches. `lineCount` is the
// index's count and `topLine` lies within it. An index that proves not to describe the log is rebuilt
// and the search made again. Throws TrappedError when a file cannot be read. With `progress`, the search
// reports the bytes it has read and throws WorkCancelled when the player cancels it.
// As FindEventsLogLine, without rebuilding the index: nullopt when the index proves not to describe the
// log, so that the caller can write out what is still to be written to the log before it rebuilds.
std::optional<int64_t> SearchEventsLogLine(const std::filesystem::path& logPath,
                                           const std::filesystem::path& indexPath, int64_t topLine,
                                           std::string_view key, EventsLogSearchDirection direction,
                                           WorkProgress* progress = nullptr);

// An index rebuilt is written through `guard`.
int64_t FindEventsLogLine(const FileWriteGuard& guard, const std::filesystem::path& logPath,
                          const std::filesystem::path& indexPath, int64_t topLine, std::string_view key,
                          EventsLogSearchDirection direction, WorkProgress* progress = nullptr);

}  // namespace rv
