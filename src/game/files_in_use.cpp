/*
 * Matches a chosen path against the files in play and turns a match into a message for the player.
 * The lookup builds its list afresh from the game's state on each call, so it keeps nothing that
 * could go stale when a log or script changes. The refusal runs that lookup, lets the picker's own
 * use pass, and otherwise shows the box and returns true.
 */
#include "game/files_in_use.h"

#include <array>
#include <string>
#include <utility>

#include "common/file_names.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "game/program_files.h"

namespace rv {

std::optional<FileInUse> FileInUseAt(const Game& game, const std::filesystem::path& path) {
    const GameState& state = game.State;
    const std::filesystem::path& folder = game.Paths.DataFolder;
    const std::string& eventsLog = state.EventsLog.EventsLogFilePath;
    const ScriptStore& store = state.Script.Store;
    // The script's output file is in use only while it is open; its name may be relative to the data
    // folder, as the script gave it.
    const std::filesystem::path output =
        Files(game).AutoBetOutput.IsOpen() && !store.AutoBetOutputFileName.empty()
            ? PathFromStoredText(store.AutoBetOutputFileName, folder)
            : std::filesystem::path();
    // The first match names the file, so the order matters when one path has two uses: a script
    // file that is also its own output is called "Auto-Bet File". The names are literals, so the
    // view returned outlives this array.
    const std::array<std::pair<std::filesystem::path, std::string_view>, 8> inUse = {{
        {eventsLog.empty() ? folder / EventsLogFileName : std::filesystem::path(eventsLog), "Events Log"},
        {folder / EventsLogIndexFileName, "Events Log's index"},
        {state.GamesLog.GamesLogFilePath, "Games Log"},
        {state.Dice.DiceRollFilePath, "Dice Roll File"},
        {store.AutoBetFileName, "Auto-Bet File"},
        {output, "Auto-Bet output file"},
        {state.Dice.ProbabilityFilePath, "Probability File"},
        {state.Roll.GameFilePath, "game file"},
    }};
    for (const auto& [file, name] : inUse) {
        if (SameFile(path, file))
            return FileInUse{name};
    }
    // A read-only copy keeps its own files in its own folder and reads those of the shared one.
    for (const std::filesystem::path* programsFolder : {&folder, &game.Paths.SharedDataFolder}) {
        // Joined to an empty folder, a program file's name would become a relative path, looked up
        // in the current directory.
        if (programsFolder->empty())
            continue;
        for (const ProgramFile& file : ProgramFiles) {
            if (SameFile(path, *programsFolder / std::string(file.Name)))
                return FileInUse{file.What, true};
        }
    }
    return std::nullopt;
}

bool RefuseFileInUse(Game& game, std::string_view title, const std::filesystem::path& chosen,
                     std::string_view ownUse) {
    const std::optional<FileInUse> file = FileInUseAt(game, chosen);
    // The own use is matched by its exact text, so a name reworded in the lookup must be reworded
    // in the callers that pass it.
    if (!file || (!ownUse.empty() && file->Name == ownUse))
        return false;
    const std::string what = file->ProgramsOwn ? " Rolvenna keeps for itself." : " the game has open.";
    ShowMessageBox(game, {.Text = chosen.string() + "\ris the " + std::string(file->Name) + what +
                                  "\r\rChoose another name.",
                          .Title = std::string(title),
                          .HelpId = GameFilesHelpId,
                          .Flags = MsgOk | MsgInformation});
    return true;
}

}  // namespace rv
