#include "vocab/generators.h"

#include <cmath>
#include <limits>

namespace rv {
namespace {

// Ran1's three generators. The two scale constants are the eight-digit decimals the generator
// has always used, not the exact reciprocals of the moduli: the sequences depend on them.
constexpr int64_t Ran1M1 = 259200, Ran1A1 = 7141, Ran1C1 = 54773;
constexpr int64_t Ran1M2 = 134456, Ran1A2 = 8121, Ran1C2 = 28411;
constexpr int64_t Ran1M3 = 243000, Ran1A3 = 4561, Ran1C3 = 51349;
constexpr double Ran1Scale1 = 3.8580247e-6;
constexpr double Ran1Scale2 = 7.4373773e-6;

constexpr int64_t Ran2M = 714025, Ran2A = 1366, Ran2C = 150889;
constexpr double Ran2Scale = 1.4005112e-6;

float Ran1Entry(int64_t x1, int64_t x2) {
    return static_cast<float>((static_cast<double>(x1) + static_cast<double>(x2) * Ran1Scale2) * Ran1Scale1);
}

int32_t TableIndex(int64_t value, int64_t modulus) {
    // For the states the generators reach (0 up to the modulus) the integer quotient is the same
    // figure: the product is exact in a double, and a quotient that is not whole lies at least
    // 1/modulus below the next whole number, far more than the division's rounding can move it.
    if (value >= 0 && value < modulus)
        return 1 + static_cast<int32_t>(97 * value / modulus);
    return 1 +
           static_cast<int32_t>(std::floor(97.0 * static_cast<double>(value) / static_cast<double>(modulus)));
}

}  // namespace

float Ran1(Ran1State& state, int32_t& arg) {
    int64_t x1 = state.X1;
    int64_t x2 = state.X2;
    int64_t x3 = state.X3;
    if (arg < 0 || !state.Initialised) {
        state.Initialised = true;
        // Formed in 64 bits: 54773 plus the largest seeds passes the 32-bit range.
        x1 = (Ran1C1 - static_cast<int64_t>(arg)) % Ran1M1;
        x1 = (Ran1A1 * x1 + Ran1C1) % Ran1M1;
        x2 = x1 % Ran1M2;
        x1 = (Ran1A1 * x1 + Ran1C1) % Ran1M1;
        x3 = x1 % Ran1M3;
        for (int j = 1; j <= 97; ++j) {
            x1 = (Ran1A1 * x1 + Ran1C1) % Ran1M1;
            x2 = (Ran1A2 * x2 + Ran1C2) % Ran1M2;
            state.R[j] = Ran1Entry(x1, x2);
        }
        arg = 1;
    }
    x1 = (Ran1A1 * x1 + Ran1C1) % Ran1M1;
    x2 = (Ran1A2 * x2 + Ran1C2) % Ran1M2;
    x3 = (Ran1A3 * x3 + Ran1C3) % Ran1M3;
    state.X1 = static_cast<int32_t>(x1);
    state.X2 = static_cast<int32_t>(x2);
    state.X3 = static_cast<int32_t>(x3);
    const int32_t j = TableIndex(x3, Ran1M3);
    // Only a state these steps never produce gives an index outside the table.
    if (j < 1 || j > 97)
        return 0.0f;
    const float result = state.R[j];
    state.R[j] = Ran1Entry(x1, x2);
    return result;
}

float Ran2(Ran2State& state, int32_t arg) {
    int64_t d = state.D;
    if (arg < 0 || !state.Initialised) {
        state.Initialised = true;
        d = (Ran2C - static_cast<int64_t>(arg)) % Ran2M;
        for (int j = 1; j <= 97; ++j) {
            d = (Ran2A * d + Ran2C) % Ran2M;
            state.T[j] = static_cast<int32_t>(d);
        }
        d = (Ran2A * d + Ran2C) % Ran2M;
        state.Y = static_cast<int32_t>(d);
    }
    const int32_t j = TableIndex(state.Y, Ran2M);
    if (j < 1 || j > 97) {
        state.D = static_cast<int32_t>(d);
        return 0.0f;
    }
    state.Y = state.T[j];
    const float result = static_cast<float>(static_cast<double>(state.Y) * Ran2Scale);
    d = (Ran2A * d + Ran2C) % Ran2M;
    state.T[j] = static_cast<int32_t>(d);
    state.D = static_cast<int32_t>(d);
    return result;
}

int32_t Ran3(int32_t& ran3State, int32_t range) {
    constexpr int64_t Max = std::numeric_limits<int32_t>::max();
    constexpr int64_t Min = std::numeric_limits<int32_t>::min();
    auto next = [](int64_t value) { return Ran2A * value + Ran2C; };
    // A state too large for the next step is scaled down until it fits.
    while (next(ran3State) > Max || next(ran3State) < Min)
        ran3State = static_cast<int32_t>(std::nearbyint(ran3State / 100.0));
    ran3State = static_cast<int32_t>(next(ran3State) % Ran2M);
    const double fraction = static_cast<double>(ran3State) / static_cast<double>(Ran2M);
    return static_cast<int32_t>(std::floor(range * fraction)) + 1;
}

double IncidentalRandom::Uniform() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

int32_t IncidentalRandom::Below(int32_t count) {
    const auto value = static_cast<int32_t>(Uniform() * count);
    return value < count ? value : count - 1;
}

}  // namespace rv
