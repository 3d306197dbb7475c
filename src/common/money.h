#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>

#include "common/trapped_error.h"

namespace rv {

// An amount of money, a limit, a rate or a payoff ratio: a signed 64-bit count of ten-thousandths.
// Sums, differences and products are exact; an operation whose result does not fit throws
// TrappedError(Overflow) instead of wrapping. Quotients are worked in double precision (Ratio) and
// stored back with FromDouble, rounded to four decimals. There is deliberately no implicit
// conversion from or to double.
[[noreturn]] void ThrowMoneyOverflow();
[[noreturn]] void ThrowMoneyDivisionByZero();

class Money {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Money() = default;

    static constexpr Money FromUnits(int64_t tenThousandths) { return Money(tenThousandths); }
    static Money Whole(int64_t amount);
    // Rounds to four decimals, halves to the even figure; throws Overflow outside the range.
    static Money FromDouble(double value);
    static constexpr Money Max() { return Money(std::numeric_limits<int64_t>::max()); }
    static constexpr Money Min() { return Money(std::numeric_limits<int64_t>::min()); }

    constexpr int64_t Units() const { return m_units; }
    double ToDouble() const { return static_cast<double>(m_units) / Scale; }
    constexpr bool IsZero() const { return m_units == 0; }
    constexpr bool IsWhole() const { return m_units % Scale == 0; }
    // The whole part is the floor: -2.5 gives -3. Inline: payoffs and press units take it many times
    // a roll.
    constexpr Money Floor() const { return Money(FloorWhole() * Scale); }
    constexpr int64_t FloorWhole() const {
        const int64_t whole = m_units / Scale;
        return m_units % Scale < 0 ? whole - 1 : whole;
    }
    // Stored into a 32-bit integer: rounded to the nearest whole number, halves to the even one.
    int32_t ToInt32() const;

    // Sums and differences run dozens of times a roll, so they are inline; only the overflow report
    // is out of line.
    Money operator-() const {
        if (m_units == std::numeric_limits<int64_t>::min())
            ThrowMoneyOverflow();
        return Money(-m_units);
    }
    Money& operator+=(Money other) {
        if (__builtin_add_overflow(m_units, other.m_units, &m_units))
            ThrowMoneyOverflow();
        return *this;
    }
    Money& operator-=(Money other) {
        if (__builtin_sub_overflow(m_units, other.m_units, &m_units))
            ThrowMoneyOverflow();
        return *this;
    }
    Money& operator*=(Money other) {
        // Most factors are whole (payoff rows, chip counts); their product is exact, needs no rounding
        // and is made inline. A product that overflows takes the general path, which reports it.
        int64_t product;
        if (other.m_units % Scale == 0 && !__builtin_mul_overflow(m_units, other.m_units / Scale, &product)) {
            m_units = product;
            return *this;
        }
        return MultiplyRounded(other);
    }

    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    // The product of two amounts, rounded to four decimals, halves to the even figure.
    friend Money operator*(Money a, Money b) { return a *= b; }
    friend Money operator*(Money a, int64_t factor) {
        int64_t product;
        if (__builtin_mul_overflow(a.m_units, factor, &product))
            ThrowMoneyOverflow();
        return Money(product);
    }

    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(int64_t units) : m_units(units) {}
    Money& MultiplyRounded(Money other);
    int64_t m_units = 0;
};

// a ÷ b in double precision; throws DivisionByZero when b is 0. Inline, as the products above: the
// payoff and limit routines take several quotients for every bet placed or settled.
inline double Ratio(Money numerator, Money denominator) {
    if (denominator.IsZero())
        ThrowMoneyDivisionByZero();
    return static_cast<double>(numerator.Units()) / static_cast<double>(denominator.Units());
}

// Rounds an amount up to whole units, worked in double precision: 0.5 units or less give 0,
// 0.51 units give one unit, 2 units stay 2. Throws DivisionByZero for a unit of 0.
Money RoundUpToUnit(Money amount, Money unit);

// The shortest decimal form with a leading minus and no thousands separators: 25, 12.5, -0.25.
// Used inside Events Log lines and payoff ratios.
std::string PlainText(Money amount);

// An amount as a failed check shows it ("12.5" rather than its bytes).
void PrintTo(Money amount, std::ostream* out);

// Exact money literals for code and tests: 12.5_m is twelve and a half, parsed from the literal's
// own digits so no binary fraction is involved.
consteval Money operator""_m(const char* text) {
    int64_t units = 0;
    int decimals = -1;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\'')
            continue;
        if (*c == '.') {
            decimals = 0;
            continue;
        }
        if (*c < '0' || *c > '9' || decimals >= 4)
            throw "invalid money literal";
        units = units * 10 + (*c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d)
        units *= 10;
    return Money::FromUnits(units);
}

}  // namespace rv
