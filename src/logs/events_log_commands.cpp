#include "logs/events_log_commands.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "common/atomic_file_copy.h"
#include "common/atomic_file_writer.h"
#include "common/file_names.h"
#include "common/folder_refusal.h"
#include "common/trapped_error.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "logs/events_log_view.h"
#include "logs/events_log_viewer.h"
#include "logs/log_file_questions.h"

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

// A file that could not be put in place or deleted: a folder that refuses it, or a full disk, is told as
// what it is.
[[noreturn]] void ThrowChangeError(const std::error_code& error, const std::filesystem::path& path) {
    if (error == std::errc::no_such_file_or_directory)
        ThrowFileError(error, path);
    ThrowWriteError(error.value(), path);
}

void DeleteIfPresent(const FileWriteGuard& guard, const std::filesystem::path& path) {
    std::error_code error;
    guard.Remove(path, error);
    if (error)
        ThrowChangeError(error, path);
}

// Whether the log at `path` holds lines. One whose size cannot be read is taken to hold some, so that
// the player is asked before it is deleted.
bool HoldsLines(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return error != std::errc::no_such_file_or_directory;
    return size > 0;
}

// Save As of a log that is not the current one: the picker moves it and it becomes current under its
// new name. A picker closed without a name leaves the current log as it was.
bool SaveOtherEventsLogAs(Game& game, const std::filesystem::path& log) {
    const SetLogAside aside(game, CurrentEventsLogPath(game.State.EventsLog, game.Paths));
    std::string& current = game.State.EventsLog.EventsLogFilePath;
    const std::string kept = std::exchange(current, log.string());
    if (SaveEventsLogAsCommand(game))
        return true;
    current = kept;
    return false;
}

// Lets go of the log: everything written goes into the files first, so that they can be moved or
// deleted whole.
void CloseEventsLog(Game& game) {
    Files(game).EventsLog.Close();
}

// Copies the log to another file system with its modification time, then removes the old file. The
// copy is put in its place whole, so a copy that fails (a full disk) leaves the file it was to replace
// as it was, and the log where it was.
void CopyLogAcross(const FileWriteGuard& guard, const std::filesystem::path& from,
                   const std::filesystem::path& to) {
    struct stat source {};
    if (::stat(from.c_str(), &source) != 0)
        ThrowFileError(std::error_code(errno, std::generic_category()), from);
    CopyFileAtomically(guard, from, to);
    // The index trusts a log of its own time: best effort, as an index that does not fit is rebuilt.
    const std::array<timespec, 2> times = {source.st_atim, source.st_mtim};
    ::utimensat(AT_FDCWD, to.c_str(), times.data(), 0);
    // The log now lives at its new place; an old copy that cannot be removed only stays behind.
    std::error_code ignored;
    guard.Remove(from, ignored);
}

void MoveLog(const FileWriteGuard& guard, const std::filesystem::path& from,
             const std::filesystem::path& to) {
    std::error_code error;
    guard.Rename(from, to, error);
    if (error == std::errc::cross_device_link)
        CopyLogAcross(guard, from, to);
    else if (error)
        ThrowChangeError(error, to);
}

// A log this copy must not write (another running copy writes it, or it belongs to the game of the
// copy whose data folder this one opened read-only) is shown but takes no event: the player is told
// at the Open, with the file and the cause, and recording is switched off rather than failing at the
// next roll.
void TellEventsLogOfAnotherCopy(Game& game, const std::filesystem::path& path) {
    const FileWriteGuard& guard = game.Paths.WriteGuard;
    const bool held = guard.HeldByAnotherCopy(path);
    if (!held && !guard.Guards(path))
        return;
    EventsLogState& log = game.State.EventsLog;
    const bool wasRecording = log.RecordEventsOn;
    log.RecordEventsOn = false;
    const std::string whose = held ? "\ris open in another running copy of Rolvenna, which writes it"
                                   : "\rbelongs to another running copy of Rolvenna, whose data folder this "
                                     "copy opened read-only";
    ShowMessageBox(game,
                   {.Text = path.string() + whose + ": this copy shows it, and records no events into it." +
                            (wasRecording ? "\r\rRecording events has been switched off." : ""),
                    .Title = "Events Log",
                    .HelpId = EventsLogHelpId,
                    .Flags = MsgOk | MsgInformation});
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
    // New deletes the data folder's default log whichever log is current, so its lines are asked about
    // even while another log is shown.
    const std::filesystem::path defaultLog = game.Paths.DataFolder / EventsLogFileName;
    const std::filesystem::path current = CurrentEventsLogPath(game.State.EventsLog, game.Paths);
    const bool defaultHoldsLines = HoldsLines(defaultLog);
    const bool defaultAtStake = defaultHoldsLines && !SameFile(defaultLog, current);
    if (IsDefaultEventsLog(current.string()) || defaultHoldsLines) {
        const MessageBoxAnswer answer =
            AskToRenameLog(game, "Save Events Log?", defaultAtStake ? defaultLog : std::filesystem::path());
        if (answer == MessageBoxAnswer::Cancel)
            return false;
        if (answer == MessageBoxAnswer::Yes &&
            !(defaultAtStake ? SaveOtherEventsLogAs(game, defaultLog) : SaveEventsLogAsCommand(game)))
            return false;
    }
    try {
        DeleteIfPresent(game.Paths.WriteGuard, EventsLogIndexPath(game.Paths));
        DeleteIfPresent(game.Paths.WriteGuard, defaultLog);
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
        game.Paths.WriteGuard.Remove(EventsLogIndexPath(game.Paths), ignored);
    }
    game.State.EventsLog.EventsLogFilePath = path.string();
    TellEventsLogOfAnotherCopy(game, path);
    return FileStatus::Read;
}

FileStatus SaveEventsLogAs(Game& game, const std::filesystem::path& path) {
    CloseEventsLog(game);
    const std::filesystem::path current = CurrentEventsLogPath(game.State.EventsLog, game.Paths);
    // The log's own file as the target saves nothing; the picker has told the player so.
    if (SameFile(path, current))
        return FileStatus::Refused;
    // A log moved takes the place of the file at `path`; with no log to move, that file is deleted, as
    // the log starts there empty. Either way the guard is asked of both, first: a file of another copy
    // is neither taken away nor deleted. A link is written through: the log goes to the file it names
    // and the link stays. A file that cannot be replaced is refused, as every save refuses it.
    const FileWriteGuard& guard = game.Paths.WriteGuard;
    // The log of another running copy, opened here for viewing, is that copy's to move: the refusal
    // names it, not the place chosen.
    if (guard.Guards(current))
        throw FolderRefusedError(current.string(), current.string(), FolderRefusal::HeldByAnotherCopy);
    guard.RefuseGuarded(path);
    const std::filesystem::path target = FileNamedThroughLinks(path);
    RefuseReplacing(target);
    std::error_code error;
    if (std::filesystem::exists(current, error))
        MoveLog(guard, current, target);
    else
        DeleteIfPresent(guard, target);
    // The log is written where it lies, never through a link (see OpenForWriting).
    game.State.EventsLog.EventsLogFilePath = target.string();
    return FileStatus::Read;
}

}  // namespace rv
