#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rv {

class Game;
struct GamePaths;

// Claims the data folder for this copy of the program at start-up. When another running copy
// holds it, the player chooses: open this copy read-only, or close it. Read-only, the copy reads
// the folder's files but writes nothing into it: its own files go to a private folder of the run.
// False when the player chose to close this copy (or no private folder could be made).
bool ClaimDataFolder(Game& game);

// Removes the private folder of a read-only copy as the program ends: the files of its own that end
// with the run (EndsWithReadOnlyRun) go, and the folder with them, unless the player saved something
// else there (a log under a name of his own, a printout), which stays in the folder. Returns the files
// kept, for the player to be told where they are.
std::vector<std::filesystem::path> RemovePrivateDataFolder(const GamePaths& paths);

// What the player is told of the files kept in the private folder `folder`.
std::string PrivateFilesKeptText(const std::filesystem::path& folder,
                                 const std::vector<std::filesystem::path>& kept);

// The question shown when another copy holds the data folder.
std::string DataFolderInUseText(const std::string& folder);

}  // namespace rv
