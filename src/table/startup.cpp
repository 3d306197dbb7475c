#include "table/startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "autobet/auto_bet_file.h"
#include "commands/open_game.h"
#include "commands/roll_dice.h"
#include "common/not_a_file_error.h"
#include "common/temporary_file_list.h"
#include "dice/seed_rng.h"
#include "game/busy_pointer.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/hot_key_table.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "game/program_files.h"
#include "table/data_folder_access.h"
#include "table/unsaved_ending.h"
#include "vocab/bankroll_history.h"
#include "vocab/bet_numbers.h"
#include "vocab/generators.h"
#include "vocab/probability_matrix.h"

namespace rv {
namespace {

// The program's own files keep the next list, which start-up removes, from any picker's use.
static_assert(TemporaryFileListNextName.substr(0, TemporaryFileListName.size()) == TemporaryFileListName &&
              TemporaryFileListNextName.substr(TemporaryFileListName.size()) ==
                  TemporaryFileList::NextListSuffix);

// Start-up given up: nothing more of it runs.
struct StartupGaveUp {};

// Start-up's error trap: each step runs on its own; a trapped error is recorded with the start-up
// form and counted, and the sixth gives up: its box is shown, and once it is closed start-up ends
// there, before any step or notice that would follow.
class StartupTrap {
public:
    StartupTrap(LastError& lastError, const StartupWindows& windows)
        : m_lastError(lastError), m_windows(windows) {}

    template <typename Step>
    void Run(Step&& step) {
        try {
            step();
        } catch (const TrappedError& error) {
            RecordStartupError(m_lastError, error, "Sub Main");
            if (++m_errors > 5) {
                m_windows.GiveUp(m_lastError.LastErrorText);
                throw StartupGaveUp{};
            }
        }
    }

private:
    LastError& m_lastError;
    const StartupWindows& m_windows;
    int m_errors = 0;
};

}  // namespace

int32_t CalibrateTimingLoop(const Clock& clock) {
    const uint32_t start = clock.Milliseconds();
    int64_t passes = 0;
    do {
        ++passes;
    } while (clock.Milliseconds() - start < 100);
    return static_cast<int32_t>(passes / 10);
}

namespace {

// Something other than a file in the place of "default.crp": the player learns what stands there,
// and that the game cannot be kept there until it is moved.
MessageBoxRequest DefaultGameNotAFileNotice(const NotAFileError& error) {
    return {.Text = error.Detail() + "\r\ris not a file but " + error.WhatStandsThere() +
                    ": the game starts from the built-in settings, and it cannot be saved there when "
                    "Rolvenna ends.\r\rMove or rename it so that the game can be kept.",
            .Title = "Not a File",
            .HelpId = GameFilesHelpId,
            .Flags = MsgOk | MsgStop};
}

// The game found in the program folder, which cannot be written: where its saves go from now on.
MessageBoxRequest SavesElsewhereNotice(const GamePaths& paths) {
    return {.Text = "Rolvenna cannot write into its own folder:\r\r" + paths.ProgramFolder.string() +
                    "\r\rThe game saved there goes on. From now on the game, its logs and the files it "
                    "writes are kept in:\r\r" +
                    paths.DataFolder.string(),
            .Title = "Data Folder",
            .HelpId = GameFilesHelpId,
            .Flags = MsgOk | MsgInformation};
}

// The data folder this copy cannot write into (its permissions, a disk mounted read-only): the player
// learns it at the start, while the game can still be kept in another folder, rather than when it ends.
std::optional<MessageBoxRequest> DataFolderNotWritableNotice(const GamePaths& paths) {
    if (paths.DataFolder.empty() || DataFolderIsReadOnly(paths) ||
        ::access(paths.DataFolder.c_str(), W_OK) == 0)
        return std::nullopt;
    const int error = errno;
    std::string cause;
    struct stat status {};
    if (error == EROFS)
        cause = "It lies on a disk that is read-only.";
    else if ((error == EACCES || error == EPERM) && ::stat(paths.DataFolder.c_str(), &status) == 0 &&
             status.st_uid != ::geteuid())
        cause = "It belongs to another user, who has not let you write into it.";
    else if (error == EACCES || error == EPERM)
        cause = "It is read-only.";
    else
        cause = std::error_code(error, std::generic_category()).message() + ".";
    return MessageBoxRequest{
        .Text = "Rolvenna cannot write into its data folder:\r\r" + paths.DataFolder.string() + "\r\r" +
                cause +
                "\r\rThe game can be played, but when Rolvenna ends it cannot be kept there, and the logs "
                "cannot be written. Make the folder writable and start Rolvenna again, or keep the game in "
                "another folder with Save As before you end.",
        .Title = "Data Folder Not Writable",
        .HelpId = GameFilesHelpId,
        .Flags = MsgOk | MsgStop};
}

// The game file start-up opens: the data folder's; while that folder has none and the program folder,
// which cannot be written, holds one, that one, so that the game goes on where it was.
std::pair<std::filesystem::path, OpenGameCaller> StartupGameFile(const GamePaths& paths) {
    const std::filesystem::path inDataFolder = LinkedFilesFolder(paths) / "default.crp";
    std::error_code ignored;
    if (DataFolderIsReadOnly(paths) || paths.ProgramFolder.empty() ||
        paths.ProgramFolder == paths.DataFolder ||
        std::filesystem::exists(std::filesystem::symlink_status(inDataFolder, ignored)))
        return {inDataFolder, OpenGameCaller::Startup};
    const std::filesystem::path inProgramFolder = paths.ProgramFolder / "default.crp";
    if (!std::filesystem::is_regular_file(inProgramFolder, ignored))
        return {inDataFolder, OpenGameCaller::Startup};
    return {inProgramFolder, OpenGameCaller::StartupFromProgramFolder};
}

// Start-up from step 2 on; StartupGaveUp leaves it at the sixth trapped error.
bool RunStartupSteps(Game& game, StartupTrap& trap, const StartupWindows& windows) {
    GameState& state = game.State;

    // Step 2: the data folder claimed for this copy (another copy may hold it), then the fixed
    // paths. The program and data folders themselves come with the game.
    if (!ClaimDataFolder(game))
        return false;
    const std::optional<MessageBoxRequest> notWritableNotice = DataFolderNotWritableNotice(game.Paths);
    // What saves cut short by a kill left goes: the temporary files the list of the last run names,
    // wherever they were written, and nothing else (a file that only bears their pattern is the
    // player's). A copy that opened the folder read-only leaves it to the copy that holds it, and
    // keeps its own list in its own folder.
    if (!game.Paths.DataFolder.empty())
        Files(game).TemporaryFiles =
            TemporaryFileList(game.Paths.DataFolder / std::string(TemporaryFileListName));
    game.Session.FilePicker.FilePickerFolder = game.Paths.ProgramFolder;
    state.GamesLog.GamesLogFilePath = (game.Paths.DataFolder / "default.glg").string();
    state.EventsLog.EventsLogFilePath = (game.Paths.DataFolder / EventsLogFileName).string();

    // Step 4: the timing calibration.
    trap.Run([&] { game.Session.Run.TimingLoopCount = CalibrateTimingLoop(game.Ports.Clock); });

    // Step 5: every generator seeded from the clock, RNG #5 down to RNG #1. The generator libraries
    // are compiled in, so none is missing and no notice of one is due.
    for (int32_t kind = 4; kind >= 0; --kind) {
        trap.Run([&] {
            state.Settings.RngChoice = static_cast<RngKind>(kind);
            SeedRNG(game);
        });
    }
    state.Settings.RngChoice = RngKind::Rng1Mt19937;

    // Step 6: fair dice.
    SetTrueProbabilities(state.Dice.DiceProbability);

    // Step 9: the hot-keys, when their file is there.
    trap.Run([&] {
        std::error_code ignored;
        if (std::filesystem::exists(game.Paths.DataFolder / "HotKeys.dta", ignored))
            LoadHotKeys(game.Session.HotKeys, game.Paths);
    });

    // Step 10: no flags until a script brings them.
    state.Script.Store.FlagTable.clear();

    // Step 11: the previous run's game. A first run has no "default.crp" yet: the open fails on the
    // missing file, one trapped error of the five, and the built-in game stays. What the player is
    // to be told of a damaged file waits until the table and the splash have been shown.
    std::optional<MessageBoxRequest> gameFileNotice;
    bool gameOpened = false;
    std::optional<MessageBoxRequest> savesElsewhereNotice;
    trap.Run([&] {
        const auto [defaultGame, caller] = StartupGameFile(game.Paths);
        std::error_code ignored;
        if (!std::filesystem::exists(defaultGame, ignored))
            // The game starts from the default bankroll, which is then its highest and lowest.
            ResetBankrollHistory(state.Bankroll, state.Bets.BetAmount[bet::Bankroll]);
        try {
            const OpenedGame opened = OpenGameLeavingNotice(game, defaultGame.string(), caller);
            gameOpened = opened.Status == FileStatus::Read;
            gameFileNotice = opened.Notice;
            if (caller == OpenGameCaller::StartupFromProgramFolder && gameOpened && !notWritableNotice)
                savesElsewhereNotice = SavesElsewhereNotice(game.Paths);
        } catch (const NotAFileError& error) {
            gameFileNotice = DefaultGameNotAFileNotice(error);
            throw;
        }
    });
    // The built-in game stays (no game file, or one refused): it stands as it starts, as a new game
    // does, so that its first roll finds no bankroll change and no bet change since the last roll.
    if (!gameOpened) {
        state.Bets.BetAmountAtRoll = state.Bets.BetAmount.All();
        state.Bets.BetAmountAtLastRoll = state.Bets.BetAmount.All();
    }
    // Steps 12 and 13: the working copy of the script, and the working states to compare with.
    trap.Run([&] {
        SaveAutoBetFile(game.Paths.WriteGuard, state.Script.Store,
                        FixedAutoBetFilePath(game.Paths, "active.tmp").string(), AutoBetFileMode::Temporary);
    });
    state.Bets.PreviousWorkingState = state.Bets.BetWorkingState;

    // Steps 14 to 19: the table window, the dice at rest, the splash.
    trap.Run([&] { windows.ShowTableWindow(); });
    trap.Run([&] { game.Ports.Table.DrawDiceAtRest(); });
    game.Ports.Events.ProcessPendingEvents();
    trap.Run([&] { windows.ShowSplash(); });
    game.Ports.Events.ProcessPendingEvents();
    // The game is as it was opened or started: drawing it on the table records its chips, which is
    // no change of the player's to save.
    state.Roll.GameModified = false;

    // A game the last run could not keep, a data folder that cannot be written, then a damaged
    // "default.crp", named, with where its copy is kept, and where the saves of a game found in the
    // program folder go.
    ShowUnsavedEndingRecord(game);
    if (notWritableNotice)
        ShowMessageBox(game, *notWritableNotice);
    if (gameFileNotice)
        ShowMessageBox(game, *gameFileNotice);
    if (savesElsewhereNotice)
        ShowMessageBox(game, *savesElsewhereNotice);

    // A damaged hot-keys file was read as far as it goes; the player learns it once, here, with the
    // name the file will be kept under when the list is next saved.
    if (!game.Session.HotKeys.DamagedFileAside.empty())
        ShowMessageBox(game, DamagedHotKeyFileNotice(game.Session.HotKeys, game.Paths));

    // Step 21: the come-out calls.
    if (state.Roll.Point == 0)
        trap.Run([&] { PlayComeOutCalls(game); });
    return true;
}

}  // namespace

bool RunStartup(Game& game, const StartupWindows& windows) {
    // Step 1: the busy pointer until the player is first asked something; the splash and every box
    // take it away so the player can answer, and it goes at the latest when start-up ends.
    const ScopedBusyPointer busy(game.Ports.Table);
    StartupTrap trap(game.Session.Errors, windows);
    try {
        return RunStartupSteps(game, trap, windows);
    } catch (const StartupGaveUp&) {
        return false;
    }
}

}  // namespace rv
