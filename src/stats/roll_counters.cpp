#include "stats/roll_counters.h"

#include <cassert>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "common/vector_clones.h"

namespace rv {
namespace {

// The exact-dice code by die 1 (row) and die 2 (column).
constexpr int8_t OrderedCode[6][6] = {{2, 22, 24, 27, 33, 39},  {23, 13, 29, 35, 41, 48},
                                      {25, 30, 14, 43, 50, 54}, {28, 36, 44, 15, 56, 60},
                                      {34, 42, 51, 57, 16, 63}, {40, 49, 55, 61, 64, 12}};

// The unordered-pair code of two different dice whose total has more than one such pair; 0 for none.
constexpr int8_t UnorderedPairCode(int low, int high) {
    constexpr int8_t Codes[7][7] = {{0},
                                    {0, 0, 0, 26, 31, 37, 45},
                                    {0, 0, 0, 32, 38, 46, 52},
                                    {0, 0, 0, 0, 47, 53, 58},
                                    {0, 0, 0, 0, 0, 59, 62},
                                    {0},
                                    {0}};
    return Codes[low][high];
}

struct NumberGroup {
    int8_t Code;
    uint16_t Totals;  // bit t set: total t belongs to the group
};

constexpr uint16_t Bits(std::initializer_list<int> totals) {
    uint16_t bits = 0;
    for (int t : totals)
        bits |= static_cast<uint16_t>(1u << t);
    return bits;
}

// In the order the roll counts them.
constexpr NumberGroup Groups[] = {
    {21, Bits({2, 3, 4, 9, 10, 11, 12})},
    {17, Bits({4, 5, 6, 8, 9, 10})},
    {65, Bits({2, 3, 7, 11, 12})},
    {66, Bits({2, 3, 11, 12})},
    {18, Bits({5, 6, 8, 9})},
    {19, Bits({4, 5, 9, 10})},
    {20, Bits({2, 3, 12})},
    {67, Bits({4, 5, 6})},
    {68, Bits({8, 9, 10})},
    {69, Bits({2, 12})},
    {70, Bits({3, 11})},
    {71, Bits({4, 10})},
    {72, Bits({5, 9})},
    {73, Bits({6, 8})},
    {74, Bits({2, 3})},
    {75, Bits({3, 12})},
    {76, Bits({7, 11})},
    {77, Bits({11, 12})},
};

constexpr RollEventCodes MakeCodes(int die1, int die2) {
    RollEventCodes codes;
    const auto add = [&](int code) { codes.Codes[codes.Count++] = static_cast<int8_t>(code); };
    const int total = die1 + die2;
    add(77 + die1);
    add(83 + die2);
    add(OrderedCode[die1 - 1][die2 - 1]);
    if (total >= 3 && total <= 11)
        add(total);
    if (total >= 4 && total <= 10 && die1 != die2) {
        const int8_t pair = UnorderedPairCode(std::min(die1, die2), std::max(die1, die2));
        if (pair != 0)
            add(pair);
    }
    for (const NumberGroup& group : Groups) {
        if (group.Totals & (1u << total))
            add(group.Code);
    }
    return codes;
}

struct CodeTable {
    RollEventCodes ByDice[6][6];
    constexpr CodeTable() {
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2)
                ByDice[d1 - 1][d2 - 1] = MakeCodes(d1, d2);
    }
};

// Every roll adds one to the rolls-since of 90 codes in both sets of counters: with 32-byte vector
// registers that is half the steps.
RV_VECTOR_CLONES void IncrementRollsSince(RollCounters& counters) {
    for (int32_t code = 1; code < RollEventCount; ++code) {
        ++counters.RollsSince[code];
        ++counters.AutoBetRollsSince[code];
    }
}

}  // namespace

// Worked out by the compiler, so that the roll reads it without a first-use check.
constexpr CodeTable CodesByDice;

const RollEventCodes& RollEventCodesOf(int32_t die1, int32_t die2) {
    const CodeTable& table = CodesByDice;
    assert(die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6);
    return table.ByDice[die1 - 1][die2 - 1];
}

void CountRollEvent(RollCounters& counters, int32_t code) {
    ++counters.RollCount[code];
    ++counters.AutoBetRollCount[code];
    const int32_t gap = counters.RollsSince[code];
    if (gap < LongestGap) {
        ++counters.RollGapCount[code + RollEventCount * gap];
    } else {
        ++counters.RollGapCount[code + RollEventCount * LongestGap];
        counters.RollGapCount[code] += gap;
    }
    counters.RollsSince[code] = 0;
    counters.AutoBetRollsSince[code] = 0;
}

void TakeAutoBetCounterSnapshots(RollCounters& counters) {
    // The two counters and their two copies stand in the same order side by side, so both are copied
    // at once: every roll takes them.
    using Counts = std::array<int32_t, RollEventCount>;
    static_assert(std::is_standard_layout_v<RollCounters>);
    static_assert(offsetof(RollCounters, AutoBetRollsSince) ==
                  offsetof(RollCounters, AutoBetRollCount) + sizeof(Counts));
    static_assert(offsetof(RollCounters, AutoBetRollsSinceBefore) ==
                  offsetof(RollCounters, AutoBetRollCountBefore) + sizeof(Counts));
    auto* const bytes = reinterpret_cast<unsigned char*>(&counters);
    size_t size = 2 * sizeof(Counts);
#if defined(__GNUC__)
    // The library's copy, not the string instruction the compiler puts inline for a known size (see
    // CopySnapshot).
    asm("" : "+r"(size));
#endif
    std::memcpy(bytes + offsetof(RollCounters, AutoBetRollCountBefore),
                bytes + offsetof(RollCounters, AutoBetRollCount), size);
}

void CountRoll(RollCounters& counters, int32_t die1, int32_t die2, int32_t previousPoint) {
    ++counters.RollCount[0];
    ++counters.ShooterCounter[ShooterRolls];
    if (previousPoint == 0)
        ++counters.ShooterCounter[ComeOutRolls];
    ++counters.AutoBetRollCount[0];
    ++counters.AutoBetRollCount[1];
    IncrementRollsSince(counters);
    const RollEventCodes& codes = RollEventCodesOf(die1, die2);
    for (int32_t i = 0; i < codes.Count; ++i)
        CountRollEvent(counters, codes.Codes[i]);
}

}  // namespace rv
