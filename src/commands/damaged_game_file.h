#pragma once

#include <filesystem>
#include <string>

namespace rv {

// A copy kept of a damaged file before the program writes the file anew: its path, or, when no
// copy could be made, why not.
struct AsideCopy {
    std::filesystem::path Path;
    std::string Failure;
};

// Copies `path` beside itself under a name no file has yet: "default (damaged).crp", then
// "default (damaged 2).crp" and so on. The file itself stays as it is.
AsideCopy KeepDamagedFileAside(const std::filesystem::path& path);

}  // namespace rv
