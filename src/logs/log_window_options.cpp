/*
 * Writes the log and graph windows' choices into the game's state structures. Most values are
 * stored exactly as given; only the top line, the colour scheme and the average's rolls are
 * bounded here.
 */
#include "logs/log_window_options.h"

#include <algorithm>
#include <cmath>

#include "game/bankroll_graph_scale.h"
#include "logs/bankroll_graph_text.h"
#include "vocab/bankroll_history.h"
#include "vocab/events_log_state.h"
#include "vocab/games_log_state.h"
#include "vocab/roll_state.h"

namespace rv {

void SetEventsLogItalic(EventsLogState& log, bool on) {
    log.EventsLogItalicOn = on;
}

void SetEventsLogBold(EventsLogState& log, bool on) {
    log.EventsLogBoldOn = on;
}

void SetEventsLogFontSize(EventsLogState& log, int32_t size) {
    log.EventsLogFontSize = size;
}

void SetEventsLogTopLine(EventsLogState& log, int64_t line) {
    // The comparison is made in 64 bits, before the cast could cut a large line number.
    log.EventsLogTopLine = static_cast<int32_t>(std::min<int64_t>(line, INT32_MAX));
}

void SetGamesLogView(GamesLogState& options, int32_t gamesLogOptions, int32_t view) {
    options.GamesLogOptions = gamesLogOptions;
    options.GamesLogView = view;
}

void SetGraphAutoPrint(BankrollHistory& history, bool on) {
    history.GraphAutoPrintOn = on;
}

void SetGraphAdjustType(BankrollHistory& history, int32_t adjustType) {
    history.GraphAdjustType = adjustType;
}

void SetGraphStyle(BankrollHistory& history, int32_t style) {
    history.GraphStyle = style;
}

void SetGraphColorScheme(BankrollHistory& history, int32_t scheme) {
    history.GraphColorScheme = scheme >= 0 && scheme < GraphColorSchemeCount ? scheme : 0;
}

void SetGraphGridLines(BankrollHistory& history, bool on) {
    history.GraphGridLinesOn = on;
}

void SetGraphRefLines(BankrollHistory& history, bool on) {
    history.GraphRefLinesOn = on;
}

void SetGraphAverage(BankrollHistory& history, bool on, Money bankroll) {
    history.GraphAverageOn = on;
    // Switching the average off recomputes the high and low at once; switching it on leaves them
    // as they are here.
    if (!on)
        ComputeBankrollHighLow(history, bankroll);
}

void SetGraphAverageRolls(BankrollHistory& history, double typed) {
    // Clamping comes before rounding, so the cast always gets a figure within the graph's points.
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    const double rolls = std::clamp(typed, 0.0, static_cast<double>(GraphPoints));
    history.GraphAverageRolls = static_cast<int32_t>(std::nearbyint(rolls));
}

void MoveGraphUp(BankrollHistory& history) {
    // The step follows the scale, so a move covers the same share of the graph at each scale.
    history.GraphTop += history.GraphScale * int64_t{GraphGridStep};
}

void MoveGraphDown(BankrollHistory& history) {
    history.GraphTop -= history.GraphScale * int64_t{GraphGridStep};
}

void SetHyperDriveThrottle(RollState& roll, int32_t throttle) {
    roll.HyperDriveThrottle = throttle;
}

}  // namespace rv
