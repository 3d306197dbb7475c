#include "logs/games_log_game_end.h"

#include "common/file_names.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "logs/games_log_file.h"
#include "stats/statistics_up_to_date.h"

namespace rv {
namespace {

constexpr std::string_view AppendPlace = "Append Game To Games File";

void TellUnrecorded(Game& game, const std::string& path, bool refused) {
    std::string text = "The game just finished could not be added to the Games Log:\r\r" + path + "\r\r";
    text += refused ? "This file is either from an older version, has been corrupted, or is not a true "
                      "Rolvenna Games File."
                    : "Check path and file name.";
    ShowMessageBox(game,
                   {.Text = text, .Title = "Games Log", .HelpId = GameFilesHelpId, .Flags = MsgOk | MsgStop});
}

// Makes the appends to `path` reach the disk, keeping a failure as the last error: the games are in the
// file for every reader, and only a power cut could still lose them.
void SyncAppendedGames(Game& game, const std::string& path) {
    try {
        SyncGamesLog(path);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, AppendPlace);
    }
}

// Appends the finished game to the log at `path`. False when the file is not a Games Log; throws
// TrappedError when it cannot be read or written.
bool AppendFinishedGame(Game& game, const std::string& path) {
    GamesLogSync sync = GamesLogSync::RecordBeforeHeader;
    if (game.State.Roll.HyperDriveOn) {
        sync = GamesLogSync::Deferred;
        // A run that moves on to another log first makes the games of the one it leaves reach the disk.
        std::string& unsynced = game.Session.GamesLog.UnsyncedGamesLog;
        if (unsynced != path) {
            if (!unsynced.empty())
                SyncAppendedGames(game, unsynced);
            unsynced = path;
        }
    }
    BringStatisticsUpToDate(game);
    return AppendGameToGamesFile(game.Paths.WriteGuard, game.State, path, sync) !=
           GamesLogAppend::NotAGamesLog;
}

}  // namespace

void RecordFinishedGame(Game& game) {
    const std::string path = game.State.GamesLog.GamesLogFilePath;
    if (TrimBlanks(path).empty())
        return;
    try {
        if (!AppendFinishedGame(game, path)) {
            RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::BadRecordNumber, path),
                               AppendPlace);
            TellUnrecorded(game, path, true);
        }
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, AppendPlace);
        TellUnrecorded(game, path, false);
    }
}

void RecordFinishedGameOfScript(Game& game) {
    const std::string path = game.State.GamesLog.GamesLogFilePath;
    if (TrimBlanks(path).empty())
        return;
    if (!AppendFinishedGame(game, path))
        throw TrappedError(ErrorCode::BadRecordNumber, path);
}

void SyncGamesLogAfterRun(Game& game) {
    std::string& unsynced = game.Session.GamesLog.UnsyncedGamesLog;
    if (unsynced.empty())
        return;
    SyncAppendedGames(game, unsynced);
    unsynced.clear();
}

}  // namespace rv
