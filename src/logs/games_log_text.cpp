/*
 * Turns the figures of a statistics run into label texts with palette colours, and a log's path
 * into window captions. Amounts are rounded and split with integer arithmetic on ten-thousandths,
 * while doubles go through snprintf; both then meet in one helper that trims decimals, groups
 * thousands and adds the sign. The signs and grouping are applied to magnitudes only, so digit
 * strings passed between the helpers never carry a minus. Nothing here keeps state between calls.
 */
#include "logs/games_log_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/ascii_case.h"
#include "common/file_names.h"

namespace rv {
namespace {

constexpr int32_t Black = 0;
constexpr int32_t BrightBlue = 9;
constexpr int32_t BrightRed = 12;
constexpr int32_t BrightMagenta = 13;

// A comma goes before a digit when the digits left, itself included, are a multiple of three:
// "1234567" has six left at i = 1 and three at i = 4, giving "1,234,567". The i > 0 test keeps
// "123" from starting with a comma.
std::string Grouped(std::string_view digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Joins the whole part and the decimals of a magnitude, dropping decimals down to the least shown.
std::string Compose(bool negative, std::string_view whole, std::string decimals, int minDecimals,
                    bool grouped) {
    // With a minimum of 1, "5000" becomes "5" and "0000" becomes "0", so a whole 12 shows as
    // "12.0". With a minimum of 0 the decimals can vanish, and the point with them.
    while (static_cast<int>(decimals.size()) > minDecimals && decimals.back() == '0')
        decimals.pop_back();
    std::string text = negative ? "-" : "";
    text += grouped ? Grouped(whole) : std::string(whole);
    if (!decimals.empty())
        text += "." + decimals;
    return text;
}

int32_t BySign(Money value) {
    return value < Money() ? BrightRed : value > Money() ? BrightBlue : Black;
}

int32_t AboveZero(bool above) {
    return above ? BrightBlue : Black;
}

// Lower-casing here is what lets the caption code compare names without regard to case.
std::string FileNamePart(std::string_view path) {
    std::string trimmed = TrimBlanks(path);
    return LowerAscii(FileNameFromPath(trimmed));
}

}  // namespace

// Rounds the integer units before splitting them. For 1234.5678 at two decimals, 12345678 is
// divided by 100, the rest 78 rounds 123456 up to 123457, and the parts are 1234 and "57".
std::string FormatDecimal(Money value, int minDecimals, int maxDecimals, bool grouped) {
    const int64_t units = value.Units();
    if (units == 0)
        return "0";
    // Negating as unsigned gives the right magnitude even for the lowest int64_t, whose signed
    // negation would overflow.
    uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    int decimals = 4;
    if (maxDecimals < decimals) {
        uint64_t divisor = 1;
        for (; decimals > maxDecimals; --decimals)
            divisor *= 10;
        const uint64_t rest = magnitude % divisor;
        magnitude /= divisor;
        if (rest * 2 >= divisor)
            ++magnitude;  // halves away from zero, as the pictures round
    }
    uint64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    // Adding the scale and cutting off the leading 1 keeps zeros at the front: 5 at two decimals
    // becomes 105, then "05".
    std::string fraction =
        decimals == 0 ? std::string() : std::to_string(magnitude % scale + scale).substr(1);
    // Only a maximum above four lengthens the fraction, since an amount has no further digits;
    // Compose trims the added zeros down to the minimum.
    fraction.resize(static_cast<size_t>(std::max(maxDecimals, decimals)), '0');
    return Compose(units < 0, std::to_string(magnitude / scale), fraction, minDecimals, grouped);
}

// Not-a-number shows as "0", like zero. The sign is taken from the value itself, because the text
// is printed from its absolute value.
std::string FormatDecimal(double value, int minDecimals, int maxDecimals, bool grouped) {
    if (value == 0 || std::isnan(value))
        return "0";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, std::fabs(value));
    const std::string_view text(buffer);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // At zero decimals snprintf writes no point: the whole part is then the entire text and the
    // decimals are empty.
    const std::string decimals(point == std::string_view::npos ? std::string_view() : text.substr(point + 1));
    return Compose(value < 0, whole, decimals, minDecimals, grouped);
}

std::string FormatCount(int64_t value) {
    if (value == 0)
        return "0";
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-" : "") + Grouped(std::to_string(magnitude));
}

GamesStatisticsTexts GamesStatisticsLabels(const GamesStatistics& f) {
    GamesStatisticsTexts texts;
    for (size_t i = 0; i < 3; ++i)
        texts.Games[i] = {FormatCount(f.OutcomeGames[i]), AboveZero(f.OutcomeGames[i] > 0)};
    texts.Games[3] = {FormatCount(f.GameCount), AboveZero(f.GameCount > 0)};
    // Without any game the shares would divide by zero, so all four show a black "0".
    if (f.GameCount == 0) {
        texts.GamesPct.fill({"0", Black});
    } else {
        for (size_t i = 0; i < 3; ++i) {
            const double percent =
                100.0 * static_cast<double>(f.OutcomeGames[i]) / static_cast<double>(f.GameCount);
            // Each share is rounded on its own while the total is a fixed "100": one game of each
            // outcome shows 33.33 three times.
            texts.GamesPct[i] = {FormatDecimal(percent, 1, 2, false), AboveZero(f.OutcomeGames[i] > 0)};
        }
        texts.GamesPct[3] = {"100", BrightBlue};
    }

    auto& c = texts.Current;
    c[0] = {FormatDecimal(f.Sum, 1, 4, true), BySign(f.Sum)};
    c[1] = {FormatDecimal(f.Mean, 1, 2, true), BySign(f.Mean)};
    c[2] = {FormatDecimal(f.Median, 1, 4, true), BySign(f.Median)};
    std::string mode = FormatDecimal(f.ModeLow, 1, 4, true);
    if (f.ModeHigh != f.ModeLow)
        mode += " to " + FormatDecimal(f.ModeHigh, 1, 4, true);
    // Both ends of the mode must lie on the same side of zero for blue or red. A span such as -5
    // to 5 or 0 to 5 is magenta, and only zero at both ends stays black.
    int32_t modeColor = Black;
    if (f.ModeLow > Money() && f.ModeHigh > Money())
        modeColor = BrightBlue;
    else if (f.ModeLow < Money() && f.ModeHigh < Money())
        modeColor = BrightRed;
    else if (!f.ModeLow.IsZero() || !f.ModeHigh.IsZero())
        modeColor = BrightMagenta;
    c[3] = {mode, modeColor};
    c[4] = {FormatDecimal(f.High, 1, 4, true), BySign(f.High)};
    // Red is decided from Low + HalfRange, not from Mid. The two are rounded by different rules,
    // so exchanging one for the other can change the colour close to zero.
    int32_t midColor = Black;
    if (f.Mid > Money())
        midColor = BrightBlue;
    else if (f.Low + f.HalfRange < Money())
        midColor = BrightRed;
    c[5] = {FormatDecimal(f.Mid, 1, 4, true), midColor};
    c[6] = {FormatDecimal(f.Low, 1, 4, true), BySign(f.Low)};
    c[7] = {FormatDecimal(f.Range, 1, 4, true), AboveZero(f.Range > Money())};
    c[8] = {FormatDecimal(f.Variance, 1, 2, true), AboveZero(f.Variance > 0)};
    c[9] = {FormatDecimal(f.StdDev, 1, 2, true), AboveZero(f.StdDev > Money())};
    c[10] = {FormatDecimal(f.Skew, 1, 2, true), BySign(f.Skew)};
    c[11] = {FormatDecimal(f.Kurtosis, 1, 2, true), BySign(f.Kurtosis)};
    c[12] = {FormatDecimal(f.Net, 1, 2, true), BySign(f.Net)};
    c[13] = {FormatDecimal(f.Handle, 1, 2, true), BySign(f.Handle)};
    // The advantage is a fraction, so 0.0125 shows as "1.25 %".
    c[14] = {f.Advantage.IsZero() ? "0 %" : FormatDecimal(f.Advantage.ToDouble() * 100, 1, 2, true) + " %",
             BySign(f.Advantage)};
    c[15] = {FormatCount(f.BandCount) + (f.BandCount == 1 ? " game" : " games"), std::nullopt};
    // The band's share is of the included games, not of all games in the file; with none included
    // the division is skipped.
    if (f.IncludedGameCount == 0) {
        c[16] = {"0%", std::nullopt};
    } else {
        const double share =
            100.0 * static_cast<double>(f.BandCount) / static_cast<double>(f.IncludedGameCount);
        c[16] = {FormatDecimal(share, 1, 2, true) + "%", std::nullopt};
    }
    // Unlike the other counts, this one has no thousands separators.
    texts.HighGames = std::to_string(f.TallestBar);
    if (f.MedianAveraged)
        texts.MedianCaption = *f.MedianAveraged ? "   Median *" : "Median";
    return texts;
}

std::string GamesLogWindowCaption(std::string_view path) {
    // The whole name, not its end: "mydefault.glg" is a log of its own.
    const std::string name = FileNamePart(path);
    return name == "default.glg" ? "Games Log" : "Games Log (" + name + ")";
}

std::string GamesLogCopyCaption(std::string_view path) {
    return "Games Log (" + FileNamePart(path) + ")";
}

}  // namespace rv
