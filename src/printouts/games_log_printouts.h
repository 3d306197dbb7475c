#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "logs/games_log_statistics.h"

namespace rv {

class Game;

// What the Games Log printouts print, as the window shows it when the command is chosen: its captions
// and box texts, and the figures of its last statistics run.
struct GamesLogShown {
    const GamesStatistics* Figures = nullptr;
    std::array<float, 2> SliderX{0, static_cast<float>(HistogramLastColumn)};
    int32_t BarWidth = 5;
    int32_t ValueIndex = 0;
    GamesLogFilter Filter;
    std::string HighGames;                           // lblHighGames
    std::string ViewCaption;                         // lblRaw(10)
    std::array<std::string, 2> ValueCount;           // txtValueCount
    std::array<std::string, 2> SDCount;              // txtSDCount
    std::array<std::string, 17> Current;             // lblCurrent
    std::array<std::string, 15> StatisticsCaptions;  // Label8
    std::array<std::string, 4> Outcomes;             // Label1
    std::array<std::string, 4> Games;                // lblGames
    std::array<std::string, 4> GamesPct;             // lblGamesPct
};

// "&Histogram and Stats": after "Confirm ready to print?", one page with the histogram of the viewed
// value, its band, the band rows, the outcome table and the fifteen statistics.
void PrintGamesHistogram(Game& game, const GamesLogShown& shown);

// The Raw Data printout's question: how many games and pages to expect.
std::string RawDataQuestionText(int64_t games, int64_t pages);

// "&Raw Data": tells how many games and pages to expect and, unless the player answers No, prints every
// included game's number and viewed value in ruled columns, page after page. `showWait` (true, then
// false) puts up the wait pointer from the player's answer to the end of the document.
void PrintGamesRawData(Game& game, const GamesLogShown& shown,
                       const std::function<void(bool)>& showWait = {});

}  // namespace rv
