#pragma once

#include <cstddef>

#include "vocab/script_store.h"

namespace rv {

// The longest Auto-Bet file (and the longest of the other program's, which has the same layout): the
// header and the longest script, a 256-byte record each. A longer file is damaged.
inline constexpr size_t MaxAutoBetFileSize = (1 + static_cast<size_t>(MaxScriptLines)) * 256;

}  // namespace rv
