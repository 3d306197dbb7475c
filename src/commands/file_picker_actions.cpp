#include "commands/file_picker_actions.h"

#include <filesystem>
#include <string_view>
#include <utility>

#include "autobet/auto_bet_file.h"
#include "commands/companion_link_path.h"
#include "commands/file_picker.h"
#include "commands/open_game.h"
#include "common/trapped_error.h"
#include "dice/dice_roll_blocks.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_roll_text.h"
#include "dice/probability_file.h"
#include "game/busy_pointer.h"
#include "game/files_in_use.h"
#include "game/game.h"
#include "game/game_files.h"
#include "logs/events_log_commands.h"
#include "logs/events_log_viewer.h"
#include "logs/games_log_commands.h"
#include "logs/log_file_questions.h"
#include "printouts/script_printout.h"

namespace rv {
namespace {

bool SamePath(const std::filesystem::path& a, const std::string& b) {
    if (b.empty())
        return false;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

void RegisterFilePickerActions(FilePickerActions& actions, Game& game) {
    using Path = std::filesystem::path;
    actions.Register("Open Game File", [&game](const Path& path) {
        return OpenGame(game, path.string(), OpenGameCaller::FilePicker);
    });
    actions.Register("Save Game File As", [&game](const Path& path) {
        game.State.Roll.GameFilePath = path.string();
        return FileStatus::Read;
    });
    actions.Register("Open Auto-Bet File", [&game](const Path& path) {
        std::string opened = path.string();
        return OpenAutoBetFile(game, opened, AutoBetFileMode::Replace) > 0 ? FileStatus::Read
                                                                           : FileStatus::Refused;
    });
    actions.Register("Save Auto-Bet File As", [&game](const Path& path) {
        ScriptStore& store = game.State.Script.Store;
        SaveAutoBetFile(game.Paths.WriteGuard, store, path.string(), AutoBetFileMode::Replace);
        store.AutoBetsUnsaved = false;
        HoldAutoBetFile(game, false);
        return FileStatus::Read;
    });
    // The Auto-Bet window's Paste From inserts a file at the insertion mark, selected; its Copy To
    // commands write only the selected lines and leave the script's own file name alone.
    actions.Register("Paste From Auto-Bet File", [&game](const Path& path) {
        std::string opened = path.string();
        return OpenAutoBetFile(game, opened, AutoBetFileMode::Insert) > 0 ? FileStatus::Read
                                                                          : FileStatus::Refused;
    });
    actions.Register("Copy To Auto-Bet File", [&game](const Path& path) {
        SaveAutoBetFile(game.Paths.WriteGuard, game.State.Script.Store, path.string(),
                        AutoBetFileMode::Insert);
        return FileStatus::Read;
    });
    actions.Register("Copy To Text File", [&game](const Path& path) {
        const ScopedBusyPointer busy(game.Ports.Table);
        CopyLinesToTextFile(game.Paths.WriteGuard, game.State.Script.Store, path.string());
        return FileStatus::Read;
    });
    // A file that cannot be read reaches the picker as the read's own error: the picker's file error.
    actions.Register("Open Probability File", [&game](const Path& path) {
        return OpenProbabilityFile(game, path.string(), ProbabilityOpenCaller::FilePicker);
    });
    actions.Register("Save Probability File As", [&game](const Path& path) {
        return SaveProbabilityFile(game, path.string()) ? FileStatus::Read : FileStatus::Error;
    });
    actions.Register("Open Dice Roll File  or  Enter Name For A New File", [&game](const Path& path) {
        // A file another running copy holds is told at its Open, whatever the recorder does (a recorder
        // set to record is told of it as it is held off).
        const bool recording = game.State.Dice.RecorderMode == RecorderModeValue::Record;
        const FileStatus status = OpenDiceRollFile(game, path.string());
        if (status == FileStatus::Read && !recording)
            TellDiceRollFileOfAnotherCopy(game);
        // A file that cannot be opened or created is the picker's file error, shown to the player.
        if (status == FileStatus::Error) {
            game.Paths.WriteGuard.RefuseGuarded(path);
            throw TrappedError(ErrorCode::PathFileAccess, path.string());
        }
        return status;
    });
    actions.Register("Copy To Dice Roll File", [&game](const Path& path) {
        return CopyDiceRolls(game, path.string()) ? FileStatus::Read : FileStatus::Error;
    });
    actions.RefuseWhen("Copy To Dice Roll File",
                       [&game](const Path& path) { return TellCopyingOntoOpenDiceRollFile(game, path); });
    actions.Register("Copy Dice Rolls To Text File", [&game](const Path& path) {
        const WindowOptions& options = game.State.WindowSettings;
        const DiceRollTextOptions text{.IncludeRollNumbers = options.IncludeRollNumbers != 0,
                                       .IncludeDieNumbers = options.IncludeDieNumbers != 0,
                                       .IncludeNumbersCalled = options.IncludeNumbersCalled != 0};
        return CopyDiceRollsToTextFile(game, path.string(), text) ? FileStatus::Read : FileStatus::Error;
    });
    actions.Register("Paste From Dice Roll File",
                     [&game](const Path& path) { return PasteFromDiceRollFile(game, path.string()); });
    actions.Register("Open Games Log", [&game](const Path& path) { return OpenGamesFile(game, path); });
    actions.Register("Save Games Log As", [&game](const Path& path) {
        return SaveGamesLogAs(game.State.GamesLog, game.Paths.WriteGuard, path);
    });
    // A paste that failed has told the player why; the picker stays open, as after any file error.
    actions.Register("Paste From Ascii/Text File", [&game](const Path& path) {
        return PasteFromTextFile(game, path.string()) < 0 ? FileStatus::Error : FileStatus::Read;
    });
    actions.Register("Open Events Log", [&game](const Path& path) { return OpenEventsLog(game, path); });
    actions.Register("Save Events Log As", [&game](const Path& path) { return SaveEventsLogAs(game, path); });
    // A log saved onto its own file is not saved, nor onto the player's log that New's save of the
    // default log has set aside, nor onto another file the game has open: the player is told so
    // before any question.
    actions.RefuseWhen("Save Games Log As", [&game](const Path& path) {
        constexpr std::string_view title = "Save Games Log As";
        return TellSavingLogOntoItself(game, title, path, game.State.GamesLog.GamesLogFilePath) ||
               TellSavingLogOntoItself(game, title, path, game.Session.FilePicker.LogSetAside) ||
               RefuseFileInUse(game, title, path);
    });
    actions.RefuseWhen("Save Events Log As", [&game](const Path& path) {
        constexpr std::string_view title = "Save Events Log As";
        return TellSavingLogOntoItself(game, title, path,
                                       CurrentEventsLogPath(game.State.EventsLog, game.Paths)) ||
               TellSavingLogOntoItself(game, title, path, game.Session.FilePicker.LogSetAside) ||
               RefuseFileInUse(game, title, path);
    });
    // A copy goes onto no file the game has open, which it would replace under the game's feet.
    for (const std::string_view caption : {"Copy To Auto-Bet File", "Copy To Text File",
                                           "Copy Dice Rolls To Text File", "Copy To Dice Roll File"}) {
        actions.RefuseWhen(caption, [&game, caption](const Path& path) {
            return RefuseFileInUse(game, FindFilePickerOperation(caption)->QuestionTitle, path);
        });
    }
    // A file opened or saved as one the game then writes is no file the game has in use otherwise
    // (nor one of the program's own): two owners writing one file would mix their bytes. The file's
    // own kind opens or saves again.
    static constexpr std::pair<std::string_view, std::string_view> OwnUses[] = {
        {"Open Game File", "game file"},
        {"Save Game File As", "game file"},
        {"Open Dice Roll File  or  Enter Name For A New File", "Dice Roll File"},
        {"Open Auto-Bet File", "Auto-Bet File"},
        {"Save Auto-Bet File As", "Auto-Bet File"},
        {"Open Probability File", "Probability File"},
        {"Save Probability File As", "Probability File"},
        {"Open Games Log", "Games Log"},
        {"Open Events Log", "Events Log"},
        {"Select File  or  Enter New File Name", "Auto-Bet output file"},
    };
    for (const auto& [caption, ownUse] : OwnUses) {
        // Captured by name: a lambda may not capture a structured binding under every compiler.
        actions.RefuseWhen(caption, [&game, caption = caption, ownUse = ownUse](const Path& path) {
            const std::string_view title = FindFilePickerOperation(caption)->QuestionTitle;
            return RefuseFileInUse(game, title.empty() ? caption : title, path, ownUse);
        });
    }

    RefuseUnlinkableCompanionPaths(actions, game);

    // A deleted file that is open lets go of it first, whichever picker deletes it.
    actions.OnDelete([&game](const Path& path) {
        if (SamePath(path, game.State.Dice.DiceRollFilePath))
            CloseDiceRollFile(game);
    });
    actions.OnDelete([&game](const Path& path) {
        ScriptStore& store = game.State.Script.Store;
        if (!SamePath(path, store.AutoBetFileName))
            return;
        store.AutoBetFileName.clear();
        store.AutoBetsUnsaved = true;
    });
    actions.OnDelete([&game](const Path& path) {
        DiceState& dice = game.State.Dice;
        if (!SamePath(path, dice.ProbabilityFilePath))
            return;
        dice.ProbabilityFilePath.clear();
        dice.ProbabilityModified = true;
    });
    actions.OnDelete([&game](const Path& path) {
        if (!SamePath(path, CurrentEventsLogPath(game.State.EventsLog, game.Paths).string()))
            return;
        try {
            Files(game).EventsLog.Close();
        } catch (const TrappedError&) {
            // The file goes anyway; what could not be written to it is lost with it.
        }
    });
    actions.OnDelete([&game](const Path& path) {
        if (!SamePath(path, game.State.GamesLog.GamesLogFilePath))
            return;
        game.State.GamesLog.GamesLogFilePath = (game.Paths.DataFolder / "default.glg").string();
        // The Games Log window, when open, takes the caption of the default log and figures it.
        game.Ports.Table.UpdateGamesPlayed();
    });
}

}  // namespace rv
