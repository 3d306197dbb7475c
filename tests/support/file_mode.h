#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace rv::testing {

// The permission bits of the file at `path` (through links); 0 when nothing is there.
inline mode_t FileMode(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

}  // namespace rv::testing
