#pragma once

#include <array>
#include <string_view>

namespace rv {

// The record a run that could not keep its game leaves for the next start to show. Its name is one
// no picker offers and every picker refuses, so that a file of the player's is never taken for it.
inline constexpr std::string_view UnsavedEndingFileName = "rolvenna.unsaved";

// The list of the temporary files the run's saves have open, wherever they write, so that a start
// after a kill finds what the kill left.
inline constexpr std::string_view TemporaryFileListName = "rolvenna.temporaries";
// The list as it is written, beside itself, before it is renamed into place; start-up removes one a kill
// left.
inline constexpr std::string_view TemporaryFileListNextName = "rolvenna.temporaries.new";

// A file the program keeps for itself in the data folder, and what it is, for the player.
struct ProgramFile {
    std::string_view Name;
    std::string_view What;
    // A file of one run of the game in its folder, not of the game: installing from a folder the game
    // ran in copies none.
    bool OfOneRun = false;
};

// Every file the program keeps for itself in the data folder. None is the player's: no picker and no
// script's output writes one, and the program's own reading of them trusts what it finds.
inline constexpr std::array<ProgramFile, 9> ProgramFiles = {{
    {"HotKeys.dta", "Hot-Keys file"},
    {"active.tmp", "Auto-Bet working copy"},
    {"Events Log.ref", "Events Log's index"},
    {"cnvrtasc.xx~", "working copy of a pasted text file"},
    {"copyfile.rll", "dice roll clipboard"},
    {"rolvenna.lock", "data folder's lock", true},
    {UnsavedEndingFileName, "record of a game not saved", true},
    {TemporaryFileListName, "list of unfinished saves", true},
    {TemporaryFileListNextName, "list of unfinished saves", true},
}};

}  // namespace rv
