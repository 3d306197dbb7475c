#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace rv {

// Reads the first `length` bytes of a regular file (all of it when it is shorter), so that what stands
// at the start of a file grown by damage can still be read without the time or memory of reading the
// rest. Opening never waits: anything but a regular file (a pipe, a device) is refused. Throws
// TrappedError (FileNotFound, PathFileAccess) when the file cannot be read.
std::vector<uint8_t> ReadFileStart(const std::filesystem::path& path, size_t length);

}  // namespace rv
