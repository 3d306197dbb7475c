#pragma once

#include <string>

namespace rv {

class Game;
struct GamePaths;

// Claims the data folder for this copy of the program at start-up. When another running copy
// holds it, the player chooses: open this copy read-only, or close it. Read-only, the copy reads
// the folder's files but writes nothing into it: its own files go to a private folder of the run.
// False when the player chose to close this copy (or no private folder could be made).
bool ClaimDataFolder(Game& game);

// Removes the private folder of a read-only copy as the program ends.
void RemovePrivateDataFolder(const GamePaths& paths);

// The question shown when another copy holds the data folder.
std::string DataFolderInUseText(const std::string& folder);

}  // namespace rv
