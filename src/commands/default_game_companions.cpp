/*
 * Sorts out ".saving" files left beside the default game's companions: the file's name and time
 * stamp are held against what the game file links, and the match alone decides between renaming it
 * into place and removing it.
 */
#include "commands/default_game_companions.h"

#include <optional>
#include <string>
#include <system_error>

#include "autobet/auto_bet_file.h"
#include "common/atomic_file_writer.h"
#include "common/file_names.h"
#include "common/trim_blanks.h"
#include "config/file_stamp.h"
#include "game/game_paths.h"

namespace rv {

std::filesystem::path WaitingCompanionPath(const std::filesystem::path& companion) {
    return companion.string() + ".saving";
}

void SettleWaitingCompanions(const GamePaths& paths, const GameFileLinks& links) {
    if (DataFolderIsReadOnly(paths))
        return;
    struct Companion {
        CompanionFile Kind;
        std::string_view Name;
    };
    static constexpr Companion Companions[] = {{CompanionFile::AutoBet, DefaultAutoBetFileName},
                                               {CompanionFile::Probability, DefaultProbabilityFileName}};
    for (const Companion& companion : Companions) {
        // The save put the waiting file beside the file a link in the data folder names.
        const std::filesystem::path place =
            FileNamedThroughLinks(paths.DataFolder / std::filesystem::path(std::string(companion.Name)));
        const std::filesystem::path waiting = WaitingCompanionPath(place);
        std::error_code error;
        // With an error code passed in, a missing waiting file gives false instead of throwing, so
        // the usual case of nothing left over ends here.
        if (!std::filesystem::is_regular_file(waiting, error))
            continue;
        const FileLink& link = links[static_cast<size_t>(companion.Kind)];
        std::string linkedPath = link.Path;
        const std::optional<std::string> stamp = FileTimeStamp(waiting.string());
        // Only the file name of the linked path is compared, not its folder. An empty link or an
        // unread stamp makes this false, and `stamp` is tested before it is dereferenced.
        const bool linked = !link.Path.empty() &&
                            SameNameIgnoringCase(FileNameFromPath(linkedPath), companion.Name) && stamp &&
                            SameFileTimeStamp(*stamp, TrimBlanks(link.Stamp));
        if (linked)
            paths.WriteGuard.Rename(waiting, place, error);
        else
            paths.WriteGuard.Remove(waiting, error);
    }
}

}  // namespace rv
