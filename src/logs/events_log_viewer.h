#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "logs/events_log_search.h"

namespace rv {

struct EventsLogState;
class Game;
struct GamePaths;

// What the Events Log window reads of the current log. It reads only the lines it shows, straight
// through the index, so a log of any length opens and scrolls at once.

// The current log: the game's, or the data folder's "Events Log.txt" when none is set.
std::filesystem::path CurrentEventsLogPath(const EventsLogState& log, const GamePaths& paths);
// The index, which always lives in the data folder.
std::filesystem::path EventsLogIndexPath(const GamePaths& paths);

// One screenful of the current log.
struct EventsLogScreen {
    // The log's lines; 0 when the log is missing or empty.
    int64_t LineCount = 0;
    // The lines shown, from the top line on.
    std::vector<std::string> Lines;
};

// Writes out what the writer holds before the log is read or moved. A log that cannot be written, now or
// by a line since the last report, stops recording and is told (below); false then.
bool WriteOutEventsLog(Game& game, std::string_view place);

// The current log's lines, as its index counts them; an index that does not describe the log is
// rebuilt first, reporting to `progress`. 0 when the log is missing. Throws TrappedError when the log
// cannot be read, WorkCancelled when the player cancels the rebuild.
int64_t CountCurrentEventsLogLines(const EventsLogState& log, const GamePaths& paths,
                                   WorkProgress* progress = nullptr);

// Rebuilds an index that does not describe the log, keeps the top line within the log and reads up to
// `rows` lines from it. Callers write out the writer first. Throws TrappedError when the log cannot
// be read, WorkCancelled when the player cancels a rebuild.
void ReadEventsLogScreen(EventsLogState& log, const GamePaths& paths, int32_t rows, EventsLogScreen& screen,
                         WorkProgress* progress = nullptr);

// Searches the current log for the text from the top line on; a line found becomes the top line,
// and "Text not found." tells the player when none is. A search the player cancels ends without a
// word and leaves the top line. Nothing happens while the view counts no lines. Callers write out the
// writer first. Throws TrappedError when the log cannot be read.
// The search reads only the lines the log held when it began, so `progress` may let the game go on
// meanwhile: rolls append lines behind them. When the log is deleted, replaced or becomes another file
// meanwhile (a new game that clears it, another game opened), the search ends without a word, as a
// cancelled one does. An index rebuilt before or during the search reports to `indexProgress` (to
// `progress` when there is none), which must not let the game write to the log meanwhile.
void FindInEventsLog(Game& game, int64_t lineCount, std::string_view searchText,
                     EventsLogSearchDirection direction, WorkProgress* progress = nullptr,
                     WorkProgress* indexProgress = nullptr);

// Tells the player of a failure of the log held since a line could not be written: recording stays
// off, so that play goes on without the log; the failure is recorded as the last error at `place`; a
// run of rolls ends, in Hyper-Drive with the failure as its stop reason, otherwise a message box tells
// it. False when no failure was held.
bool ReportEventsLogFailure(Game& game, std::string_view place);

}  // namespace rv
