#include "logs/events_log_viewer.h"

#include <algorithm>
#include <system_error>

#include "common/file_names.h"
#include "common/last_error.h"
#include "common/message_box.h"
#include "game/game.h"
#include "logs/events_log_file.h"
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

}  // namespace

std::filesystem::path CurrentEventsLogPath(const Game& game) {
    const std::string& path = game.State.EventsLog.EventsLogFilePath;
    return path.empty() ? game.Paths.DataFolder / EventsLogFileName : std::filesystem::path(path);
}

std::filesystem::path EventsLogIndexPath(const Game& game) {
    return game.Paths.DataFolder / EventsLogIndexFileName;
}

bool WriteOutEventsLog(Game& game, std::string_view place) {
    try {
        FlushEventsLog(game);
    } catch (const TrappedError& error) {
        HoldEventsLogFailure(game, error);
    }
    return !ReportEventsLogFailure(game, place);
}

int64_t CountCurrentEventsLogLines(Game& game, WorkProgress* progress) {
    const std::filesystem::path log = CurrentEventsLogPath(game);
    if (!LogExists(log))
        return 0;
    const std::filesystem::path index = EventsLogIndexPath(game);
    if (!EventsLogIndexMatches(log, index))
        BuildEventsLogRef(log, index, progress);
    return CountEventsLogLines(index);
}

void ReadEventsLogScreen(Game& game, int32_t rows, EventsLogScreen& screen, WorkProgress* progress) {
    // A rebuild that fails or is cancelled leaves the screen empty.
    screen.Lines.clear();
    screen.LineCount = 0;
    screen.LineCount = CountCurrentEventsLogLines(game, progress);
    if (screen.LineCount == 0)
        return;
    const std::filesystem::path log = CurrentEventsLogPath(game);
    const std::filesystem::path index = EventsLogIndexPath(game);
    int32_t& top = game.State.EventsLog.EventsLogTopLine;
    top = ToTopLine(ClampEventsLogTopLine(top, screen.LineCount));
    screen.Lines = ReadEventsLogLines(log, index, top, std::max(rows, 1), progress);
    // A record that proved wrong was rebuilt while the lines were read; the count follows it.
    screen.LineCount = CountEventsLogLines(index);
}

void FindInEventsLog(Game& game, int64_t lineCount, std::string_view searchText,
                     EventsLogSearchDirection direction, WorkProgress* progress) {
    if (lineCount <= 0)
        return;
    int64_t found = 0;
    try {
        if (CountCurrentEventsLogLines(game, progress) > 0)
            found = FindEventsLogLine(CurrentEventsLogPath(game), EventsLogIndexPath(game),
                                      game.State.EventsLog.EventsLogTopLine, EventsLogSearchKey(searchText),
                                      direction, progress);
    } catch (const WorkCancelled&) {
        return;
    }
    if (found > 0) {
        game.State.EventsLog.EventsLogTopLine = ToTopLine(found);
        return;
    }
    ShowMessageBox(game,
                   {.Text = "Text not found.", .Title = "Search Results", .HelpId = 302, .Flags = MsgOk});
}

bool ReportEventsLogFailure(Game& game, std::string_view place) {
    const std::optional<TrappedError> failure = game.EventsLog.TakeHeldFailure();
    if (!failure)
        return false;
    RecordTrappedError(game.Session, *failure, place);
    GameState& state = game.State;
    state.EventsLog.RecordEventsOn = false;
    state.Roll.GameModified = true;
    // A run goes no further without its log; the roll that met the failure was finished.
    state.Roll.KeepRolling = false;
    const std::string text = std::string("The Events Log could not be written (") +
                             ErrorDescription(failure->Code()) +
                             "), so recording events has been switched off.\r\r" +
                             DoubleAmpersands(CurrentEventsLogPath(game).string());
    if (state.Roll.HyperDriveOn) {
        state.Roll.StopReason = state.Roll.StopReason.empty() ? text : state.Roll.StopReason + "\r\r" + text;
        return true;
    }
    ShowMessageBox(game, {.Text = text, .Title = "Events Log", .Flags = MsgOk | MsgStop});
    return true;
}

}  // namespace rv
