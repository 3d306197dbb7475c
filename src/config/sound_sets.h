#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

struct GamePaths;
struct GameSettings;
class Sounds;
struct SoundLists;

// The number of calls in a stick person's set: "<name>01.stk" .. "<name>18.stk".
inline constexpr int32_t StickCallCount = 18;

// The program folder's file names that end in `extension` (".stk"), compared without regard to
// case, sorted as the player's file list shows them (ascending, case ignored).
std::vector<std::string> ListSoundFiles(const std::filesystem::path& folder, const std::string& extension);

// Start-up's listing of the sound sets: the stick persons ("*.stk"), the dice throws ("*.dce"), the
// wins ("*.win") and the chips ("*.chp") of the program folder go into the session's lists, each
// setting gets its default choice from the count found, and the stick call paths are built.
void ListSoundSets(SoundLists& sounds, GameSettings& settings, const GamePaths& paths);

// Rebuilds the paths of the chosen stick person's 18 calls; all empty without a stick person, or
// with a choice beyond the persons found (a game saved where more sets existed).
void BuildStickCallPaths(SoundLists& sounds, const GameSettings& settings, const GamePaths& paths);

// The full path of entry `index` of a sound list, empty for 0 or an index beyond the list.
std::string SoundFilePath(const GamePaths& paths, const std::vector<std::string>& list, int32_t index);

// The full path of the sound file `fileName` of the program folder.
std::string SoundFilePath(const GamePaths& paths, std::string_view fileName);

// The table's stick call (call 1, the dice clicked): stops the sound that plays and plays the call
// to its end, only while a stick person is chosen and sounds are on.
void PlayTableStickCall(const GameSettings& settings, Sounds& sounds, int32_t call);

}  // namespace rv
