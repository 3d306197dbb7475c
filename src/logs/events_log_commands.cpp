#include "logs/events_log_commands.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <system_error>

#include "common/trapped_error.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "logs/events_log_view.h"
#include "logs/events_log_viewer.h"

namespace rv {
namespace {

constexpr std::array EventKinds = {
    EventsLogSwitch::RecordRolls,
    EventsLogSwitch::RecordBetChanges,
    EventsLogSwitch::RecordBetsWon,
    EventsLogSwitch::RecordBetsLost,
    EventsLogSwitch::RecordChipStackChanges,
    EventsLogSwitch::RecordPassesMisses,
    EventsLogSwitch::RecordShooterChanges,
    EventsLogSwitch::RecordBankrollChanges,
};

[[noreturn]] void ThrowFileError(const std::error_code& error, const std::filesystem::path& path) {
    throw TrappedError(
        error == std::errc::no_such_file_or_directory ? ErrorCode::PathNotFound : ErrorCode::PathFileAccess,
        path.string());
}

void DeleteIfPresent(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error)
        ThrowFileError(error, path);
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// Lets go of the log: everything written goes into the files first, so that they can be moved or
// deleted whole.
void CloseEventsLog(Game& game) {
    Files(game).EventsLog.Close();
}

// Copies the log to another file system with its modification time, then removes the old file. A copy
// that fails leaves no part of it behind.
void CopyLogAcross(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat source {};
    if (::stat(from.c_str(), &source) != 0)
        ThrowFileError(std::error_code(errno, std::generic_category()), from);
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    const std::array<timespec, 2> times = {source.st_atim, source.st_mtim};
    if (!error && ::utimensat(AT_FDCWD, to.c_str(), times.data(), 0) != 0)
        error = std::error_code(errno, std::generic_category());
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(to, ignored);
        ThrowFileError(error, to);
    }
    // The log now lives at its new place; an old copy that cannot be removed only stays behind.
    std::filesystem::remove(from, error);
}

void MoveLog(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error == std::errc::cross_device_link)
        CopyLogAcross(from, to);
    else if (error)
        ThrowFileError(error, to);
}

}  // namespace

bool& EventsLogSwitchFlag(EventsLogState& log, EventsLogSwitch which) {
    switch (which) {
        case EventsLogSwitch::RecordEventsActive:
            return log.RecordEventsOn;
        case EventsLogSwitch::RecordRolls:
            return log.RecordRollsOn;
        case EventsLogSwitch::RecordBetChanges:
            return log.RecordBetChangesOn;
        case EventsLogSwitch::RecordBetsWon:
            return log.RecordBetsWonOn;
        case EventsLogSwitch::RecordBetsLost:
            return log.RecordBetsLostOn;
        case EventsLogSwitch::RecordChipStackChanges:
            return log.RecordChipStackChangesOn;
        case EventsLogSwitch::RecordPassesMisses:
            return log.RecordPassesMissesOn;
        case EventsLogSwitch::RecordShooterChanges:
            return log.RecordShooterChangesOn;
        case EventsLogSwitch::RecordBankrollChanges:
            return log.RecordBankrollChangesOn;
        case EventsLogSwitch::ClearLog:
            return log.ClearLogOnNewGameOn;
        case EventsLogSwitch::KeepLatestRollOnTop:
            break;
    }
    return log.ScrollNewRollsToTopOn;
}

void ToggleEventsLogSwitch(GameState& state, EventsLogSwitch which) {
    bool& flag = EventsLogSwitchFlag(state.EventsLog, which);
    flag = !flag;
    state.Roll.GameModified = true;
}

void SelectAllEvents(GameState& state, bool on) {
    for (EventsLogSwitch kind : EventKinds)
        EventsLogSwitchFlag(state.EventsLog, kind) = on;
    state.Roll.GameModified = true;
}

bool NewEventsLog(Game& game) {
    if (!WriteOutEventsLog(game, "frmEventsLog mnuNew"))
        return false;
    try {
        CloseEventsLog(game);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "frmEventsLog mnuNew");
        return false;
    }
    if (IsDefaultEventsLog(CurrentEventsLogPath(game.State.EventsLog, game.Paths).string())) {
        const MessageBoxResult answer = ShowMessageBox(
            game,
            {.Text =
                 "This log needs to be re-named \rif you want to save it.\r\rDo you want to re-name it now?",
             .Title = "Save Events Log?",
             .HelpId = GameFilesHelpId,
             .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes});
        if (answer.Answer == MessageBoxAnswer::Cancel)
            return false;
        if (answer.Answer == MessageBoxAnswer::Yes && !SaveEventsLogAsCommand(game))
            return false;
    }
    const std::filesystem::path defaultLog = game.Paths.DataFolder / EventsLogFileName;
    try {
        DeleteIfPresent(EventsLogIndexPath(game.Paths));
        DeleteIfPresent(defaultLog);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "frmEventsLog mnuNew");
        return false;
    }
    EventsLogState& log = game.State.EventsLog;
    log.EventsLogFilePath = defaultLog.string();
    log.EventsLogTopLine = 1;
    game.State.Roll.GameModified = true;
    return true;
}

bool OpenEventsLogCommand(Game& game) {
    if (!game.Ports.Dialogs.ShowFilePicker("Open Events Log", "*.txt"))
        return false;
    game.State.EventsLog.EventsLogTopLine = 1;
    game.State.Roll.GameModified = true;
    return true;
}

bool SaveEventsLogAsCommand(Game& game) {
    if (!game.Ports.Dialogs.ShowFilePicker("Save Events Log As", "*.txt"))
        return false;
    game.State.Roll.GameModified = true;
    return true;
}

FileStatus OpenEventsLog(Game& game, const std::filesystem::path& path) {
    CloseEventsLog(game);
    if (!SameFile(path, CurrentEventsLogPath(game.State.EventsLog, game.Paths))) {
        std::error_code ignored;
        std::filesystem::remove(EventsLogIndexPath(game.Paths), ignored);
    }
    game.State.EventsLog.EventsLogFilePath = path.string();
    return FileStatus::Read;
}

FileStatus SaveEventsLogAs(Game& game, const std::filesystem::path& path) {
    CloseEventsLog(game);
    const std::filesystem::path current = CurrentEventsLogPath(game.State.EventsLog, game.Paths);
    if (SameFile(path, current))
        return FileStatus::Read;
    std::error_code error;
    if (std::filesystem::exists(current, error))
        MoveLog(current, path);
    else
        DeleteIfPresent(path);
    game.State.EventsLog.EventsLogFilePath = path.string();
    return FileStatus::Read;
}

}  // namespace rv
