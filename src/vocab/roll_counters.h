#pragma once

#include <array>
#include <cstddef>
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

// Which codes' "before" copies RollCounters holds apart (see CopiesHeld): beside the 36 dice, none
// or all.
inline constexpr int32_t NoCopiesHeld = 36;
inline constexpr int32_t AllCopiesHeld = 37;

// How often each class of outcome came, how many rolls ago it came last, the gaps between its
// occurrences, the Auto-Bet script's own copies, and the shooter statistics. A new game clears it;
// the game file keeps it.
//
// How many rolls ago a code came is kept as the roll number it came at, so that a roll touches only
// the codes it counts. Roll numbers count modulo 2^32: a difference of two of them is exact whenever
// the rolls between fit the 32-bit value the game file holds, and otherwise wraps as a counter of
// that width would. Read and write the rolls-since values and the Auto-Bet counters' "before"
// copies only through the functions below, and write AutoBetRollCount outside a roll only through
// SetAutoBetRollCount.
//
// A roll counts its dice once, in PendingDice, rather than each of the codes they belong to: the
// counts of codes 2..89 in RollCount and AutoBetRollCount lag behind by the pending rolls until
// FoldPendingRolls adds them in. Read those counts through RollCountOf and AutoBetRollCountOf, which
// add the pending rolls themselves. Codes 0 and 1 (every roll) are counted at once.
struct RollCounters {
    std::array<int32_t, RollEventCount> RollCount{};
    std::array<int32_t, RollEventCount> AutoBetRollCount{};
    // The roll number each code last came at (AutoBetRolledAt: since the script last reset it). Code
    // 0 is not a roll number but a plain value (RolledAt: the game's roll count when the last roll
    // finished).
    std::array<uint32_t, RollEventCount> RolledAt{};
    std::array<uint32_t, RollEventCount> AutoBetRolledAt{};
    // The Auto-Bet counters as they stood before the roll, for the codes CopiesHeld names: the codes
    // of the dice counted since, (die1 - 1) × 6 + die2 - 1, with codes 0 and 1; NoCopiesHeld; or
    // AllCopiesHeld. A code without a copy has not changed since, so the counters themselves are its
    // copy: taking the copies before a roll costs nothing, and the roll copies the codes it counts.
    // The count copies of the roll's own codes are left unwritten while that roll is pending, since
    // they are then its count less the roll; folding the roll in writes them.
    std::array<int32_t, RollEventCount> AutoBetRollCountCopy{};
    std::array<uint32_t, RollEventCount> AutoBetRolledAtCopy{};
    int32_t CopiesHeld = AllCopiesHeld;
    // Every roll counted, and its value when the Auto-Bet copies were taken.
    uint32_t RollNumber = 0;
    uint32_t RollNumberBefore = 0;
    // The rolls of each dice, (die1 - 1) × 6 + die2 - 1, not yet added into the counts of their
    // codes, and a bit for each dice that has any.
    std::array<uint32_t, 36> PendingDice{};
    uint64_t PendingMask = 0;
    // Element code + 91 × gap: occurrences that came gap rolls after the previous one (1..199);
    // gap 200 counts the gaps of 200 or more and gap 0 holds their sum.
    std::array<int32_t, RollEventCount*(LongestGap + 1)> RollGapCount{};
    std::array<int32_t, ShooterCounterSlots> ShooterCounter{};

    int32_t GapCount(int32_t code, int32_t gap) const { return RollGapCount[code + RollEventCount * gap]; }
    // Equal when every value a reader sees is equal, however it is kept.
    bool operator==(const RollCounters& other) const;
};

// How often a code came, with the pending rolls (for the game, and since the script last reset it).
int32_t RollCountOf(const RollCounters& counters, int32_t code);
int32_t AutoBetRollCountOf(const RollCounters& counters, int32_t code);

// Adds the pending rolls into RollCount and AutoBetRollCount. Nothing a reader sees changes.
void FoldPendingRolls(RollCounters& counters);

// How many rolls ago a code came last (0: on this roll). Code 0 holds the game's roll count when
// the last roll finished.
int32_t RollsSince(const RollCounters& counters, int32_t code);
void SetRollsSince(RollCounters& counters, int32_t code, int32_t rolls);

// The same for the Auto-Bet script's counters, which its initialisation resets on their own.
int32_t AutoBetRollsSince(const RollCounters& counters, int32_t code);
void SetAutoBetRollsSince(RollCounters& counters, int32_t code, int32_t rolls);
void SetAutoBetRollCount(RollCounters& counters, int32_t code, int32_t count);

// The Auto-Bet counters as they stood when their copies were last taken.
int32_t AutoBetRollCountBefore(const RollCounters& counters, int32_t code);
int32_t AutoBetRollsSinceBefore(const RollCounters& counters, int32_t code);
void SetAutoBetRollCountBefore(RollCounters& counters, int32_t code, int32_t count);
void SetAutoBetRollsSinceBefore(RollCounters& counters, int32_t code, int32_t rolls);

// The codes one roll counts, in the order they are counted: the two die faces, the exact dice,
// the total (3..11) and the unordered pair of a point total made with different dice, then the
// number groups the total belongs to.
struct RollEventCodes {
    std::array<int8_t, 16> Codes{};
    int32_t Count = 0;
};
const RollEventCodes& RollEventCodesOf(int32_t die1, int32_t die2);

// Takes the Auto-Bet counters as they stand before a roll as their "before" copies.
void TakeAutoBetCounterSnapshots(RollCounters& counters);

// Counts a roll once its point logic is done: the roll itself, the shooter's roll (and a come-out
// roll when no point was on), the roll number, then each code the dice belong to.
void CountRoll(RollCounters& counters, int32_t die1, int32_t die2, int32_t previousPoint);

}  // namespace rv
