/*
 * Decides by folder and exact name whether a file ends with a read-only run; it only answers, and
 * deletes nothing itself.
 */
#include "commands/read_only_run_files.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "autobet/auto_bet_file.h"
#include "commands/companion_files.h"
#include "common/file_names.h"
#include "game/events_log_file.h"
#include "game/hot_key_table.h"
#include "game/program_files.h"

namespace rv {

bool EndsWithReadOnlyRun(const GamePaths& paths, const std::filesystem::path& file) {
    // The dice clipboard and the text import's working file are named where they are made.
    static constexpr std::array<std::string_view, 9> Names = {
        EventsLogFileName, EventsLogIndexFileName, DefaultGamesLogFileName,
        HotKeyFileName,    ActiveAutoBetFileName,  "copyfile.rll",
        "cnvrtasc.xx~",    UnsavedEndingFileName,  TemporaryFileListName};
    // The file must lie directly in the data folder: one in a subfolder has another parent and
    // gives false.
    if (!DataFolderIsReadOnly(paths) || file.empty() || !SameFile(file.parent_path(), paths.DataFolder))
        return false;
    const std::string name = file.filename().string();
    // The whole name must match, letter case included: "copyfile.rll" is found, "CopyFile.rll" is
    // not.
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

}  // namespace rv
