/*
 * Turns the numbers of a bankroll graph into the texts, colours and strokes it is shown with. The
 * number texts share one path: a caller fixes the decimals, PictureText picks the section by the
 * value's sign, and PictureDigits rounds, trims and groups the digits. Empty digits come back up
 * that path and become the zero text. The colours come from a constant table, and no state is kept
 * between calls.
 */
#include "logs/bankroll_graph_text.h"

#include <cmath>
#include <cstdio>

namespace rv {
namespace {

// The digits of a non-negative value with thousands separators and between `fewest` and `most`
// decimals; "#" digits leave out an integer part of 0, so 0.5 gives ".5". Empty for a value that
// rounds to 0 without decimals.
std::string PictureDigits(double value, int fewest, int most) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", most, value);
    std::string digits = text;
    std::string decimals;
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        decimals = digits.substr(point + 1);
        digits.resize(point);
    }
    // With 1 to 4 decimals, 2.5 is printed as 2.5000 and trimmed to 2.5, while 2 keeps one zero as
    // 2.0.
    while (static_cast<int>(decimals.size()) > fewest && decimals.back() == '0')
        decimals.pop_back();
    if (digits == "0")
        digits.clear();
    // Working from the right keeps the places still to come valid: 1234567 becomes 1234,567, then
    // 1,234,567.
    for (int k = static_cast<int>(digits.size()) - 3; k > 0; k -= 3)
        digits.insert(static_cast<size_t>(k), ",");
    return decimals.empty() ? digits : digits + "." + decimals;
}

// A three-section picture: the positive and negative sections with their decimals, and the zero text
// for a value that rounds to nothing.
std::string PictureText(double value, int fewest, int most, int negativeMost, const char* zero) {
    if (value == 0)
        return zero;
    if (value < 0) {
        // The negative section has its own limit: with `negativeMost` 0, -2.7 is written -3, and
        // -0.3 leaves no digits and gives the zero text without a sign.
        const std::string digits = PictureDigits(-value, std::min(fewest, negativeMost), negativeMost);
        return digits.empty() ? zero : "-" + digits;
    }
    const std::string digits = PictureDigits(value, fewest, most);
    return digits.empty() ? zero : digits;
}

// The place in the table is the number GraphColors looks up, so the order matters. Each caption
// marks a different letter with its "&".
constexpr std::array<GraphColorSet, GraphColorSchemeCount> Schemes = {{
    {"&Cyan", 0, 11, 9, 12, 0, 13},
    {"&Black", 10, 0, 3, 5, 12, 14},
    {"&White", 0, 15, 9, 12, 3, 5},
    {"&Red", 15, 4, 9, 0, 11, 14},
    {"&Green", 1, 10, 9, 5, 0, 12},
    {"&Yellow", 0, 14, 9, 12, 2, 12},
    {"Bl&ue", 15, 1, 3, 0, 12, 14},
    {"Gr&ay", 15, 8, 3, 0, 9, 12},
}};

}  // namespace

std::string WholeNumberText(double value) {
    return PictureText(value, 0, 0, 0, "0");
}

std::string UpToFourDecimalsText(double value) {
    return PictureText(value, 1, 4, 0, "0");
}

std::string UpToTwoDecimalsText(double value) {
    return PictureText(value, 0, 2, 2, "0");
}

std::string TwoDecimalsText(double value) {
    return PictureText(value, 2, 2, 2, "0.00");
}

const GraphColorSet& GraphColors(int32_t scheme) {
    if (scheme < 0 || scheme >= GraphColorSchemeCount)
        scheme = 0;
    return Schemes[static_cast<size_t>(scheme)];
}

int GraphGridColor(int back) {
    // A grid of 8 would vanish on a back of 8, so that back takes 7.
    return back == 8 ? 7 : 8;
}

BandStroke BandStrokeAt(int32_t style, int32_t point, int32_t y, int32_t a) {
    BandStroke stroke;
    stroke.X = point - 1;
    stroke.Above = y < a;
    // Style 0 starts and ends at `a`; the others run between `a` and `y`, the smaller first: `a`
    // 50 and `y` 30 give 30 to 50.
    const int32_t far = style == 0 ? a : y;
    if (style == 0)
        stroke.Drawn = a >= 0 && a <= GraphLastRow;
    else if (style == 1)
        stroke.Drawn = point % 2 == 0;
    else
        stroke.Drawn = true;
    stroke.From = std::min(a, far);
    stroke.To = std::max(a, far);
    return stroke;
}

std::string TotalRollsText(int32_t rolls) {
    return rolls > 0 ? WholeNumberText(rolls) : "0";
}

std::string SimHoursText(int32_t rolls, Money rollsPerHour) {
    if (rollsPerHour <= Money())
        return "0";
    const double hours = rolls / rollsPerHour.ToDouble();
    // Whole hours go apart because the four-decimal text keeps at least one decimal: 240 rolls at
    // 120 an hour give 2, not 2.0, while 50 rolls give .4167.
    if (hours == std::floor(hours))
        return WholeNumberText(hours);
    // Hours too few to show in four decimals would read as nothing.
    if (std::nearbyint(hours * 10000) == 0)
        return "< 0.0001";
    return UpToFourDecimalsText(hours);
}

std::string RollsPerHourText(Money rollsPerHour) {
    return rollsPerHour.IsWhole() ? WholeNumberText(rollsPerHour.ToDouble())
                                  : UpToFourDecimalsText(rollsPerHour.ToDouble());
}

std::string PanelAmountText(Money amount, bool wholeDollars) {
    return wholeDollars ? WholeNumberText(amount.ToDouble()) : TwoDecimalsText(amount.ToDouble());
}

std::array<std::string, 2> RefLineDeltaLines(const BankrollHistory& history,
                                             const BankrollGraphSession& session, Money investedBankroll) {
    std::array<std::string, 2> lines;
    lines[0] = "Rolls:  " + std::to_string(std::abs(session.RefLineX[0] - session.RefLineX[1])) +
               std::string(12, ' ');
    Money first;
    Money second;
    if (RefLineValue(history, session, 0, investedBankroll, first) &&
        RefLineValue(history, session, 1, investedBankroll, second)) {
        // The smaller is taken from the larger, so the order of the two lines does not matter and
        // no minus sign appears.
        const Money difference = first > second ? first - second : second - first;
        lines[1] = "Bankroll:  " + WholeNumberText(difference.ToDouble()) + std::string(22, ' ');
    } else {
        lines[1] = std::string(39, ' ');
    }
    return lines;
}

}  // namespace rv
