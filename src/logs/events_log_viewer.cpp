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
        return true;
    } catch (const TrappedError& error) {
        StopRecordingEvents(game, error, place);
        return false;
    }
}

int64_t CountCurrentEventsLogLines(Game& game) {
    const std::filesystem::path log = CurrentEventsLogPath(game);
    if (!LogExists(log))
        return 0;
    const std::filesystem::path index = EventsLogIndexPath(game);
    if (!EventsLogIndexMatches(log, index))
        BuildEventsLogRef(log, index);
    return CountEventsLogLines(index);
}

void ReadEventsLogScreen(Game& game, int32_t rows, EventsLogScreen& screen) {
    screen.Lines.clear();
    screen.LineCount = CountCurrentEventsLogLines(game);
    if (screen.LineCount == 0)
        return;
    const std::filesystem::path log = CurrentEventsLogPath(game);
    const std::filesystem::path index = EventsLogIndexPath(game);
    int32_t& top = game.State.EventsLog.EventsLogTopLine;
    top = ToTopLine(ClampEventsLogTopLine(top, screen.LineCount));
    screen.Lines = ReadEventsLogLines(log, index, top, std::max(rows, 1));
    // A record that proved wrong was rebuilt while the lines were read; the count follows it.
    screen.LineCount = CountEventsLogLines(index);
}

void FindInEventsLog(Game& game, int64_t lineCount, std::string_view searchText,
                     EventsLogSearchDirection direction) {
    if (lineCount <= 0)
        return;
    int64_t found = 0;
    if (CountCurrentEventsLogLines(game) > 0)
        found = FindEventsLogLine(CurrentEventsLogPath(game), EventsLogIndexPath(game),
                                  game.State.EventsLog.EventsLogTopLine, EventsLogSearchKey(searchText),
                                  direction);
    if (found > 0) {
        game.State.EventsLog.EventsLogTopLine = ToTopLine(found);
        return;
    }
    ShowMessageBox(game,
                   {.Text = "Text not found.", .Title = "Search Results", .HelpId = 302, .Flags = MsgOk});
}

void StopRecordingEvents(Game& game, const TrappedError& error, std::string_view place) {
    RecordTrappedError(game.Session, error, place);
    GameState& state = game.State;
    state.EventsLog.RecordEventsOn = false;
    state.Roll.GameModified = true;
    const std::string text =
        "The Events Log could not be written, so recording events has been switched off.\r\r" +
        DoubleAmpersands(CurrentEventsLogPath(game).string());
    if (state.Roll.HyperDriveOn) {
        if (state.Roll.StopReason.empty())
            state.Roll.StopReason = text;
        return;
    }
    ShowMessageBox(game, {.Text = text, .Title = "Events Log", .Flags = MsgOk | MsgStop});
}

}  // namespace rv
