#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

struct BankrollHistory;
struct EventsLogState;
struct GamesLogState;
struct RollState;

// What the Events Log and bankroll graph windows change of the game: their view options, which the
// game file keeps.

// The Events Log's font and the first line it shows (a line beyond the largest number kept is kept
// as the largest).
void SetEventsLogItalic(EventsLogState& log, bool on);
void SetEventsLogBold(EventsLogState& log, bool on);
void SetEventsLogFontSize(EventsLogState& log, int32_t size);
void SetEventsLogTopLine(EventsLogState& log, int64_t line);

// The Games Log window's choices as it closes: the included columns and data view (GamesLogOptions'
// bits), and the view of its list.
void SetGamesLogView(GamesLogState& options, int32_t gamesLogOptions, int32_t view);

// The bankroll graph's options. A colour scheme outside the list becomes the first.
void SetGraphAutoPrint(BankrollHistory& history, bool on);
void SetGraphAdjustType(BankrollHistory& history, int32_t adjustType);
void SetGraphStyle(BankrollHistory& history, int32_t style);
void SetGraphColorScheme(BankrollHistory& history, int32_t scheme);
void SetGraphGridLines(BankrollHistory& history, bool on);
void SetGraphRefLines(BankrollHistory& history, bool on);
// The moving average shown or not; without it the graph's high and low follow the bankroll alone.
void SetGraphAverage(BankrollHistory& history, bool on, Money bankroll);
// The rolls of the moving average, 0 (all rolls) to the graph's width, the typed figure rounded.
void SetGraphAverageRolls(BankrollHistory& history, double typed);
// The graph's top moved up or down by one grid step of its scale.
void MoveGraphUp(BankrollHistory& history);
void MoveGraphDown(BankrollHistory& history);

// The Hyper-Drive throttle of the bankroll window's speed bar: 0 fastest to 10 slowest.
void SetHyperDriveThrottle(RollState& roll, int32_t throttle);

}  // namespace rv
