#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace rv {

// Reads a whole file when it is no longer than `maximumSize` bytes, the most its format can hold;
// a longer one is refused unread (nothing), so that a file grown by damage costs neither the time
// nor the memory of reading it. Throws TrappedError when the file cannot be read: FileNotFound for a
// missing file, NotAFileError for anything that is no regular file (a FIFO is refused without waiting
// for a writer), PathFileAccess otherwise.
std::optional<std::vector<uint8_t>> ReadFileBytesUpTo(const std::filesystem::path& path,
                                                      uint64_t maximumSize);

// The file's first `count` bytes, or all of a shorter file; throws as ReadFileBytesUpTo does.
std::vector<uint8_t> ReadFileStart(const std::filesystem::path& path, size_t count);

// Whether the file holds exactly these bytes; false for a file that cannot be read.
bool FileHoldsExactly(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace rv
