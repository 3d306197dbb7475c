#include "commands/damaged_game_file.h"

#include <system_error>

#include "common/damaged_file_name.h"

namespace rv {

AsideCopy KeepDamagedFileAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = FreeDamagedFileName(path);
    if (aside.empty())
        return {.Path = {}, .Failure = "every name for a copy is taken"};
    std::error_code error;
    // An earlier copy is never replaced: the copy fails on a name taken meanwhile.
    if (std::filesystem::copy_file(path, aside, std::filesystem::copy_options::none, error))
        return {.Path = aside, .Failure = {}};
    const std::string failure = error.message();
    // A copy that failed on the way is no copy.
    if (error != std::errc::file_exists)
        std::filesystem::remove(aside, error);
    return {.Path = {}, .Failure = failure};
}

}  // namespace rv
