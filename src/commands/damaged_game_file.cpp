#include "commands/damaged_game_file.h"

#include <system_error>

namespace rv {

namespace {

// Enough names for every damaged copy a player could gather; past them the copy is not made.
constexpr int MaxAsideNames = 1000;

std::filesystem::path AsideName(const std::filesystem::path& path, int number) {
    std::string name = path.stem().string() + " (damaged";
    if (number > 1)
        name += " " + std::to_string(number);
    name += ")" + path.extension().string();
    return path.parent_path() / name;
}

}  // namespace

AsideCopy KeepDamagedFileAside(const std::filesystem::path& path) {
    std::error_code error;
    for (int number = 1; number <= MaxAsideNames; ++number) {
        const std::filesystem::path aside = AsideName(path, number);
        // An earlier copy is never replaced: the copy fails on a name that is taken.
        if (std::filesystem::copy_file(path, aside, std::filesystem::copy_options::none, error))
            return {.Path = aside, .Failure = {}};
        if (error != std::errc::file_exists) {
            const std::string failure = error.message();
            // A copy that failed on the way is no copy.
            std::filesystem::remove(aside, error);
            return {.Path = {}, .Failure = failure};
        }
    }
    return {.Path = {}, .Failure = "every name for a copy is taken"};
}

}  // namespace rv
