#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/money.h"
#include "logs/games_log_statistics.h"

namespace rv {

// Numbers as the Games Log shows them, with three-section pictures (positive;negative;zero) of the
// kind "#,##0.0###;-#,##0.0###;0": at least `minDecimals` and at most `maxDecimals` decimals (rounded
// half away from zero), a leading 0 before the point, thousands grouped when asked, and "0" for zero.
// A point with no decimals after it is left out.
std::string FormatDecimal(Money value, int minDecimals, int maxDecimals, bool grouped);
std::string FormatDecimal(double value, int minDecimals, int maxDecimals, bool grouped);

// "#,#;-#,#;0": whole numbers with thousands grouped.
std::string FormatCount(int64_t value);

// A label's text and its palette colour; no colour leaves the label's colour as it is.
struct GamesLogLabel {
    std::string Text;
    std::optional<int32_t> Color;

    bool operator==(const GamesLogLabel&) const = default;
};

// Everything the Games Log window shows of a statistics run, as texts.
struct GamesStatisticsTexts {
    std::array<GamesLogLabel, 4> Games;        // lblGames: Won, Broke-even, Lost, Total
    std::array<GamesLogLabel, 4> GamesPct;     // lblGamesPct
    std::array<GamesLogLabel, 17> Current;     // lblCurrent: Sum .. Advantage, band count, band share
    std::string HighGames;                     // lblHighGames: the tallest bar's game count
    std::optional<std::string> MedianCaption;  // Label8(2), when it changes
};

GamesStatisticsTexts GamesStatisticsLabels(const GamesStatistics& figures);

// The window's caption for a Games Log shown or opened (Save As has its own below): "Games Log" for a file
// named "default.glg" (in any case), else "Games Log (" and the file's name in lower case ")".
std::string GamesLogWindowCaption(std::string_view path);
// The caption after Save As: always "Games Log (" and the copy's name in lower case ")", also for a
// copy named "default.glg", which is then a log of the player's own beside the program's.
std::string GamesLogCopyCaption(std::string_view path);

}  // namespace rv
