#pragma once

#include <span>

#include "vocab/window_places.h"

class QMenu;
class QWidget;

namespace rv {

class StatisticsWindows;

// One item of a Statistics menu: its control name, its caption, the window it shows, and whether a
// separator follows it.
struct StatisticsMenuEntry {
    const char* Name;
    const char* Caption;
    SavedWindow Window;
    bool SeparatorAfter;
};

// Fills the Statistics menu of a modal Auto-Bet window. Each item shows its window modally above `over`,
// closing it first where it is open beside the table, and makes `over` active again once the player
// has closed it. The Bankroll window comes up with its Hyper-Drive button disabled: a modal window
// is no place to start Hyper-Drive from.
void FillStatisticsMenu(QMenu& menu, std::span<const StatisticsMenuEntry> entries, StatisticsWindows& windows,
                        QWidget& over);

}  // namespace rv
