#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/money.h"

namespace rv {

class Game;

// Which logged games count: a game's outcome comes from its net and the two break-points, and a game
// is included while the box of its outcome is ticked.
enum class GameOutcome : int32_t { Won = 0, BrokeEven = 1, Lost = 2 };

struct GamesLogFilter {
    Money BreakPointLow;
    Money BreakPointHigh;
    std::array<bool, 3> Include{true, true, true};  // by GameOutcome
};

GameOutcome OutcomeOf(Money net, const GamesLogFilter& filter);

// The band the player sets with the window's four boxes: the lower and upper value, and the same two
// points in standard deviations from the mean. A run fills the empty boxes and pulls the value boxes
// into Low..High.
struct GamesBandBoxes {
    std::array<std::string, 2> ValueCount;
    std::array<std::string, 2> SDCount;

    bool operator==(const GamesBandBoxes&) const = default;
};

inline constexpr int32_t HistogramColumns = 525;
inline constexpr int32_t HistogramLastColumn = HistogramColumns - 1;

// One column of the histogram of the viewed value over Low..High: its included games, their lowest and
// highest value (meaningful when it has games), and the palette colour of a mark line drawn there (0
// none, 8 a whole number of standard deviations from the mean, 9, 12 or 1 the mean's column for a
// positive, negative or zero mean).
struct HistogramColumn {
    int64_t Games = 0;
    Money Low;
    Money High;
    int32_t Mark = 0;

    bool operator==(const HistogramColumn&) const = default;
};

using GamesHistogram = std::array<HistogramColumn, HistogramColumns>;

// The figures of one statistics run over the viewed value x of the included games.
struct GamesStatistics {
    // Every game in the file by outcome, included or not.
    int64_t GameCount = 0;
    std::array<int64_t, 3> OutcomeGames{};  // by GameOutcome
    int64_t IncludedGameCount = 0;

    Money Sum;
    Money Mean;
    Money Median;
    // The median is the average of two different middle values ("   Median *"); unset while no game
    // is included, when the caption stays as it was.
    std::optional<bool> MedianAveraged;
    Money ModeLow;
    Money ModeHigh;
    Money High;
    Money Low;
    Money Range;
    // (Low + High) / 2 to four decimals, halves away from zero as its label shows it; its sign is the
    // exact midpoint's.
    Money Mid;
    // Range / 2 to four decimals, halves to even.
    Money HalfRange;
    double Variance = 0;
    Money StdDev;
    Money Skew;
    Money Kurtosis;  // excess kurtosis
    // Over the included games, whatever the viewed value.
    Money Net;
    Money Handle;
    Money Advantage;  // a fraction, shown as a percentage

    // Included games within the band, and the game count of the tallest bar at the bar width.
    int64_t BandCount = 0;
    int64_t TallestBar = 0;

    GamesHistogram Histogram{};
    // Set only when games are included.
    std::optional<int32_t> HistogramMeanColumn;
    std::optional<std::array<float, 2>> HistogramSliderX;
};

struct GamesStatisticsRequest {
    int32_t ValueIndex = 0;  // 0..31, the figure of the game record viewed
    GamesLogFilter Filter;
    int32_t BarWidth = 5;  // histogram columns per bar: 1, 5, 25 or 105
};

// Figures the statistics of the Games Log at `path` for the request, reading the file a few times in
// order and never holding its games: three passes when games are included (one when none is), and one
// more for each further level of the exact median. `boxes` are completed on the way (step by step as
// the window shows them) and stay so when a later step fails. Throws TrappedError when a figure goes
// beyond the range of an amount, the value index is outside 0..31 when a game is included, or the file
// cannot be read or its count does not fit its length.
GamesStatistics FigureGamesStatistics(const std::filesystem::path& path,
                                      const GamesStatisticsRequest& request, GamesBandBoxes& boxes);

// The statistics run as the Games Log window starts it, on the current Games Log: the counts are kept
// for the run; a failure is recorded as the last error and told in the system's own message box titled
// "Games Log Error" (naming the viewed figure), and gives no figures.
std::optional<GamesStatistics> UpdateGamesPlayed(Game& game, const GamesStatisticsRequest& request,
                                                 GamesBandBoxes& boxes);

// The message of a failed statistics run, for the viewed figure's caption.
std::string GamesStatisticsErrorText(std::string_view viewCaption);
// What the Games Log window says of a current log that is a file of another kind.
std::string NotAGamesLogText(const std::string& path);

}  // namespace rv
