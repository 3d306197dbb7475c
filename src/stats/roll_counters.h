#pragma once

#include <array>
#include <cstdint>

namespace rv {

// Roll-event codes: 0 every roll, 1 every roll in the Auto-Bet counters only, 2..89 classes of
// outcomes (totals, exact dice, unordered pairs, hard ways, number groups, die faces), 90 never.
inline constexpr int32_t RollEventCount = 91;
inline constexpr int32_t LongestGap = 200;
inline constexpr int32_t ShooterCounterSlots = 20;

// Slots of ShooterCounter, the shooter statistics.
enum ShooterSlot : int32_t {
    ShooterRolls = 0,
    ShooterPasses = 1,
    HandsCompleted = 2,
    MostRollsInHand = 3,
    MostPassesInHand = 4,
    RollsOfCompletedHands = 5,
    PassesOfCompletedHands = 6,
    PointsEstablished = 7,
    PointPasses = 8,
    ComeOutPasses = 9,
    Passes = 10,
    SevenOuts = 11,
    ComeOutMisses = 12,
    Misses = 13,
    ComeOutRolls = 14,
    ShooterMisses = 15,
    MostMissesInHand = 16,
    LastShooterRolls = 17,
    LastShooterPasses = 18,
    LastShooterMisses = 19,
};

// How often each class of outcome came, how many rolls ago it came last, the gaps between its
// occurrences, the Auto-Bet script's own copies, and the shooter statistics. A new game clears it;
// the game file keeps it.
struct RollCounters {
    std::array<int32_t, RollEventCount> RollCount{};
    std::array<int32_t, RollEventCount> RollsSince{};
    std::array<int32_t, RollEventCount> AutoBetRollCount{};
    std::array<int32_t, RollEventCount> AutoBetRollsSince{};
    std::array<int32_t, RollEventCount> AutoBetRollCountBefore{};
    std::array<int32_t, RollEventCount> AutoBetRollsSinceBefore{};
    // Element code + 91 × gap: occurrences that came gap rolls after the previous one (1..199);
    // gap 200 counts the gaps of 200 or more and gap 0 holds their sum.
    std::array<int32_t, RollEventCount*(LongestGap + 1)> RollGapCount{};
    std::array<int32_t, ShooterCounterSlots> ShooterCounter{};

    int32_t GapCount(int32_t code, int32_t gap) const { return RollGapCount[code + RollEventCount * gap]; }
    bool operator==(const RollCounters&) const = default;
};

// The codes one roll counts, in the order they are counted: the two die faces, the exact dice,
// the total (3..11) and the unordered pair of a point total made with different dice, then the
// number groups the total belongs to.
struct RollEventCodes {
    std::array<int8_t, 16> Codes{};
    int32_t Count = 0;
};
const RollEventCodes& RollEventCodesOf(int32_t die1, int32_t die2);

// Counts one occurrence of a code: its counts, its gap, and its rolls-since back to 0.
void CountRollEvent(RollCounters& counters, int32_t code);

// Copies the Auto-Bet counters as they stand before a roll into AutoBetRollCountBefore and
// AutoBetRollsSinceBefore.
void TakeAutoBetCounterSnapshots(RollCounters& counters);

// Counts a roll once its point logic is done: the roll itself, the shooter's roll (and a come-out
// roll when no point was on), every code's rolls-since, then each code the dice belong to.
void CountRoll(RollCounters& counters, int32_t die1, int32_t die2, int32_t previousPoint);

}  // namespace rv
