#pragma once

#include <cstdint>

namespace rv {

// The outcome of opening a file, for the reader's caller.
enum class FileStatus : int32_t { Read = 1, Refused = 0, Error = -1 };

}  // namespace rv
