#include "table/data_folder_access.h"

#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <system_error>

#include "common/file_names.h"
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
    const std::filesystem::path parent =
        runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::temp_directory_path(error);
    std::string pattern = (parent / "rolvenna-read-only-XXXXXX").string();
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
    // The hot-keys belong to the data folder: this copy reads them, and keeps its changes to itself.
    std::error_code ignored;
    std::filesystem::copy_file(game.Paths.DataFolder / std::string(HotKeyFileName),
                               own / std::string(HotKeyFileName), ignored);
    game.Paths.SharedDataFolder = game.Paths.DataFolder;
    game.Paths.DataFolder = own;
    Files(game).AnotherCopysFolder = FolderOfAnotherCopyGuard(game.Paths.SharedDataFolder);
    return true;
}

void RemovePrivateDataFolder(const GamePaths& paths) {
    if (!DataFolderIsReadOnly(paths))
        return;
    std::error_code ignored;
    std::filesystem::remove_all(paths.DataFolder, ignored);
}

}  // namespace rv
