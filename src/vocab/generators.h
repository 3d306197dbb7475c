#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace rv {

// The eight generator kinds the player chooses from, in the order of the Configure list. The value
// is what the game file stores and what the Events Log shows plus one ("RNG #4" is Ran2).
enum class RngKind : int32_t {
    Rng1Mt19937 = 0,  // genrand_real2 of mt19937ar
    Rng2AltMt = 1,    // randomMT of altmt
    Rng3Ran3 = 2,     // Ran3
    Rng4Ran2 = 3,     // Ran2
    Rng5Ran1 = 4,     // Ran1
    Rng6Mt19937AndRan1 = 5,
    Rng7AltMtAndRan2 = 6,
    Rng8Mt19937Single = 7,
};

inline constexpr int32_t RngKindCount = 8;

// Three linear congruential generators with a 97-entry shuffle table. The accumulators are whole
// numbers below 2^24, so holding them as integers gives exactly what single-precision floats held;
// the products are formed exactly, which is what makes the known sequences come out.
struct Ran1State {
    bool Initialised = false;
    int32_t X1 = 0;
    int32_t X2 = 0;
    int32_t X3 = 0;
    std::array<float, 98> R{};  // entries 1..97

    bool operator==(const Ran1State&) const = default;
};

// One linear congruential generator (1366, 150889, 714025) with a 97-entry shuffle table.
struct Ran2State {
    bool Initialised = false;
    int32_t D = 0;
    int32_t Y = 0;
    std::array<int32_t, 98> T{};  // entries 1..97

    bool operator==(const Ran2State&) const = default;
};

// mt19937ar: the published MT19937. std::mt19937 seeded with s has exactly the state of
// init_genrand(s), and genrand_real2 is the 32-bit output divided by 2^32.
class Mt19937ar {
public:
    void InitGenrand(uint32_t seed) { m_engine.seed(seed); }
    uint32_t GenrandInt32() { return static_cast<uint32_t>(m_engine()); }
    double GenrandReal2() { return GenrandInt32() * (1.0 / 4294967296.0); }

    bool operator==(const Mt19937ar&) const = default;

private:
    std::mt19937 m_engine;
};

// altmt: our own second generator of the Mersenne-Twister family. It is MT19937-64 (the 64-bit
// twister with its published init_genrand64 seeding, which std::mt19937_64 implements), so its
// sequences are unrelated to mt19937ar's for the same seed. srandMT(s) seeds it with the 32-bit s;
// randomMT() takes the top 53 bits of one output, a double in [0, 1) with every bit random.
// Players' recorded seeds rely on these sequences: never change the seeding or the draw.
class AltMt {
public:
    void SrandMT(uint32_t seed) { m_engine.seed(seed); }
    uint64_t RandomInt64() { return m_engine(); }
    double RandomMT() { return static_cast<double>(RandomInt64() >> 11) * (1.0 / 9007199254740992.0); }

    bool operator==(const AltMt&) const = default;

private:
    std::mt19937_64 m_engine;
};

// The run time's general uniform source, for incidental choices: the dice animation, the pad, random
// entries in dice roll files, the chip shower and the retry of a missed probability walk. It is kept
// apart from the eight generators so that drawing from it never shifts a seeded sequence of dice.
// A small SplitMix64: no allocation, cheap to copy.
class IncidentalRandom {
public:
    void Seed(uint64_t seed) { m_state = seed; }
    // A double in [0, 1).
    double Uniform();
    // A whole number 0..count-1.
    int32_t Below(int32_t count);

    bool operator==(const IncidentalRandom&) const = default;

private:
    uint64_t m_state = 0x853C49E6748FEA9BULL;
};

// The program's own generators. Ran1 and Ran2 reinitialise from a negative argument (or on their
// first call) and then set it to 1 (Ran1) or leave it (Ran2).
float Ran1(Ran1State& state, int32_t& arg);
float Ran2(Ran2State& state, int32_t arg);
// Ran3 with range 6 or 100000: a whole number 1..range; advances the state in place.
int32_t Ran3(int32_t& ran3State, int32_t range);

}  // namespace rv
