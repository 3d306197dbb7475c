#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace rv {

// Reads a whole file when it is no longer than `maximumSize` bytes, the most its format can hold;
// a longer one is refused unread (nothing), so that a file grown by damage costs neither the time
// nor the memory of reading it. Throws TrappedError (FileNotFound, PathFileAccess) as ReadFileBytes
// does when the file cannot be read.
std::optional<std::vector<uint8_t>> ReadFileBytesUpTo(const std::filesystem::path& path,
                                                      uint64_t maximumSize);

}  // namespace rv
