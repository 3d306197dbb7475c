#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rv {

// Ctrl plus a digit or a letter runs an Auto-Bet file once. The bindings belong to the program's
// data folder, not to a game: no game file holds them, and opening or starting a game keeps them.
struct HotKeyBinding {
    std::string Key;          // "0".."9" or "A".."Z" as written; anything else never matches a key
    std::string AutoBetPath;  // as stored, without the blank padding of its fixed-width field
    std::string Description;
    bool Selected = false;  // selected in the Hot-Keys window

    bool operator==(const HotKeyBinding&) const = default;
};

// The hot keys of the run.
struct HotKeySession {
    // The Ctrl-key bindings to Auto-Bet files, read from "HotKeys.dta" at start-up. They belong to
    // the data folder rather than to a game, so opening or starting a game leaves them alone.
    std::vector<HotKeyBinding> HotKeyTable;
    // Set when start-up found "HotKeys.dta" damaged: the name the damaged file is renamed to before
    // the list is next written over it, so that nothing of it is lost. Empty otherwise.
    std::filesystem::path DamagedFileAside;
    // The Hot-Keys window's cursor row, kept between its openings.
    int32_t HotKeyCursorRow = 1;
};

}  // namespace rv
