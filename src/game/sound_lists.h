#pragma once

#include <array>
#include <string>
#include <vector>

namespace rv {

// The sound files found in the program folder at start-up (ListSoundSets): element 0 of each list
// holds the count as text, elements 1.. the names, so a setting's index 0 means no sound. Stick
// persons are named by their call files "<name>01.stk".."<name>18.stk".
struct SoundLists {
    std::vector<std::string> StickPersonName{"0"};
    std::vector<std::string> DiceSoundFile{"0"};
    std::vector<std::string> WinSoundFile{"0"};
    std::vector<std::string> ChipSoundFile{"0"};
    // The full paths of the chosen stick person's calls 1..18; 0, 19 and 20 stay empty.
    std::array<std::string, 21> StickCallPath{};
};

}  // namespace rv
