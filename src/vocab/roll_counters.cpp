#include "vocab/roll_counters.h"

#include <cassert>
#include <cstddef>

#include "vocab/saturating_count.h"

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

}  // namespace

// Worked out by the compiler, so that the roll reads it without a first-use check.
constexpr CodeTable CodesByDice;

const RollEventCodes& RollEventCodesOf(int32_t die1, int32_t die2) {
    const CodeTable& table = CodesByDice;
    assert(die1 >= 1 && die1 <= 6 && die2 >= 1 && die2 <= 6);
    return table.ByDice[die1 - 1][die2 - 1];
}

namespace {

constexpr int32_t SinceOf(uint32_t rollNumber, uint32_t rolledAt, int32_t code) {
    return code == 0 ? static_cast<int32_t>(rolledAt) : static_cast<int32_t>(rollNumber - rolledAt);
}

constexpr uint32_t RolledAtOf(uint32_t rollNumber, int32_t rolls, int32_t code) {
    return code == 0 ? static_cast<uint32_t>(rolls) : rollNumber - static_cast<uint32_t>(rolls);
}

// The codes whose "before" copies are held apart, by CopiesHeld.
struct CodeSet {
    uint64_t Words[2]{};
    constexpr void Add(int code) { Words[code / 64] |= uint64_t{1} << (code % 64); }
    constexpr bool Has(int code) const { return (Words[code / 64] >> (code % 64)) & 1; }
};

struct HeldCopies {
    CodeSet ByHeld[AllCopiesHeld + 1];
    constexpr HeldCopies() {
        for (int dice = 0; dice < 36; ++dice) {
            const RollEventCodes codes = MakeCodes(dice / 6 + 1, dice % 6 + 1);
            ByHeld[dice].Add(0);
            ByHeld[dice].Add(1);
            for (int32_t i = 0; i < codes.Count; ++i)
                ByHeld[dice].Add(codes.Codes[static_cast<size_t>(i)]);
        }
        for (int code = 0; code < RollEventCount; ++code)
            ByHeld[AllCopiesHeld].Add(code);
    }
};
constexpr HeldCopies Held;

bool CopyHeld(const RollCounters& counters, int32_t code) {
    assert(counters.CopiesHeld >= 0 && counters.CopiesHeld <= AllCopiesHeld);
    return Held.ByHeld[counters.CopiesHeld].Has(code);
}

// Before anything but a roll changes the Auto-Bet counters or their copies, every code's copy is
// made to stand on its own.
void HoldAllCopies(RollCounters& counters) {
    if (counters.CopiesHeld == AllCopiesHeld)
        return;
    for (int32_t code = 0; code < RollEventCount; ++code) {
        if (!CopyHeld(counters, code)) {
            const auto c = static_cast<size_t>(code);
            counters.AutoBetRollCountCopy[c] = counters.AutoBetRollCount[c];
            counters.AutoBetRolledAtCopy[c] = counters.AutoBetRolledAt[c];
        }
    }
    counters.CopiesHeld = AllCopiesHeld;
}

// Counts one occurrence of code c; KeepCopy first keeps its Auto-Bet counters as their copies.
template <bool KeepCopy>
void CountCode(RollCounters& counters, size_t c, uint32_t rollNumber) {
    // Read once: the stores below could otherwise make the compiler read them again.
    const int32_t autoBetCount = counters.AutoBetRollCount[c];
    const uint32_t rolledAt = counters.RolledAt[c];
    if constexpr (KeepCopy) {
        counters.AutoBetRollCountCopy[c] = autoBetCount;
        counters.AutoBetRolledAtCopy[c] = counters.AutoBetRolledAt[c];
    }
    CountUp(counters.RollCount[c]);
    counters.AutoBetRollCount[c] = autoBetCount < LargestCount ? autoBetCount + 1 : autoBetCount;
    // Compared unsigned, a gap a damaged game file made negative counts as a long one instead of
    // indexing outside the table; every gap a game can make compares as before.
    const uint32_t gap = rollNumber - rolledAt;
    if (gap < static_cast<uint32_t>(LongestGap)) {
        CountUp(counters.RollGapCount[c + RollEventCount * gap]);
    } else {
        CountUp(counters.RollGapCount[c + RollEventCount * LongestGap]);
        counters.RollGapCount[c] = SaturatingSum(counters.RollGapCount[c], gap);
    }
    counters.RolledAt[c] = rollNumber;
    counters.AutoBetRolledAt[c] = rollNumber;
}

}  // namespace

int32_t RollsSince(const RollCounters& counters, int32_t code) {
    return SinceOf(counters.RollNumber, counters.RolledAt[static_cast<size_t>(code)], code);
}

void SetRollsSince(RollCounters& counters, int32_t code, int32_t rolls) {
    counters.RolledAt[static_cast<size_t>(code)] = RolledAtOf(counters.RollNumber, rolls, code);
}

int32_t AutoBetRollsSince(const RollCounters& counters, int32_t code) {
    return SinceOf(counters.RollNumber, counters.AutoBetRolledAt[static_cast<size_t>(code)], code);
}

void SetAutoBetRollsSince(RollCounters& counters, int32_t code, int32_t rolls) {
    HoldAllCopies(counters);
    counters.AutoBetRolledAt[static_cast<size_t>(code)] = RolledAtOf(counters.RollNumber, rolls, code);
}

void SetAutoBetRollCount(RollCounters& counters, int32_t code, int32_t count) {
    HoldAllCopies(counters);
    counters.AutoBetRollCount[static_cast<size_t>(code)] = count;
}

int32_t AutoBetRollCountBefore(const RollCounters& counters, int32_t code) {
    const auto c = static_cast<size_t>(code);
    return CopyHeld(counters, code) ? counters.AutoBetRollCountCopy[c] : counters.AutoBetRollCount[c];
}

int32_t AutoBetRollsSinceBefore(const RollCounters& counters, int32_t code) {
    const auto c = static_cast<size_t>(code);
    const uint32_t rolledAt =
        CopyHeld(counters, code) ? counters.AutoBetRolledAtCopy[c] : counters.AutoBetRolledAt[c];
    return SinceOf(counters.RollNumberBefore, rolledAt, code);
}

void SetAutoBetRollCountBefore(RollCounters& counters, int32_t code, int32_t count) {
    HoldAllCopies(counters);
    counters.AutoBetRollCountCopy[static_cast<size_t>(code)] = count;
}

void SetAutoBetRollsSinceBefore(RollCounters& counters, int32_t code, int32_t rolls) {
    HoldAllCopies(counters);
    counters.AutoBetRolledAtCopy[static_cast<size_t>(code)] =
        RolledAtOf(counters.RollNumberBefore, rolls, code);
}

bool RollCounters::operator==(const RollCounters& other) const {
    if (RollCount != other.RollCount || AutoBetRollCount != other.AutoBetRollCount ||
        RollGapCount != other.RollGapCount || ShooterCounter != other.ShooterCounter)
        return false;
    for (int32_t code = 0; code < RollEventCount; ++code) {
        if (RollsSince(*this, code) != RollsSince(other, code) ||
            AutoBetRollsSince(*this, code) != AutoBetRollsSince(other, code) ||
            AutoBetRollCountBefore(*this, code) != AutoBetRollCountBefore(other, code) ||
            AutoBetRollsSinceBefore(*this, code) != AutoBetRollsSinceBefore(other, code))
            return false;
    }
    return true;
}

void CountRollEvent(RollCounters& counters, int32_t code) {
    HoldAllCopies(counters);
    CountCode<false>(counters, static_cast<size_t>(code), counters.RollNumber);
}

void TakeAutoBetCounterSnapshots(RollCounters& counters) {
    counters.CopiesHeld = NoCopiesHeld;
    counters.RollNumberBefore = counters.RollNumber;
}

void CountRoll(RollCounters& counters, int32_t die1, int32_t die2, int32_t previousPoint) {
    const RollEventCodes& codes = RollEventCodesOf(die1, die2);
    CountUp(counters.RollCount[0]);
    CountUp(counters.ShooterCounter[ShooterRolls]);
    if (previousPoint == 0)
        CountUp(counters.ShooterCounter[ComeOutRolls]);
    // One more roll for every code's rolls-since; the codes the dice belong to go back to 0 below.
    const uint32_t rollNumber = ++counters.RollNumber;
    // The roll's own Auto-Bet counters keep their values before it as their copies, unless a second
    // roll comes before the copies are taken again.
    if (counters.CopiesHeld == NoCopiesHeld) {
        counters.CopiesHeld = (die1 - 1) * 6 + die2 - 1;
        for (size_t c : {size_t{0}, size_t{1}}) {
            counters.AutoBetRollCountCopy[c] = counters.AutoBetRollCount[c];
            counters.AutoBetRolledAtCopy[c] = counters.AutoBetRolledAt[c];
        }
        for (int32_t i = 0; i < codes.Count; ++i)
            CountCode<true>(counters, static_cast<size_t>(codes.Codes[static_cast<size_t>(i)]), rollNumber);
    } else {
        HoldAllCopies(counters);
        for (int32_t i = 0; i < codes.Count; ++i)
            CountCode<false>(counters, static_cast<size_t>(codes.Codes[static_cast<size_t>(i)]), rollNumber);
    }
    CountUp(counters.AutoBetRollCount[0]);
    CountUp(counters.AutoBetRollCount[1]);
}

}  // namespace rv
