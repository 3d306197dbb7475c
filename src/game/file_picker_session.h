#pragma once

#include <filesystem>
#include <string>

namespace rv {

// The folder the file picker opens in, and the name it showed when it last closed.
struct FilePickerSession {
    std::filesystem::path FilePickerFolder;
    std::string FilePickerFileName;
    // While a log's New saves the default log under a new name, the player's current log, set aside
    // for that save: the save may not go onto it. Empty otherwise.
    std::filesystem::path LogSetAside;
};

}  // namespace rv
