/*
 * Finds an unused name in the file's own folder by building numbered candidates and testing them
 * on disk in order. Nothing is created, so the name is known to be free just at the moment of the
 * test.
 */
#include "common/damaged_file_name.h"

#include <string>
#include <system_error>

namespace rv {

namespace {

// Enough names for every damaged copy a player could gather.
constexpr int MaxDamagedFileNames = 1000;

std::filesystem::path DamagedFileName(const std::filesystem::path& path, int number) {
    std::string name = path.stem().string() + " (damaged";
    if (number > 1)
        name += " " + std::to_string(number);
    name += ")" + path.extension().string();
    return path.parent_path() / name;
}

}  // namespace

std::filesystem::path FreeDamagedFileName(const std::filesystem::path& path) {
    std::error_code error;
    for (int number = 1; number <= MaxDamagedFileNames; ++number) {
        std::filesystem::path name = DamagedFileName(path, number);
        // The link itself is examined, not its target, so a dangling link counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, error)))
            return name;
    }
    return {};
}

}  // namespace rv
