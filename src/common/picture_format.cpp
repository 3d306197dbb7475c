/*
 * Renders a number through a picture string by splitting it at the semicolons, choosing a section
 * by sign and laying the digits out in that section. FormatPicture chooses the section, while
 * FormatSection sees only a magnitude and reports through digitsShown whether a digit came out.
 * When none did, the zero section is rendered instead. Money values are turned into a double on
 * the way.
 */
#include "common/picture_format.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace rv {
namespace {

bool IsPlaceholder(char c) {
    return c == '#' || c == '0' || c == ',' || c == '.';
}

// One section, applied to a value of 0 or more. Empty `digitsShown` tells the caller that the
// picture showed no digit at all.
std::string FormatSection(double magnitude, std::string_view section, bool& digitsShown) {
    // Starting first at the size lets an unchanged value after the loop mean that no placeholder
    // was found.
    size_t first = section.size();
    size_t last = 0;
    bool percent = false;
    for (size_t i = 0; i < section.size(); ++i) {
        if (IsPlaceholder(section[i])) {
            first = std::min(first, i);
            last = i;
        }
        if (section[i] == '%')
            percent = true;
    }
    if (first == section.size()) {  // a section of literals only
        digitsShown = true;
        return std::string(section);
    }
    // The section is cut at its outermost placeholders: "-#,#.00 %" gives the prefix "-", the body
    // "#,#.00" and the suffix " %". Other characters inside the body are not shown.
    const std::string_view prefix = section.substr(0, first);
    const std::string_view body = section.substr(first, last - first + 1);
    const std::string_view suffix = section.substr(last + 1);

    const size_t point = body.find('.');
    const std::string_view wholePart = body.substr(0, point);
    const std::string_view decimalPart = point == std::string_view::npos ? "" : body.substr(point + 1);
    int wholeZeros = 0;
    bool grouped = false;
    for (char c : wholePart) {
        wholeZeros += c == '0';
        grouped = grouped || c == ',';
    }
    int minDecimals = 0;
    int maxDecimals = 0;
    for (char c : decimalPart) {
        minDecimals += c == '0';
        maxDecimals += c == '0' || c == '#';
    }

    if (percent)
        magnitude *= 100;
    // Rounded half away from zero at the last decimal the picture can show.
    const double scale = std::pow(10.0, maxDecimals);
    const double rounded = std::round(magnitude * scale) / scale;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, rounded);
    std::string digits = buffer;
    const size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string decimals = dot == std::string::npos ? "" : digits.substr(dot + 1);
    // The number was printed with all the decimals the picture can show, so optional zeros are
    // taken off again: 12.5 under "#,#.0###" prints as 12.5000 and ends as 12.5.
    while (static_cast<int>(decimals.size()) > minDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Without a "0" in the whole part a lone zero is not significant, so 0.25 under "#,#.##" reads
    // ".25".
    if (whole == "0" && wholeZeros == 0)
        whole.clear();
    while (static_cast<int>(whole.size()) < wholeZeros)
        whole.insert(0, "0");
    if (grouped) {
        // Working from the right keeps the positions still to come valid: 1234567 takes a comma at
        // 4, then at 1.
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
            whole.insert(static_cast<size_t>(at), ",");
    }
    digitsShown = !whole.empty() || !decimals.empty();
    std::string text(prefix);
    text += whole;
    if (point != std::string_view::npos)
        text += "." + decimals;
    text += suffix;
    return text;
}

std::vector<std::string_view> Sections(std::string_view picture) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    while (true) {
        const size_t end = picture.find(';', start);
        sections.push_back(picture.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return sections;
        start = end + 1;
    }
}

}  // namespace

std::string FormatPicture(double value, std::string_view picture) {
    const std::vector<std::string_view> sections = Sections(picture);
    const std::string_view zeroSection = sections.size() >= 3 ? sections[2] : sections[0];
    bool digitsShown = true;
    // Infinities and NaN have no digits to lay out and are shown as zero.
    if (!std::isfinite(value))
        value = 0;
    if (value != 0) {
        std::string text;
        if (value > 0 || sections.size() < 2) {
            text = FormatSection(std::fabs(value), sections[0], digitsShown);
            if (value < 0)
                text.insert(0, "-");
        } else {
            text = FormatSection(-value, sections[1], digitsShown);
        }
        // Under "#,#;-#,#;0" the value -0.3 would leave a bare minus; it falls through to the zero
        // section and reads "0".
        if (digitsShown)
            return text;
    }
    return FormatSection(0, zeroSection, digitsShown);
}

std::string FormatPicture(Money value, std::string_view picture) {
    return FormatPicture(value.ToDouble(), picture);
}

std::string WholeOrRateText(Money value) {
    // The rate picture demands one decimal, so a whole 5 would read "5.0" under it.
    return FormatPicture(value, value.IsWhole() ? picture::Whole : picture::Rate);
}

}  // namespace rv
