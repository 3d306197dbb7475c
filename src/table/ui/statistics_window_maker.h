#pragma once

#include <QWidget>

#include "stats/ui/statistics_windows.h"
#include "vocab/window_places.h"

namespace rv {

class Game;
class StatisticsRefresh;

// The table window's maker of the windows that follow the game (`StatisticsWindows::Maker`): each
// window child of the table and refreshed by its refresh; nullptr for a window the program does not have.
QWidget* MakeStatisticsWindow(SavedWindow window, Game& game, StatisticsRefresh& refresh,
                              StatisticsWindows& windows, QWidget& table);

}  // namespace rv
