#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The Games Log in use and the options of its window.
struct GamesLogState {
    // Start-up sets it to the data folder's "default.glg".
    std::string GamesLogFilePath;
    int32_t GamesLogOptions = 7;
    int32_t GamesLogView = 0;

    bool operator==(const GamesLogState&) const = default;
};

}  // namespace rv
