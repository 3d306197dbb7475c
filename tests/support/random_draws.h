#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

#include "common/money.h"

namespace rv::testing {

// Seeded draws for the tests that build random tables: the same seed gives the same tables on every
// run and every machine.
class RandomDraws {
public:
    explicit RandomDraws(uint32_t seed) : m_random(seed) {}

    int32_t Between(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(m_random);
    }
    bool OneIn(int32_t count) { return Between(1, count) == 1; }
    template <typename T, size_t N>
    T Pick(const T (&choices)[N]) {
        return choices[Between(0, static_cast<int32_t>(N) - 1)];
    }
    // Mostly everyday whole-dollar amounts up to `everydayMost`; now and then odd ones, none, less than
    // none, or at the edges of what PlaceBet's shortcut takes (a quarter of the range of Money).
    Money DrawAmount(int32_t everydayMost) {
        if (OneIn(30))
            return Pick({Money(), -(5_m), Money::FromUnits(Money::Max().Units() / 4),
                         Money::FromUnits(Money::Max().Units() / 4 + 1), Money::Max()});
        if (OneIn(8))
            return Money::FromUnits(Between(1, 2'000'000));
        return 1_m * Between(1, everydayMost);
    }

private:
    std::mt19937 m_random;
};

}  // namespace rv::testing
