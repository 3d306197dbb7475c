#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_box_request.h"
#include "game/hot_key_bindings.h"

namespace rv {

struct GamePaths;

inline constexpr std::string_view HotKeyFileName = "HotKeys.dta";
// The file keeps a binding's path and description in fields of this many characters of code page 1252.
inline constexpr size_t HotKeyFieldWidth = 100;
// More bindings than this mark a damaged file (only 36 keys exist, but keys may repeat).
inline constexpr int32_t MaxHotKeyBindings = 32767;
// The longest hot-keys file: its header and the most bindings, a 256-byte record each.
inline constexpr size_t MaxHotKeyFileSize = (1 + static_cast<size_t>(MaxHotKeyBindings)) * 256;

// What a hot-keys file holds: the bindings before any damage, in the file's order, and whether the
// file is damaged, which it is when the Hot-Keys window cannot have written it: another header text,
// a count that is not plain digits or names more records than the file has, a key that is no visible
// character, a blank path, a zero byte in a text, anything but zeros after a record's fields, anything
// after the counted records but whole bindings left from a longer list, more bytes than
// MaxHotKeyFileSize, or fewer than a header holds. An empty file holds no bindings and is no damage.
struct HotKeyFileContents {
    std::vector<HotKeyBinding> Bindings;
    bool Damaged = false;
};
HotKeyFileContents ParseHotKeyFile(std::span<const uint8_t> bytes);

// Start-up's reading of "HotKeys.dta" in the data folder, once it has found the file. The table
// becomes the bindings the file holds. A damaged file throws TrappedError(BadRecordNumber) once the
// bindings before the damage are in the table, and is left in place until the list is next saved,
// with the name it will then be kept under in DamagedFileAside. A file that cannot be read throws
// TrappedError and leaves the table as it was.
void LoadHotKeys(HotKeySession& hotKeys, const GamePaths& paths);

// Where a damaged "HotKeys.dta" is kept: "HotKeys (damaged).dta" in the data folder, or the first of
// "HotKeys (damaged 2).dta", "(damaged 3)"... that is free, so no file kept earlier is replaced.
std::filesystem::path DamagedHotKeyFileAside(const GamePaths& paths);
// Before the list is written over a damaged file that start-up read, the file is renamed to its
// DamagedFileAside name; a file no longer there needs nothing. When the file cannot be renamed it
// throws the error of the failure, as ThrowWriteError gives it (a folder that refuses the file, a full
// disk, PathFileAccess otherwise), so that the file is not written over.
void KeepDamagedHotKeyFileAside(HotKeySession& hotKeys, const GamePaths& paths);
// What start-up tells the player of a damaged file: its path, how many bindings were read, and the
// name it will be kept under.
MessageBoxRequest DamagedHotKeyFileNotice(const HotKeySession& hotKeys, const GamePaths& paths);

// The first binding, in table order, whose key is exactly the pressed character; null when none.
const HotKeyBinding* FindHotKey(const std::vector<HotKeyBinding>& table, char key);

}  // namespace rv
