#include "vocab/roll_counters.h"

#include <bit>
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

constexpr int32_t DiceCount = 36;

constexpr int32_t DiceOf(int32_t die1, int32_t die2) {
    return (die1 - 1) * 6 + die2 - 1;
}

// The codes whose "before" copies are held apart, by CopiesHeld; and the dice each code counts.
struct CodeSet {
    uint64_t Words[2]{};
    constexpr void Add(int code) { Words[code / 64] |= uint64_t{1} << (code % 64); }
    constexpr bool Has(int code) const { return (Words[code / 64] >> (code % 64)) & 1; }
};

struct CodeTables {
    CodeSet ByHeld[AllCopiesHeld + 1];
    // Bit d: the dice d belong to the code.
    uint64_t DiceOfCode[RollEventCount]{};
    constexpr CodeTables() {
        for (int dice = 0; dice < DiceCount; ++dice) {
            const RollEventCodes codes = MakeCodes(dice / 6 + 1, dice % 6 + 1);
            ByHeld[dice].Add(0);
            ByHeld[dice].Add(1);
            for (int32_t i = 0; i < codes.Count; ++i) {
                const int code = codes.Codes[static_cast<size_t>(i)];
                ByHeld[dice].Add(code);
                DiceOfCode[code] |= uint64_t{1} << dice;
            }
        }
        for (int code = 0; code < RollEventCount; ++code)
            ByHeld[AllCopiesHeld].Add(code);
    }
};
constexpr CodeTables Tables;

bool CopyHeld(const RollCounters& counters, int32_t code) {
    assert(counters.CopiesHeld >= 0 && counters.CopiesHeld <= AllCopiesHeld);
    return Tables.ByHeld[counters.CopiesHeld].Has(code);
}

// The pending rolls of the code's dice.
int64_t PendingRollsOf(const RollCounters& counters, int32_t code) {
    int64_t rolls = 0;
    for (uint64_t bits = counters.PendingMask & Tables.DiceOfCode[static_cast<size_t>(code)]; bits != 0;
         bits &= bits - 1)
        rolls += counters.PendingDice[static_cast<size_t>(std::countr_zero(bits))];
    return rolls;
}

// Whether the count copies of the held dice's codes are still to be worked out from the pending
// rolls: the roll of those dice has not been folded in yet.
bool HeldRollPending(const RollCounters& counters) {
    return counters.CopiesHeld < DiceCount &&
           counters.PendingDice[static_cast<size_t>(counters.CopiesHeld)] > 0;
}

// Before anything but a roll changes the Auto-Bet counters or their copies, every code's copy is
// made to stand on its own.
void HoldAllCopies(RollCounters& counters) {
    if (counters.CopiesHeld == AllCopiesHeld)
        return;
    for (int32_t code = 0; code < RollEventCount; ++code) {
        const auto c = static_cast<size_t>(code);
        // Each reads only the code's own copy, written after it.
        const int32_t countBefore = AutoBetRollCountBefore(counters, code);
        if (!CopyHeld(counters, code))
            counters.AutoBetRolledAtCopy[c] = counters.AutoBetRolledAt[c];
        counters.AutoBetRollCountCopy[c] = countBefore;
    }
    counters.CopiesHeld = AllCopiesHeld;
}

// Counts one occurrence of code c: its gap and its rolls-since back to 0 (its counts follow from the
// dice). KeepCopy first keeps its Auto-Bet rolled-at as its copy.
template <bool KeepCopy>
void CountCode(RollCounters& counters, size_t c, uint32_t rollNumber) {
    // Read once: the stores below could otherwise make the compiler read it again.
    const uint32_t rolledAt = counters.RolledAt[c];
    if constexpr (KeepCopy)
        counters.AutoBetRolledAtCopy[c] = counters.AutoBetRolledAt[c];
    // Compared unsigned, a gap a damaged game file made negative counts as a long one instead of
    // indexing outside the table; every gap a game can make compares as before.
    const uint32_t gap = rollNumber - rolledAt;
    if (gap < static_cast<uint32_t>(LongestGap)) [[likely]] {
        CountUp(counters.RollGapCount[c + RollEventCount * gap]);
    } else {
        CountUp(counters.RollGapCount[c + RollEventCount * LongestGap]);
        counters.RollGapCount[c] = SaturatingSum(counters.RollGapCount[c], gap);
    }
    counters.RolledAt[c] = rollNumber;
    counters.AutoBetRolledAt[c] = rollNumber;
}

}  // namespace

int32_t RollCountOf(const RollCounters& counters, int32_t code) {
    return SaturatingSum(counters.RollCount[static_cast<size_t>(code)], PendingRollsOf(counters, code));
}

int32_t AutoBetRollCountOf(const RollCounters& counters, int32_t code) {
    return SaturatingSum(counters.AutoBetRollCount[static_cast<size_t>(code)],
                         PendingRollsOf(counters, code));
}

void FoldPendingRolls(RollCounters& counters) {
    if (counters.PendingMask == 0)
        return;
    if (HeldRollPending(counters)) {
        const RollEventCodes& codes = CodesByDice.ByDice[counters.CopiesHeld / 6][counters.CopiesHeld % 6];
        for (int32_t i = 0; i < codes.Count; ++i) {
            const int32_t code = codes.Codes[static_cast<size_t>(i)];
            counters.AutoBetRollCountCopy[static_cast<size_t>(code)] = AutoBetRollCountBefore(counters, code);
        }
    }
    for (uint64_t bits = counters.PendingMask; bits != 0; bits &= bits - 1) {
        const auto dice = static_cast<size_t>(std::countr_zero(bits));
        const int64_t rolls = counters.PendingDice[dice];
        const RollEventCodes& codes = CodesByDice.ByDice[dice / 6][dice % 6];
        for (int32_t i = 0; i < codes.Count; ++i) {
            const auto c = static_cast<size_t>(codes.Codes[static_cast<size_t>(i)]);
            counters.RollCount[c] = SaturatingSum(counters.RollCount[c], rolls);
            counters.AutoBetRollCount[c] = SaturatingSum(counters.AutoBetRollCount[c], rolls);
        }
        counters.PendingDice[dice] = 0;
    }
    counters.PendingMask = 0;
}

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
    FoldPendingRolls(counters);
    counters.AutoBetRollCount[static_cast<size_t>(code)] = count;
}

int32_t AutoBetRollCountBefore(const RollCounters& counters, int32_t code) {
    const auto c = static_cast<size_t>(code);
    if (!CopyHeld(counters, code))
        return AutoBetRollCountOf(counters, code);
    // The roll's own codes, while it is pending: their count less that roll.
    if (code > 1 && HeldRollPending(counters))
        return SaturatingSum(counters.AutoBetRollCount[c], PendingRollsOf(counters, code) - 1);
    return counters.AutoBetRollCountCopy[c];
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
    if (RollGapCount != other.RollGapCount || ShooterCounter != other.ShooterCounter)
        return false;
    for (int32_t code = 0; code < RollEventCount; ++code) {
        if (RollCountOf(*this, code) != RollCountOf(other, code) ||
            AutoBetRollCountOf(*this, code) != AutoBetRollCountOf(other, code) ||
            RollsSince(*this, code) != RollsSince(other, code) ||
            AutoBetRollsSince(*this, code) != AutoBetRollsSince(other, code) ||
            AutoBetRollCountBefore(*this, code) != AutoBetRollCountBefore(other, code) ||
            AutoBetRollsSinceBefore(*this, code) != AutoBetRollsSinceBefore(other, code))
            return false;
    }
    return true;
}

void TakeAutoBetCounterSnapshots(RollCounters& counters) {
    counters.CopiesHeld = NoCopiesHeld;
    counters.RollNumberBefore = counters.RollNumber;
}

void CountRoll(RollCounters& counters, int32_t die1, int32_t die2, int32_t previousPoint) {
    const RollEventCodes& codes = RollEventCodesOf(die1, die2);
    const int32_t dice = DiceOf(die1, die2);
    CountUp(counters.RollCount[0]);
    CountUp(counters.ShooterCounter[ShooterRolls]);
    if (previousPoint == 0)
        CountUp(counters.ShooterCounter[ComeOutRolls]);
    // One more roll for every code's rolls-since; the codes the dice belong to go back to 0 below.
    const uint32_t rollNumber = ++counters.RollNumber;
    // The roll's own Auto-Bet counters keep their values before it as their copies, unless a second
    // roll comes before the copies are taken again.
    if (counters.CopiesHeld == NoCopiesHeld) {
        counters.CopiesHeld = dice;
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
    // After the copies: a pending roll of the held dice tells that their count copies are due.
    ++counters.PendingDice[static_cast<size_t>(dice)];
    counters.PendingMask |= uint64_t{1} << dice;
    CountUp(counters.AutoBetRollCount[0]);
    CountUp(counters.AutoBetRollCount[1]);
}

}  // namespace rv
