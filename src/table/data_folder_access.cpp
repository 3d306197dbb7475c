/*
 * Decides which folder a copy of the program works in when another copy already holds the data
 * folder. ClaimDataFolder asks the player and, on Yes, makes a private folder the data folder,
 * while the original stays known as SharedDataFolder under the write guard.
 * RemovePrivateDataFolder later clears that private folder and returns the files it left, which
 * PrivateFilesKeptText lists for the player.
 */
#include "table/data_folder_access.h"

#include <stdlib.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "commands/read_only_run_files.h"
#include "common/atomic_file_copy.h"
#include "common/file_names.h"
#include "common/trapped_error.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/hot_key_table.h"
#include "game/message_box.h"

namespace rv {

namespace {

// A new folder only this user can enter (mkdtemp makes it 0700), for one read-only run.
std::filesystem::path MakePrivateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // An XDG_RUNTIME_DIR that is set but empty counts as unset. Only the fallback to the temporary
    // folder can set the error tested below.
    const std::filesystem::path parent =
        runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::temp_directory_path(error);
    std::string pattern = (parent / "rolvenna-read-only-XXXXXX").string();
    // The error is tested first, so no folder is made under a parent that was not found. mkdtemp
    // replaces the six X's inside the string itself, so on success it holds the real name; an
    // empty path tells the caller of failure.
    if (error || ::mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

}  // namespace

std::string DataFolderInUseText(const std::string& folder) {
    return "Another copy of Rolvenna is already using this data folder:\r\r" + folder +
           "\r\rTwo copies writing there would overwrite each other's games and logs.\r\rYes: open this "
           "copy read-only. It starts with the last saved game but writes nothing into that folder: "
           "when it closes, its game is not kept there, and its Events Log and Games Log are its own "
           "and end with it. Save As can still save the game into another folder.\r\rNo: close this "
           "copy.";
}

// True means the program may go on, false that this copy must close. Only HeldByOther leads to the
// question; after any other outcome the paths stay as they are.
bool ClaimDataFolder(Game& game) {
    // Without a data folder there is nothing to claim (and no lock file to put in the current folder).
    if (game.Paths.DataFolder.empty() ||
        Files(game).FolderLock.Take(game.Paths.DataFolder) != DataFolderLock::Outcome::HeldByOther)
        return true;
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = DataFolderInUseText(game.Paths.DataFolder.string()),
                              .Title = "Data Folder in Use",
                              .HelpId = 0,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    if (answer.Answer != MessageBoxAnswer::Yes)
        return false;
    const std::filesystem::path own = MakePrivateFolder();
    if (own.empty()) {
        ShowMessageBox(game, {.Text = "No private folder could be made for a read-only copy of Rolvenna.",
                              .Title = "Data Folder in Use",
                              .HelpId = 0,
                              .Flags = MsgOk | MsgStop});
        return false;
    }
    // The shared path must be saved before DataFolder is overwritten, as it is the source of the
    // copy below. Both earlier refusals return before this point, leaving the paths unchanged.
    game.Paths.SharedDataFolder = game.Paths.DataFolder;
    game.Paths.DataFolder = own;
    game.Paths.WriteGuard.GuardFolder(game.Paths.SharedDataFolder);
    // The hot-keys belong to the data folder: this copy reads them, and keeps its changes to itself.
    try {
        CopyFileAtomically(game.Paths.WriteGuard, game.Paths.SharedDataFolder / std::string(HotKeyFileName),
                           own / std::string(HotKeyFileName));
    } catch (const TrappedError&) {
        // None to copy: this copy starts without hot-keys, as the other did.
    }
    return true;
}

// Returns the files still in the private folder, sorted; for a run that is not read-only it
// touches nothing and returns an empty list.
std::vector<std::filesystem::path> RemovePrivateDataFolder(const GamePaths& paths) {
    std::vector<std::filesystem::path> kept;
    if (!DataFolderIsReadOnly(paths))
        return kept;
    // The names are gathered before anything is deleted, because a directory iterator need not
    // give a dependable listing while its folder changes.
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entries(paths.DataFolder, error);
         !error && entries != std::filesystem::directory_iterator(); entries.increment(error))
        files.push_back(entries->path());
    for (const std::filesystem::path& file : files) {
        std::error_code ignored;
        // A file is kept either because it does not end with the run or because it could not be
        // removed. With one file of each kind, the run's own file goes, the player's is returned
        // and the folder stays.
        if (!EndsWithReadOnlyRun(paths, file) || !paths.WriteGuard.Remove(file, ignored))
            kept.push_back(file);
    }
    std::sort(kept.begin(), kept.end());
    // The folder goes only once it is empty: what the player saved there stays with it.
    if (kept.empty())
        paths.WriteGuard.Remove(paths.DataFolder, error);
    return kept;
}

std::string PrivateFilesKeptText(const std::filesystem::path& folder,
                                 const std::vector<std::filesystem::path>& kept) {
    // Each name brings its own leading return, so files a and b give "\ra\rb", set off by a blank
    // line from the sentence before.
    std::string names;
    for (const std::filesystem::path& file : kept)
        names += "\r" + file.filename().string();
    return "This read-only copy of Rolvenna kept its own files in a folder of its own, which it removes "
           "as it closes. These files were saved there, and are kept:\r" +
           names + "\r\rin the folder\r\r" + folder.string() +
           "\r\rThe system may empty that folder when you log out: move them to a folder of your own to "
           "keep them.";
}

}  // namespace rv
