#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/hot_key_bindings.h"

namespace rv {

struct GamePaths;

inline constexpr std::string_view HotKeyFileName = "HotKeys.dta";
// More bindings than this mark a damaged file (only 36 keys exist, but keys may repeat).
inline constexpr int32_t MaxHotKeyBindings = 32767;
// The longest hot-keys file: its header and the most bindings, a 256-byte record each.
inline constexpr size_t MaxHotKeyFileSize = (1 + static_cast<size_t>(MaxHotKeyBindings)) * 256;

// The bindings a hot-keys file holds, in its order; an empty file holds none. A file the Hot-Keys
// window cannot have written is damaged and throws TrappedError(BadRecordNumber): another header
// text, a count that is not plain digits or names more records than the file has, a key that is no
// visible character, a blank path, a zero byte in a text, anything but zeros after a record's fields,
// anything after the counted records but whole bindings left from a longer list, or more bytes than
// MaxHotKeyFileSize. A file too short to hold its header throws InputPastEnd.
std::vector<HotKeyBinding> ParseHotKeyFile(std::span<const uint8_t> bytes);

// Start-up's reading of "HotKeys.dta" in the data folder, once it has found the file. The table is
// replaced only when the file could be read; an error throws TrappedError and leaves the table as
// it was, and a damaged file is kept (HotKeyFileKept).
void LoadHotKeys(HotKeySession& hotKeys, const GamePaths& paths);

// The first binding, in table order, whose key is exactly the pressed character; null when none.
const HotKeyBinding* FindHotKey(const std::vector<HotKeyBinding>& table, char key);

}  // namespace rv
