/*
 * Converts between text and numbers: typed or stored text into Money or a double, and amounts or
 * counts into text with thousands separators. ParseCurrency does the exact reading in integers and
 * accepts only a whole text; LeadingAmount first cuts out the leading figure for it, while
 * TypedAmount hands it everything. LeadingNumber works in double precision and stops quietly at
 * the first character that does not belong.
 */
#include "common/money_text.h"

#include <cctype>
#include <optional>

#include "common/int128.h"
#include "common/trapped_error.h"

namespace rv {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Parses the whole text as a currency amount, exactly, rounding the fifth and later decimals
// half to even. Returns no value when the text is not an amount; throws Overflow when it is one
// that does not fit.
std::optional<Money> ParseCurrency(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);

    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }

    constexpr Int128 limit = static_cast<Int128>(1) << 64;  // beyond any int64 magnitude
    Int128 units = 0;
    // -1 until the point is met, then the number of decimals taken into units, at most 4.
    int decimals = -1;
    bool anyDigit = false;
    bool roundingDigitSeen = false;
    int roundingDigit = 0;
    bool stickyNonZero = false;
    for (char c : text) {
        // Commas before the point are skipped wherever they stand, so 1,23 reads as 123; one after
        // the point makes the text no amount.
        if (c == ',' && decimals < 0)
            continue;
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!IsDigit(c))
            return std::nullopt;
        anyDigit = true;
        const int digit = c - '0';
        // The fifth decimal decides the rounding; of the later ones it matters only whether any is
        // not zero.
        if (decimals >= 4) {
            if (!roundingDigitSeen) {
                roundingDigitSeen = true;
                roundingDigit = digit;
            } else if (digit != 0) {
                stickyNonZero = true;
            }
            continue;
        }
        units = units * 10 + digit;
        // Checked at every digit, so that a long run of digits cannot overflow the 128-bit value,
        // even after the scaling below.
        if (units > limit)
            throw TrappedError(ErrorCode::Overflow);
        if (decimals >= 0)
            ++decimals;
    }
    // An empty text, a lone minus or a lone point ends here.
    if (!anyDigit)
        return std::nullopt;
    // Pads to ten-thousandths: 12.5 has units 125 and one decimal, so three more tens give 125000.
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d)
        units *= 10;
    // Rounds the magnitude, before the sign is applied: 1.00005 stays 10000 units, 1.00015 goes
    // from 10001 to 10002, and 1.000051 goes up to 10001.
    if (roundingDigit > 5 || (roundingDigit == 5 && (stickyNonZero || units % 2 != 0)))
        ++units;
    if (negative)
        units = -units;
    // Tested after the sign, as the negative range reaches one unit further than the positive.
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        throw TrappedError(ErrorCode::Overflow);
    return Money::FromUnits(static_cast<int64_t>(units));
}

std::string GroupThousands(uint64_t whole) {
    std::string digits = std::to_string(whole);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

// Text without a leading figure gives 0, and 12.5abc gives 12.5. A second point ends the number.
double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    double scale = 0;  // 0 while in the integer part, then the place value of the next decimal
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && scale == 0) {
            scale = 0.1;
        } else if (IsDigit(c)) {
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else {
            break;
        }
    }
    return negative ? -value : value;
}

Money LeadingAmount(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    // A minus sign stays with the digits, so that the most negative amount reads too.
    size_t begin = i;
    // ParseCurrency knows no plus sign, so it is left out of the piece passed on.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '+')
            begin = i + 1;
        ++i;
    }
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !point)
            point = true;
        else if (!IsDigit(text[i]))
            break;
    }
    // The piece may be empty or a bare sign, which counts as zero. A comma ends the scan, so 1,234
    // gives 1 here.
    return ParseCurrency(text.substr(begin, i - begin)).value_or(Money());
}

// Text whose leading number is 0, such as abc or an empty box, counts as zero. Otherwise the whole
// text must be an amount: 5x throws TypeMismatch.
Money TypedAmount(std::string_view text) {
    if (LeadingNumber(text) == 0)
        return Money();
    if (std::optional<Money> amount = ParseCurrency(text))
        return *amount;
    throw TrappedError(ErrorCode::TypeMismatch);
}

std::string FormatNumberWithCommas(Money amount) {
    const int64_t units = amount.Units();
    // Negated as unsigned, since the most negative value has no positive int64 counterpart.
    const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    const uint64_t whole = magnitude / Money::Scale;
    const uint64_t fraction = magnitude % Money::Scale;
    std::string text = units < 0 ? "-" : "";
    if (fraction == 0) {
        if (whole == 0)
            return "0";
        return text + GroupThousands(whole);
    }
    // Below one no zero is put before the point: half a unit shows as .50.
    if (whole != 0)
        text += GroupThousands(whole);
    // Adding the scale keeps the leading zeros: a fraction of 25 becomes 10025, then 0025.
    std::string decimals = std::to_string(fraction + Money::Scale).substr(1);
    // At least two decimals stay, so 12.5 shows as 12.50 and 12.125 as 12.125.
    while (decimals.size() > 2 && decimals.back() == '0')
        decimals.pop_back();
    return text + "." + decimals;
}

std::string FormatCountWithCommas(int64_t count) {
    if (count == 0)
        return "0";
    const uint64_t magnitude = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    return (count < 0 ? "-" : "") + GroupThousands(magnitude);
}

}  // namespace rv
