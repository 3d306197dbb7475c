#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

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

private:
    std::mt19937 m_random;
};

}  // namespace rv::testing
