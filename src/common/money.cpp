#include "common/money.h"

#include "common/int128.h"

#include <cmath>
#include <ostream>

namespace rv {
namespace {

[[noreturn]] void ThrowOverflow() {
    throw TrappedError(ErrorCode::Overflow);
}

int64_t CheckedFit(Int128 value) {
    if (value > std::numeric_limits<int64_t>::max() || value < std::numeric_limits<int64_t>::min())
        ThrowOverflow();
    return static_cast<int64_t>(value);
}

// Divides with rounding to the nearest integer, halves to the even one.
template <typename Integer>
Integer DivideHalfEvenIn(Integer numerator, Integer divisor) {
    Integer quotient = numerator / divisor;
    Integer remainder = numerator % divisor;
    if (remainder == 0)
        return quotient;
    Integer twice = remainder * 2;
    if (twice < 0)
        twice = -twice;
    const bool negative = (numerator < 0) != (divisor < 0);
    if (twice > divisor || (twice == divisor && (quotient % 2 != 0)))
        quotient += negative ? -1 : 1;
    return quotient;
}

// A 128-bit division is a library call many times slower than a 64-bit one, and the products of
// everyday amounts fit 64 bits, so those are divided there; the result is the same either way. The
// divisor is kept below 2^62 so that twice the remainder cannot overflow.
Int128 DivideHalfEven(Int128 numerator, Int128 divisor) {
    constexpr Int128 Narrow = std::numeric_limits<int64_t>::max();
    if (numerator <= Narrow && numerator > -Narrow && divisor > 0 && divisor < (Int128(1) << 62))
        return DivideHalfEvenIn<int64_t>(static_cast<int64_t>(numerator), static_cast<int64_t>(divisor));
    return DivideHalfEvenIn<Int128>(numerator, divisor);
}

}  // namespace

void ThrowMoneyOverflow() {
    throw TrappedError(ErrorCode::Overflow);
}

void ThrowMoneyDivisionByZero() {
    throw TrappedError(ErrorCode::DivisionByZero);
}

Money Money::Whole(int64_t amount) {
    return Money(CheckedFit(static_cast<Int128>(amount) * Scale));
}

Money Money::FromDouble(double value) {
    const double scaled = value * Scale;
    // 2^63 is exactly representable; anything at or beyond it (or NaN) does not fit.
    if (!(scaled < 9223372036854775808.0 && scaled >= -9223372036854775808.0))
        ThrowOverflow();
    return Money(static_cast<int64_t>(std::nearbyint(scaled)));
}

int32_t Money::ToInt32() const {
    const Int128 rounded = DivideHalfEven(m_units, Scale);
    if (rounded > std::numeric_limits<int32_t>::max() || rounded < std::numeric_limits<int32_t>::min())
        ThrowOverflow();
    return static_cast<int32_t>(rounded);
}

Money& Money::MultiplyRounded(Money other) {
    // Most products fit 64 bits, where dividing by the constant scale is a multiplication; only
    // larger ones take the slow 128-bit division.
    int64_t product;
    if (!__builtin_mul_overflow(m_units, other.m_units, &product)) {
        int64_t quotient = product / Scale;
        const int64_t remainder = product % Scale;
        const int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
        if (twice > Scale || (twice == Scale && quotient % 2 != 0))
            quotient += product < 0 ? -1 : 1;
        m_units = quotient;
        return *this;
    }
    m_units = CheckedFit(DivideHalfEven(static_cast<Int128>(m_units) * other.m_units, Scale));
    return *this;
}

Money RoundUpToUnit(Money amount, Money unit) {
    const double units = Ratio(amount, unit);
    if (units <= 0.5)
        return Money();
    const double whole = std::floor(units);
    return Money::FromDouble(unit.ToDouble() * (units == whole ? units : whole + 1));
}

std::string PlainText(Money amount) {
    const int64_t units = amount.Units();
    // Work on the magnitude as unsigned so the most negative amount has a positive counterpart.
    const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / Money::Scale);
    uint64_t fraction = magnitude % Money::Scale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + Money::Scale).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text;
}

void PrintTo(Money amount, std::ostream* out) {
    *out << PlainText(amount);
}

}  // namespace rv
