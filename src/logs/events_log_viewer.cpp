#include "logs/events_log_viewer.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "common/file_names.h"
#include "common/money_text.h"
#include "game/events_log_file.h"
#include "game/events_log_tail.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "logs/events_log_view.h"

namespace rv {
namespace {

int32_t ToTopLine(int64_t line) {
    return static_cast<int32_t>(std::clamp<int64_t>(line, 1, INT32_MAX));
}

bool LogExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Which file a path names: a file deleted and made anew, or renamed, is another file. While a search
// holds the log open, a new file cannot take its inode.
struct LogIdentity {
    std::filesystem::path Path;
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    bool operator==(const LogIdentity&) const = default;
};

LogIdentity IdentityOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {.Path = path};
    return {.Path = path, .Exists = true, .Device = info.st_dev, .Inode = info.st_ino};
}

void ShowTextNotFound(Game& game) {
    ShowMessageBox(
        game,
        {.Text = "Text not found.", .Title = "Search Results", .HelpId = EventsLogHelpId, .Flags = MsgOk});
}

}  // namespace

std::filesystem::path CurrentEventsLogPath(const EventsLogState& log, const GamePaths& paths) {
    const std::string& path = log.EventsLogFilePath;
    return path.empty() ? paths.DataFolder / EventsLogFileName : std::filesystem::path(path);
}

std::filesystem::path EventsLogIndexPath(const GamePaths& paths) {
    return paths.DataFolder / EventsLogIndexFileName;
}

bool WriteOutEventsLog(Game& game, std::string_view place) {
    try {
        FlushEventsLog(game);
    } catch (const TrappedError& error) {
        HoldEventsLogFailure(game, error);
    }
    return !ReportEventsLogFailure(game, place);
}

int64_t CountCurrentEventsLogLines(const EventsLogState& log, const GamePaths& paths,
                                   WorkProgress* progress) {
    const std::filesystem::path current = CurrentEventsLogPath(log, paths);
    if (!LogExists(current))
        return 0;
    const std::filesystem::path index = EventsLogIndexPath(paths);
    if (!EventsLogIndexMatches(current, index))
        BuildEventsLogRef(paths.WriteGuard, current, index, progress);
    return CountEventsLogLines(index);
}

void ReadEventsLogScreen(EventsLogState& log, const GamePaths& paths, int32_t rows, EventsLogScreen& screen,
                         WorkProgress* progress) {
    // A rebuild that fails or is cancelled leaves the screen empty.
    screen.Lines.clear();
    screen.LineCount = 0;
    screen.LineCount = CountCurrentEventsLogLines(log, paths, progress);
    if (screen.LineCount == 0)
        return;
    const std::filesystem::path current = CurrentEventsLogPath(log, paths);
    const std::filesystem::path index = EventsLogIndexPath(paths);
    int32_t& top = log.EventsLogTopLine;
    top = ToTopLine(ClampEventsLogTopLine(top, screen.LineCount));
    screen.Lines = ReadEventsLogLines(paths.WriteGuard, current, index, top, std::max(rows, 1), progress);
    // A record that proved wrong was rebuilt while the lines were read; the count follows it.
    screen.LineCount = CountEventsLogLines(index);
}

void FindInEventsLog(Game& game, int64_t lineCount, std::string_view searchText,
                     EventsLogSearchDirection direction, WorkProgress* progress,
                     WorkProgress* indexProgress) {
    if (lineCount <= 0)
        return;
    if (indexProgress == nullptr)
        indexProgress = progress;
    int64_t found = 0;
    try {
        if (CountCurrentEventsLogLines(game.State.EventsLog, game.Paths, indexProgress) == 0)
            return ShowTextNotFound(game);
        const LogIdentity searched = IdentityOf(CurrentEventsLogPath(game.State.EventsLog, game.Paths));
        const std::string key = EventsLogSearchKey(searchText);
        const auto search = [&] {
            return SearchEventsLogLine(searched.Path, EventsLogIndexPath(game.Paths),
                                       game.State.EventsLog.EventsLogTopLine, key, direction, progress);
        };
        std::optional<int64_t> line = search();
        if (!line && searched == IdentityOf(CurrentEventsLogPath(game.State.EventsLog, game.Paths))) {
            // The index proved not to describe the log. Lines that rolls added meanwhile are written out
            // first, so that the rebuilt index and the writer's next records agree.
            WriteOutEventsLog(game, "frmEventsLog Find");
            BuildEventsLogRef(game.Paths.WriteGuard, searched.Path, EventsLogIndexPath(game.Paths),
                              indexProgress);
            line = search();
        }
        // A log deleted, replaced or renamed meanwhile is not the one searched: its line numbers mean
        // nothing now.
        if (!(searched == IdentityOf(CurrentEventsLogPath(game.State.EventsLog, game.Paths))))
            return;
        found = line.value_or(0);
    } catch (const WorkCancelled&) {
        return;
    }
    if (found > 0) {
        game.State.EventsLog.EventsLogTopLine = ToTopLine(found);
        return;
    }
    ShowTextNotFound(game);
}

bool ReportEventsLogFailure(Game& game, std::string_view place) {
    const std::optional<FolderRefusal> refusal = Files(game).EventsLog.HeldRefusal();
    const std::optional<TrappedError> failure = Files(game).EventsLog.TakeHeldFailure();
    if (!failure)
        return false;
    RecordTrappedError(game.Session.Errors, *failure, place);
    GameState& state = game.State;
    state.EventsLog.RecordEventsOn = false;
    state.Roll.GameModified = true;
    // A run goes no further without its log; the roll that met the failure was finished.
    state.Roll.KeepRolling = false;
    // The log's writer holds lines back, so its failure is met some rolls after the lines it lost: the
    // player is told where the log now ends.
    const std::filesystem::path logPath = CurrentEventsLogPath(game.State.EventsLog, game.Paths);
    const std::optional<int64_t> lastRoll = LastRollInEventsLog(logPath);
    // The roll number is the log's own, as read: a damaged log may hold one no count of the game reaches.
    const std::string whereItEnds = lastRoll ? " The log ends at roll #" + FormatCountWithCommas(*lastRoll) +
                                                   ": the rolls after it are not in the log."
                                             : "";
    const std::string text =
        std::string("The Events Log could not be written (") +
        // A refused write names its real cause (another copy has the log), not the bare error.
        (refusal ? BriefRefusalCause(*refusal) : ErrorDescription(failure->Code())) +
        "), so recording events has been switched off." + whereItEnds + "\r\r" + logPath.string();
    if (state.Roll.HyperDriveOn) {
        state.Roll.StopReason = state.Roll.StopReason.empty() ? text : state.Roll.StopReason + "\r\r" + text;
        return true;
    }
    ShowMessageBox(game, {.Text = text, .Title = "Events Log", .Flags = MsgOk | MsgStop});
    return true;
}

}  // namespace rv
