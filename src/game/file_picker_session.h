#pragma once

#include <filesystem>
#include <string>

namespace rv {

// The folder the file picker opens in, and the name it showed when it last closed.
struct FilePickerSession {
    std::filesystem::path FilePickerFolder;
    std::string FilePickerFileName;
};

}  // namespace rv
