/*
 * Prepares what an advantage row shows: scaled numbers, the bet's label and the time a decision
 * takes. AdvantageRow turns fractions into percent, derives the rates from the rolls per decision
 * and has DecisionTimeText write the time. AdvantageBetLabel stands apart and works only from the
 * bet number and its name. Nothing is kept between calls.
 */
#include "payoffs/advantage_table.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "common/trim_blanks.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// 60 minutes of 60 seconds of 100 hundredths.
constexpr double HundredthsPerHour = 360000.0;

// `count` characters of the name from position `start` (0-based), as far as the name reaches.
std::string_view Piece(std::string_view name, size_t start, size_t count) {
    // substr throws when start lies beyond the end, so a short name gives an empty piece instead.
    return start >= name.size() ? std::string_view() : name.substr(start, count);
}

std::string_view LastTwo(std::string_view name) {
    return name.size() <= 2 ? name : name.substr(name.size() - 2);
}

}  // namespace

AdvantageRowValues AdvantageRow(const AdvantageFigures& figures, Money rollsPerHour) {
    const double hourly = rollsPerHour.ToDouble();
    const double rolls = figures.RollsPerDecision;
    AdvantageRowValues row;
    row.EvPerRollPercent = figures.EvPerRoll * 100;
    row.StDevPerRollPercent = figures.StDevPerRoll * 100;
    row.EvPerDecisionPercent = figures.EvPerDecision * 100;
    row.StDevPerDecisionPercent = figures.StDevPerDecision * 100;
    row.EvPerHourPercent = hourly * figures.EvPerRoll * 100;
    row.RollsPerDecision = rolls;
    // With 4 rolls per decision at 120 rolls an hour this gives 0.25 decisions a roll, 30 an hour
    // and 0.5 a minute.
    if (rolls != 0) {
        row.DecisionsPerRoll = 1 / rolls;
        row.DecisionsPerHour = hourly / rolls;
        row.DecisionsPerMinute = hourly / 60 / rolls;
    }
    row.TimePerDecision = DecisionTimeText(rolls, rollsPerHour);
    return row;
}

std::string AdvantageBetLabel(int32_t bet, std::string_view betName) {
    assert(IsBet(bet));
    switch (bet) {
        case bet::PassLine:
            return "Passline/Come";
        case bet::PassLineOdds:
            return "Passline/Come Odds";
        case bet::Come:
            return "Passline/Come (c.o.)";
        case bet::DontPass:
            return "Don't Pass/Come";
        case bet::DontPassOdds:
            return "Don't Pass/Come Odds";
        case bet::DontCome:
            return "Don't Pass/Come (c.o.)";
        default:
            break;
    }
    // The point is read from the bet's name: "Don't Come 4", "Don't Come 4 Odds", "Come 4 Odds".
    if (IsDontComePoint(bet))
        return "DP/DC " + std::string(TrimmedView(LastTwo(betName)));
    // "Don't Come " is 11 characters long, so the two after it are "4 " or "10"; trimming drops
    // the blank.
    if (IsDontComeOdds(bet))
        return "DP/DC " + std::string(TrimmedView(Piece(betName, 11, 2))) + " Odds";
    if (IsComePoint(bet))
        return "Pass/Come " + std::string(TrimmedView(LastTwo(betName)));
    if (IsComeOdds(bet))
        return "Pass/Come " + std::string(TrimmedView(Piece(betName, 5, 2))) + " Odds";
    return std::string(betName);
}

std::string DecisionTimeText(double rollsPerDecision, Money rollsPerHour) {
    // The roll rate is never below 0.0001; a rate of nothing leaves no time to show.
    if (rollsPerHour <= Money() || !(rollsPerDecision > 0))
        return "0:00:00.0";
    // 3.27 rolls at 120 an hour give 9810 hundredths: no hours, 1 minute, 38 seconds and 10
    // hundredths, shown as "0:01:38.1".
    const double total = std::round(rollsPerDecision / rollsPerHour.ToDouble() * HundredthsPerHour);
    // The hours stay a double because they may be too large for an integer; only the rest below
    // one hour is converted.
    const double hours = std::floor(total / HundredthsPerHour);
    int64_t rest = static_cast<int64_t>(total - hours * HundredthsPerHour);
    // Beyond the exact range of a double the remainder is noise; keep it a valid clock reading.
    if (rest < 0 || rest >= static_cast<int64_t>(HundredthsPerHour))
        rest = 0;
    const int64_t minutes = rest / 6000;
    const int64_t seconds = rest % 6000 / 100;
    const int64_t hundredths = rest % 100;
    char text[64];
    // A last digit of 0 is dropped, otherwise two digits are kept: 10 shows as .1 and 7 as .07.
    if (hundredths % 10 == 0) {
        std::snprintf(text, sizeof text, "%.0f:%02lld:%02lld.%lld", hours, static_cast<long long>(minutes),
                      static_cast<long long>(seconds), static_cast<long long>(hundredths / 10));
    } else {
        std::snprintf(text, sizeof text, "%.0f:%02lld:%02lld.%02lld", hours, static_cast<long long>(minutes),
                      static_cast<long long>(seconds), static_cast<long long>(hundredths));
    }
    return text;
}

}  // namespace rv
