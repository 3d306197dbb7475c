#include "stats/roll_figure_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace rv {
namespace {

// Puts a comma between each group of three digits of a run of digits.
std::string Grouped(const std::string& digits) {
    std::string text;
    const size_t length = digits.size();
    for (size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// A non-negative value rounded to two decimals: its whole part and its two decimals as digits.
std::pair<std::string, std::string> TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    const std::string all = text;
    const size_t point = all.find('.');
    return {all.substr(0, point), all.substr(point + 1)};
}

std::string RoundedWholeDigits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

std::string GroupedWholeText(int64_t value) {
    if (value == 0)
        return "0";
    const std::string digits = std::to_string(value < 0 ? -static_cast<uint64_t>(value) : value);
    return (value < 0 ? "-" : "") + Grouped(digits);
}

std::string PercentFigureText(double value) {
    if (value == 0)
        return "0";
    if (value < 0) {
        // The negative section has no decimals; a value that rounds to no digits shows the sign alone.
        const std::string digits = RoundedWholeDigits(-value);
        return "-" + (digits == "0" ? std::string() : Grouped(digits));
    }
    const auto [whole, decimals] = TwoDecimals(value);
    return (whole == "0" ? std::string() : Grouped(whole)) + "." + decimals;
}

std::string StandardText(double value) {
    const bool negative = value < 0;
    const auto [whole, decimals] = TwoDecimals(std::fabs(value));
    const bool zero = whole == "0" && decimals == "00";
    return (negative && !zero ? "-" : "") + Grouped(whole) + "." + decimals;
}

std::string GeneralNumberText(Money value) {
    const int64_t units = value.Units();
    const uint64_t magnitude = units < 0 ? -static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::string text = std::to_string(magnitude / Money::Scale);
    uint64_t fraction = magnitude % Money::Scale;
    if (fraction != 0) {
        char decimals[8];
        std::snprintf(decimals, sizeof decimals, "%04llu", static_cast<unsigned long long>(fraction));
        std::string shown = decimals;
        while (shown.back() == '0')
            shown.pop_back();
        text += "." + shown;
    }
    return (units < 0 ? "-" : "") + text;
}

std::string SevenDigitText(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace rv
