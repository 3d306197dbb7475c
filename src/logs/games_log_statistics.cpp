#include "logs/games_log_statistics.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "common/int128.h"
#include "common/money_text.h"
#include "game/game.h"
#include "game/last_error.h"
#include "logs/games_log_file.h"
#include "logs/games_log_text.h"

namespace rv {
namespace {

constexpr int32_t MeanColumnOfOneValue = 262;
constexpr int32_t DeviationMark = 8;
// The refinement table of the median has two more columns, for the games below and above its range.
constexpr int32_t BelowRangeColumn = HistogramColumns;
constexpr int32_t AboveRangeColumn = HistogramColumns + 1;
using RefinementTable = std::array<HistogramColumn, HistogramColumns + 2>;

// A quotient stored into a 32-bit integer: rounded to the nearest, halves to even.
int32_t RoundToInt32(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        throw TrappedError(ErrorCode::Overflow);
    return static_cast<int32_t>(rounded);
}

// The column of a value on a scale of 525 columns from `low` over `range`: 524 x (x - low), an exact
// amount, divided in double precision by the range.
int32_t ScaleColumn(Money x, Money low, Money range) {
    return RoundToInt32(Ratio((x - low) * int64_t{HistogramLastColumn}, range));
}

// Ten-thousandths over a positive count, rounded to whole ten-thousandths, halves to even, or halves away
// from zero. Worked in whole numbers: a double holds only 53 bits, so amounts of a few hundred billion
// would come out some ten-thousandths off, a mean or median below the lowest game.
enum class Halves { ToEven, AwayFromZero };

Money UnitsOver(Int128 units, int64_t count, Halves halves) {
    Int128 quotient = units / count;
    const Int128 rest = units % count;
    const Int128 twiceRest = 2 * (rest < 0 ? -rest : rest);
    const bool roundsOut =
        twiceRest > count || (twiceRest == count && (halves == Halves::AwayFromZero || quotient % 2 != 0));
    if (roundsOut)
        quotient += units < 0 ? -1 : 1;
    // The quotient lies between the amounts it was figured from, so it is an amount too.
    return Money::FromUnits(static_cast<int64_t>(quotient));
}

// An amount over a count, rounded to four decimals, halves to even.
Money Average(Money sum, int64_t count) {
    return UnitsOver(sum.Units(), count, Halves::ToEven);
}

// Halfway between two amounts, rounded to four decimals, halves to even.
Money Midway(Money a, Money b) {
    return UnitsOver(Int128{a.Units()} + b.Units(), 2, Halves::ToEven);
}

void AddToColumn(HistogramColumn& column, Money x) {
    if (column.Games == 0 || x < column.Low)
        column.Low = x;
    if (column.Games == 0 || x > column.High)
        column.High = x;
    ++column.Games;
}

// A value box's amount, read exactly: through a double, amounts of a trillion and more would come out
// a few ten-thousandths off, enough to leave a game at Low or High outside the band.
Money BoxAmount(const std::string& text) {
    return LeadingAmount(text);
}

// A standard-deviation box from its value box.
std::string DeviationsText(const std::string& valueText, const GamesStatistics& f) {
    if (f.StdDev.IsZero())
        return "0";
    return FormatDecimal(Ratio(BoxAmount(valueText) - f.Mean, f.StdDev), 0, 8, false);
}

// Fills the empty boxes and pulls the value boxes into Low..High, in the order the window shows them.
void CompleteBandBoxes(GamesBandBoxes& boxes, const GamesStatistics& f) {
    for (size_t i = 0; i < 2; ++i) {
        if (boxes.ValueCount[i].empty() && boxes.SDCount[i].empty())
            boxes.ValueCount[i] = PlainText(i == 0 ? f.Low : f.High);
    }
    for (size_t i = 0; i < 2; ++i) {
        if (boxes.ValueCount[i].empty())
            boxes.ValueCount[i] =
                PlainText(f.Mean + Money::FromDouble(f.StdDev.ToDouble() * LeadingNumber(boxes.SDCount[i])));
    }
    for (size_t i = 0; i < 2; ++i) {
        if (boxes.SDCount[i].empty())
            boxes.SDCount[i] = DeviationsText(boxes.ValueCount[i], f);
    }
    for (size_t i = 0; i < 2; ++i) {
        for (const Money bound : {f.Low, f.High}) {
            const Money value = BoxAmount(boxes.ValueCount[i]);
            if ((bound == f.Low && value < f.Low) || (bound == f.High && value > f.High)) {
                boxes.ValueCount[i] = PlainText(bound);
                boxes.SDCount[i] = DeviationsText(boxes.ValueCount[i], f);
            }
        }
    }
}

// The walk that finds the median among columns ordered by value: `before` games lie below the first
// column, the last of them being `previousHigh`. Ends with the median, or with the range of the column
// that holds it when that column holds different values.
struct MedianWalk {
    int64_t Included = 0;
    int64_t Before = 0;
    Money PreviousHigh;
    bool Open = true;
    Money RangeLow;
    Money RangeHigh;
    Money Median;
    bool Averaged = false;

    template <typename Columns>
    void Walk(const Columns& columns) {
        // The target rank p is (n + 1) / 2, so twice a rank is compared with n + 1.
        const int64_t twiceTarget = Included + 1;
        for (int32_t k = 0; k < HistogramColumns; ++k) {
            const HistogramColumn& column = columns[static_cast<size_t>(k)];
            if (column.Games == 0)
                continue;
            if (2 * (Before + column.Games) >= twiceTarget) {
                const int64_t first = Before + 1;
                if (2 * first > twiceTarget) {
                    // The two middle games lie in different columns.
                    Median = Midway(column.Low, PreviousHigh);
                    Averaged = true;
                    Open = false;
                } else if (column.Low == column.High) {
                    Median = column.Low;
                    Open = false;
                } else {
                    RangeLow = column.Low;
                    RangeHigh = column.High;
                }
                return;
            }
            Before += column.Games;
            PreviousHigh = column.High;
        }
        assert(false && "the included games lie in the columns walked");
        throw TrappedError(ErrorCode::SubscriptOutOfRange);
    }

    void Place(RefinementTable& table, Money x) const {
        int32_t column;
        if (x == RangeLow)
            column = 0;
        else if (x == RangeHigh)
            column = HistogramLastColumn;
        else if (x < RangeLow)
            column = BelowRangeColumn;
        else if (x > RangeHigh)
            column = AboveRangeColumn;
        else
            column = ScaleColumn(x, RangeLow, RangeHigh - RangeLow);
        AddToColumn(table[static_cast<size_t>(column)], x);
    }
};

int32_t ColumnOf(Money x, const GamesStatistics& f) {
    if (f.Low == f.High)
        return MeanColumnOfOneValue;
    if (x == f.Low)
        return 0;
    if (x == f.High)
        return HistogramLastColumn;
    return ScaleColumn(x, f.Low, f.Range);
}

void FindTallestBar(GamesStatistics& f, int32_t barWidth) {
    if (barWidth <= 0)
        barWidth = 5;
    for (int32_t start = 0; start < HistogramColumns; start += barWidth) {
        int64_t games = 0;
        Money low;
        Money high;
        for (int32_t k = start; k < std::min(start + barWidth, HistogramColumns); ++k) {
            const HistogramColumn& column = f.Histogram[static_cast<size_t>(k)];
            if (column.Games == 0)
                continue;
            if (games == 0 || column.Low < low)
                low = column.Low;
            if (games == 0 || column.High > high)
                high = column.High;
            games += column.Games;
        }
        if (games > f.TallestBar) {
            f.TallestBar = games;
            f.ModeLow = low;
            f.ModeHigh = high;
        }
    }
}

void SetMarks(GamesStatistics& f, const GamesBandBoxes& boxes) {
    std::array<float, 2> slider{0, static_cast<float>(HistogramLastColumn)};
    if (!f.Range.IsZero()) {
        for (size_t i = 0; i < 2; ++i)
            slider[i] = static_cast<float>(ScaleColumn(BoxAmount(boxes.ValueCount[i]), f.Low, f.Range));
    }
    f.HistogramSliderX = slider;
    const int32_t meanColumn = f.Low == f.High ? MeanColumnOfOneValue : ScaleColumn(f.Mean, f.Low, f.Range);
    f.HistogramMeanColumn = meanColumn;
    if (meanColumn >= 0 && meanColumn <= HistogramLastColumn)
        f.Histogram[static_cast<size_t>(meanColumn)].Mark = f.Mean > Money() ? 9 : f.Mean < Money() ? 12 : 1;
    if (f.StdDev <= Money())
        return;
    // A whole deviation is at least the range over twice the square root of the games, so these end
    // after a few hundred steps however the games spread.
    for (int64_t i = 1;; ++i) {
        const int32_t column = ScaleColumn(f.Mean + f.StdDev * i, f.Low, f.Range);
        if (column > HistogramLastColumn)
            break;
        if (column >= 0)
            f.Histogram[static_cast<size_t>(column)].Mark = DeviationMark;
    }
    for (int64_t i = 1;; ++i) {
        const int32_t column = ScaleColumn(f.Mean - f.StdDev * i, f.Low, f.Range);
        if (column < 0)
            break;
        if (column <= HistogramLastColumn)
            f.Histogram[static_cast<size_t>(column)].Mark = DeviationMark;
    }
}

}  // namespace

GameOutcome OutcomeOf(Money net, const GamesLogFilter& filter) {
    if (net < filter.BreakPointLow)
        return GameOutcome::Lost;
    if (net > filter.BreakPointHigh)
        return GameOutcome::Won;
    return GameOutcome::BrokeEven;
}

GamesStatistics FigureGamesStatistics(const std::filesystem::path& path,
                                      const GamesStatisticsRequest& request, GamesBandBoxes& boxes) {
    GamesStatistics f;
    GamesLogReader reader(path);
    f.GameCount = reader.GameCount();
    const int32_t v = request.ValueIndex;
    const GamesLogFilter& filter = request.Filter;
    // The included games' value, or nothing for a game left out.
    auto includedValue = [&](std::span<const uint8_t> record) -> std::optional<Money> {
        if (!filter.Include[static_cast<size_t>(OutcomeOf(GameValue(record, GameNetValue), filter))])
            return std::nullopt;
        return GameValue(record, v);
    };

    // First pass: outcomes, sums and extremes.
    int64_t n = 0;
    reader.ForEachGame([&](std::span<const uint8_t> record) {
        const Money net = GameValue(record, GameNetValue);
        const GameOutcome outcome = OutcomeOf(net, filter);
        ++f.OutcomeGames[static_cast<size_t>(outcome)];
        if (!filter.Include[static_cast<size_t>(outcome)])
            return;
        f.Handle += GameValue(record, GameHandleValue);
        f.Net += net;
        const Money x = GameValue(record, v);
        f.Sum += x;
        if (n == 0 || x > f.High)
            f.High = x;
        if (n == 0 || x < f.Low)
            f.Low = x;
        ++n;
    });
    f.IncludedGameCount = n;
    f.Range = f.High - f.Low;
    f.Mid = UnitsOver(Int128{f.Low.Units()} + f.High.Units(), 2, Halves::AwayFromZero);
    f.HalfRange = UnitsOver(f.Range.Units(), 2, Halves::ToEven);
    if (!f.Handle.IsZero())
        f.Advantage = Money::FromDouble(Ratio(f.Net, f.Handle));

    // Second pass: the spread around the mean, and the histogram.
    if (n > 0) {
        f.Mean = Average(f.Sum, n);
        double squares = 0;
        reader.ForEachGame([&](std::span<const uint8_t> record) {
            const std::optional<Money> x = includedValue(record);
            if (!x)
                return;
            const double deviation = (*x - f.Mean).ToDouble();
            squares += deviation * deviation;
            AddToColumn(f.Histogram[static_cast<size_t>(ColumnOf(*x, f))], *x);
        });
        f.Variance = squares / static_cast<double>(n);
        f.StdDev = Money::FromDouble(std::sqrt(f.Variance));
    }

    CompleteBandBoxes(boxes, f);

    if (n > 0) {
        MedianWalk median{.Included = n};
        median.Walk(f.Histogram);
        RefinementTable refinement{};

        // Third pass: the higher moments, the band, and the median's first refinement.
        const Money bandLower = BoxAmount(boxes.ValueCount[0]);
        const Money bandUpper = BoxAmount(boxes.ValueCount[1]);
        const bool spreadBand = bandUpper >= bandLower;
        const bool deviates = f.StdDev > Money();
        Money skewSum;
        Money kurtosisSum;
        reader.ForEachGame([&](std::span<const uint8_t> record) {
            const std::optional<Money> x = includedValue(record);
            if (!x)
                return;
            if (deviates) {
                const double z = Ratio(*x - f.Mean, f.StdDev);
                skewSum += Money::FromDouble(z * z * z);
                kurtosisSum += Money::FromDouble(z * z * z * z);
            }
            if (spreadBand ? (*x >= bandLower && *x <= bandUpper) : (*x >= bandLower || *x <= bandUpper))
                ++f.BandCount;
            if (median.Open)
                median.Place(refinement, *x);
        });
        if (deviates) {
            f.Skew = Money::FromDouble(skewSum.ToDouble() / static_cast<double>(n));
            f.Kurtosis = Money::FromDouble(kurtosisSum.ToDouble() / static_cast<double>(n) - 3);
        }

        // Each further level of the median narrows its range to one column of the level before.
        while (median.Open) {
            median.Walk(refinement);
            if (!median.Open)
                break;
            refinement = {};
            reader.ForEachGame([&](std::span<const uint8_t> record) {
                if (const std::optional<Money> x = includedValue(record))
                    median.Place(refinement, *x);
            });
        }
        f.Median = median.Median;
        f.MedianAveraged = median.Averaged;
    }

    FindTallestBar(f, request.BarWidth);
    if (n > 0)
        SetMarks(f, boxes);
    return f;
}

std::string GamesStatisticsErrorText(std::string_view viewCaption) {
    return "An error has occurred in calculating the statistics for " + std::string(viewCaption) +
           ". This may have been due to excessive variance or corruption in your data.  You should be "
           "able to view the actual data by selecting \"Display Data\"";
}

std::string NotAGamesLogText(const std::string& path) {
    return path +
           "\ris not a Games Log, or its first record has been damaged, so no games can be read "
           "from it.\r\rOpen another Games Log, or use New to start one.";
}

std::optional<GamesStatistics> UpdateGamesPlayed(Game& game, const GamesStatisticsRequest& request,
                                                 GamesBandBoxes& boxes) {
    GamesLogRun& run = game.Session.GamesLog;
    run.IncludedGameCount = 0;
    const std::filesystem::path path(game.State.GamesLog.GamesLogFilePath);
    try {
        // A file of another kind would be figured as games of nonsense; the player is told what it is.
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored) &&
            CheckGamesLogFile(path) == GamesLogHeaderCheck::NotAGamesLog) {
            game.Ports.Dialogs.ShowSystemMessage(NotAGamesLogText(path.string()), "Games Log Error",
                                                 SystemMessageIcon::Information);
            return std::nullopt;
        }
        GamesStatistics figures = FigureGamesStatistics(path, request, boxes);
        run.GamesLogGameCount = figures.GameCount;
        run.IncludedGameCount = figures.IncludedGameCount;
        return figures;
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "UpdateGamesPlayed");
        game.Ports.Dialogs.ShowSystemMessage(GamesStatisticsErrorText(GameResultCaption(request.ValueIndex)),
                                             "Games Log Error", SystemMessageIcon::Information);
        return std::nullopt;
    }
}

}  // namespace rv
