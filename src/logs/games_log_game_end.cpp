#include "logs/games_log_game_end.h"

#include <utility>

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

void TellUnrecorded(Game& game, int64_t games, const std::string& path, bool refused) {
    std::string text = games == 1
                           ? std::string("The game just finished could not be added to the Games Log:")
                           : std::to_string(games) + " finished games could not be added to the Games Log:";
    text += "\r\r" + path + "\r\r";
    text += refused ? "This file is either from an older version, has been corrupted, or is not a true "
                      "Rolvenna Games File."
                    : "Check path and file name.";
    ShowMessageBox(game,
                   {.Text = text, .Title = "Games Log", .HelpId = GameFilesHelpId, .Flags = MsgOk | MsgStop});
}

void NoteUnrecorded(Game& game, const std::string& path, bool refused) {
    if (!game.State.Roll.HyperDriveOn) {
        TellUnrecorded(game, 1, path, refused);
        return;
    }
    GamesLogRun& run = game.Session.GamesLog;
    ++run.UnrecordedGames;
    run.UnrecordedGamesLog = path;
    run.UnrecordedLogRefused = refused;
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

}  // namespace

void RecordFinishedGame(Game& game) {
    const std::string path = game.State.GamesLog.GamesLogFilePath;
    if (TrimBlanks(path).empty())
        return;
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
    try {
        BringStatisticsUpToDate(game);
        if (AppendGameToGamesFile(game.Paths.WriteGuard, game.State, path, sync) ==
            GamesLogAppend::NotAGamesLog) {
            RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::BadRecordNumber, path),
                               AppendPlace);
            NoteUnrecorded(game, path, true);
        }
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, AppendPlace);
        NoteUnrecorded(game, path, false);
    }
}

void SyncGamesLogAfterRun(Game& game) {
    std::string& unsynced = game.Session.GamesLog.UnsyncedGamesLog;
    if (unsynced.empty())
        return;
    SyncAppendedGames(game, unsynced);
    unsynced.clear();
}

void ReportUnrecordedGames(Game& game) {
    GamesLogRun& run = game.Session.GamesLog;
    if (run.UnrecordedGames == 0)
        return;
    const int64_t games = std::exchange(run.UnrecordedGames, 0);
    TellUnrecorded(game, games, run.UnrecordedGamesLog, run.UnrecordedLogRefused);
}

}  // namespace rv
