#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

class Game;

// Ctrl plus a digit or a letter runs an Auto-Bet file once. The bindings belong to the program's
// data folder, not to a game: no game file holds them, and opening or starting a game keeps them.
struct HotKeyBinding {
    std::string Key;          // "0".."9" or "A".."Z" as written; anything else never matches a key
    std::string AutoBetPath;  // as stored, without the blank padding of its fixed-width field
    std::string Description;
    bool Selected = false;  // selected in the Hot-Keys window

    bool operator==(const HotKeyBinding&) const = default;
};

inline constexpr std::string_view HotKeyFileName = "HotKeys.dta";
// More bindings than this mark a damaged file (only 36 keys exist, but keys may repeat).
inline constexpr int32_t MaxHotKeyBindings = 32767;

// The bindings a hot-keys file holds, in its order; an empty file holds none. A file the Hot-Keys
// window cannot have written is damaged and throws TrappedError(BadRecordNumber): another header
// text, a count that is not plain digits or names more records than the file has, a key that is no
// visible character, a blank path, a zero byte in a text, or anything but zeros after a record's fields.
// A file too short to hold its header throws InputPastEnd.
std::vector<HotKeyBinding> ParseHotKeyFile(std::span<const uint8_t> bytes);

// Start-up's reading of "HotKeys.dta" in the data folder, once it has found the file. The table is
// replaced only when the file could be read; an error throws TrappedError and leaves the table as
// it was, and a damaged file is kept (Session.HotKeyFileKept).
void LoadHotKeys(Game& game);

// The first binding, in table order, whose key is exactly the pressed character; null when none.
const HotKeyBinding* FindHotKey(const std::vector<HotKeyBinding>& table, char key);

}  // namespace rv
