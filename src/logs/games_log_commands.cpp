#include "logs/games_log_commands.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "common/ascii_case.h"
#include "common/atomic_file_copy.h"
#include "common/atomic_file_writer.h"
#include "common/file_names.h"
#include "common/not_a_file_error.h"
#include "game/busy_pointer.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "logs/games_log_file.h"
#include "logs/games_log_text.h"
#include "logs/log_file_questions.h"

namespace rv {
namespace {

constexpr std::string_view GamesLogPattern = "*.glg";
constexpr std::string_view OpenGamesLogCaption = "Open Games Log";
constexpr std::string_view SaveGamesLogAsCaption = "Save Games Log As";

std::string LowerFileName(const std::string& path) {
    std::string trimmed = TrimBlanks(path);
    return LowerAscii(FileNameFromPath(trimmed));
}

// A typed game number: rounded to a whole number, halves to the even one.
int64_t WholeGameNumber(Money typed) {
    const int64_t units = typed.Units();
    int64_t whole = units / Money::Scale;
    const int64_t rest = units % Money::Scale;
    const int64_t twice = (rest < 0 ? -rest : rest) * 2;
    if (twice > Money::Scale || (twice == Money::Scale && whole % 2 != 0))
        whole += units < 0 ? -1 : 1;
    return whole;
}

void TellOutOfRange(Game& game) {
    ShowMessageBox(game, {.Text = "No games deleted.  Entry out of range.",
                          .Title = "Delete Games",
                          .HelpId = GamesLogHelpId,
                          .Flags = MsgOk | MsgStop});
}

void TellGameInProgress(Game& game) {
    ShowMessageBox(
        game,
        {.Text =
             "Note:  There's currently a game in progress which will be added to this new Games Log when "
             "it's finished.\r\rIf you don't want this to happen, then you should first select \"New\" "
             "from the Game menu on the main game table, then return here to start a new Games Log again.",
         .Title = "Game in progress will be added to new Games Log",
         .HelpId = GamesLogHelpId,
         .Flags = MsgOk});
}

// Whether the Games Log at `path` holds games. One that cannot be read is taken to hold some, so that
// the player is asked before it is replaced.
bool HoldsGames(const std::filesystem::path& path) {
    try {
        return ReadGamesLogCount(path) > 0;
    } catch (const TrappedError&) {
        return true;
    }
}

// The file picker, under the busy pointer until it is up (the picker shows the normal one).
bool PickGamesLog(Game& game, std::string_view caption) {
    const ScopedBusyPointer busy(game.Ports.Table);
    return game.Ports.Dialogs.ShowFilePicker(caption, GamesLogPattern);
}

// "Save &As ..." of a log that is not the current one: the picker copies it and the copy becomes
// current. A picker closed without a copy leaves the current log as it was.
bool SaveOtherGamesLogAs(Game& game, GamesLogWindowSteps& window, const std::filesystem::path& log) {
    std::string& current = game.State.GamesLog.GamesLogFilePath;
    const SetLogAside aside(game, current);
    const std::string kept = std::exchange(current, log.string());
    if (SaveGamesLogAsCommand(game, window))
        return true;
    current = kept;
    return false;
}

}  // namespace

FileStatus OpenGamesFile(Game& game, const std::filesystem::path& path) {
    GamesLogHeaderCheck check;
    try {
        check = CheckGamesLogFile(path);
    } catch (const NotAFileError&) {
        throw;
    } catch (const TrappedError& error) {
        if (error.Code() == ErrorCode::FileNotFound)
            throw;
        RecordTrappedError(game.Session.Errors, error, "Open Games File");
        return FileStatus::Error;
    }
    if (check == GamesLogHeaderCheck::Good) {
        game.State.GamesLog.GamesLogFilePath = path.string();
        return FileStatus::Read;
    }
    ShowMessageBox(game, {.Text = path.string() +
                                  "\ris either from an older version, has been corrupted, or is not a true "
                                  "Rolvenna Games File.",
                          .Title = "Unable to Open Rolvenna Games File",
                          .HelpId = GameFilesHelpId,
                          .Flags = MsgOk | MsgStop});
    return FileStatus::Refused;
}

FileStatus SaveGamesLogAs(GamesLogState& log, const FileWriteGuard& guard,
                          const std::filesystem::path& path) {
    std::string& current = log.GamesLogFilePath;
    std::error_code error;
    // A copy onto the file itself would save nothing; the picker has told the player so.
    if (SameFile(path, current))
        return FileStatus::Refused;
    // The target is either the old file or the whole copy; a full disk or a folder that refuses the
    // copy is told as what it is.
    if (!current.empty() && std::filesystem::is_regular_file(current, error))
        CopyFileAtomically(guard, current, path);
    else
        CreateEmptyGamesLog(guard, path);
    // A link was written through; the games that follow go to the file it names, as a log is never
    // written through a link (see OpenGamesLogFile).
    current = FileNamedThroughLinks(path).string();
    return FileStatus::Read;
}

bool NewGamesLogCommand(Game& game, GamesLogWindowSteps& window) {
    GamesLogRun& run = game.Session.GamesLog;
    std::string& current = game.State.GamesLog.GamesLogFilePath;
    const std::filesystem::path fresh = game.Paths.DataFolder / "default.glg";
    const std::string name = LowerFileName(current);
    const bool currentUnnamed = run.GamesLogGameCount > 0 && (name == "untitled" || name == "default.glg");
    // New empties the data folder's default log whichever log is current, so its games are asked
    // about even while another log is shown.
    const bool freshHoldsGames = HoldsGames(fresh);
    const bool freshAtStake = freshHoldsGames && !SameFile(fresh, current);
    if (currentUnnamed || freshHoldsGames) {
        const MessageBoxAnswer answer =
            AskToRenameLog(game, "Save Games Log?", freshAtStake ? fresh : std::filesystem::path());
        if (answer == MessageBoxAnswer::Cancel)
            return false;
        if (answer == MessageBoxAnswer::Yes &&
            !(freshAtStake ? SaveOtherGamesLogAs(game, window, fresh) : SaveGamesLogAsCommand(game, window)))
            return false;
    }
    try {
        CreateEmptyGamesLog(game.Paths.WriteGuard, fresh);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Form Games Menu New");
        return false;
    }
    current = fresh.string();
    run.GamesLogGameCount = 0;
    run.RawDataTopGame = 1;
    window.SetCaption("Games Log");
    window.EmptyBandBoxes();
    window.UpdateGamesPlayed();
    if (game.State.Counters.RollCount[0] > 0)
        TellGameInProgress(game);
    return true;
}

bool OpenGamesLogCommand(Game& game, GamesLogWindowSteps& window) {
    if (!PickGamesLog(game, OpenGamesLogCaption))
        return false;
    try {
        const std::string& path = game.State.GamesLog.GamesLogFilePath;
        window.SetCaption(GamesLogWindowCaption(path));
        window.EmptyOutcomeLabels();
        window.EmptyBandBoxes();
        GamesLogRun& run = game.Session.GamesLog;
        run.GamesLogGameCount = ReadGamesLogCount(path);
        run.RawDataTopGame =
            std::clamp<int64_t>(run.RawDataTopGame, 1, std::max<int64_t>(run.GamesLogGameCount, 1));
        window.OpenGames();
        window.UpdateGamesPlayed();
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Form Games Menu Open");
    }
    return true;
}

bool SaveGamesLogAsCommand(Game& game, GamesLogWindowSteps& window) {
    if (!PickGamesLog(game, SaveGamesLogAsCaption))
        return false;
    try {
        window.SetCaption(GamesLogCopyCaption(game.State.GamesLog.GamesLogFilePath));
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Form Games Menu Save As");
    }
    return true;
}

bool DeleteGamesCommand(Game& game, GamesLogWindowSteps& window) {
    const MessageBoxResult typed = ShowMessageBox(
        game, {.Text = "Enter the game number or range of game \rnumbers that you'd like to delete:\r",
               .Title = "Delete Games",
               .HelpId = GamesLogHelpId,
               .Flags = MsgOk | MsgCancel | MsgTwoNumberBoxes,
               .FirstNumberText = "0",
               .SecondNumberText = "0"});
    if (typed.Answer == MessageBoxAnswer::Cancel)
        return false;
    // Busy through the statistics run that follows the move.
    const ScopedBusyPointer busy(game.Ports.Table);
    const int64_t a = WholeGameNumber(typed.InputAmount);
    const int64_t b = WholeGameNumber(typed.InputAmount2);
    int64_t first = std::min(a, b);
    int64_t last = std::max(a, b);
    if (first == 0)
        first = last;
    if (last == 0)
        last = first;
    GamesLogRun& run = game.Session.GamesLog;
    if (last > run.GamesLogGameCount || first < 1) {
        TellOutOfRange(game);
        return false;
    }
    bool removed = false;
    try {
        const GamesRemoved result =
            DeleteGamesFromFile(game.Paths.WriteGuard, game.State.GamesLog.GamesLogFilePath, first, last);
        run.GamesLogGameCount = result.GameCount;
        removed = result.Removed;
        // The file may hold fewer games than were last counted: nothing is then deleted.
        if (!removed)
            TellOutOfRange(game);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Form Games Menu Delete Games");
    }
    window.EmptyBandBoxes();
    window.UpdateGamesPlayed();
    return removed;
}

}  // namespace rv
