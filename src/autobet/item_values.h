#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"

namespace rv {

struct GameState;
struct RollCounters;

// The value of an item an Auto-Bet line names: an action's "of" item (a value-list code with its
// number) or a condition's compare item. Codes 1..83 are bets; the number is a chip-stack number
// (1600, 1601) or a count of rolls (1401). A code the value list does not hold gives 0; a chip-stack
// number outside 0..99 throws TrappedError(SubscriptOutOfRange), which ends the pass.

// The value now: after the roll was settled and every earlier line of the pass acted.
Money AutoBetValueOf(const GameState& state, int32_t item, int32_t number);
// The value "of the last": as it stood when the dice were last thrown.
Money AutoBetValueOfLast(const GameState& state, int32_t item, int32_t number);

// percent x value / 100: the product in Money, the division in double, kept to four decimals.
Money PercentOfValue(const GameState& state, int32_t item, int32_t number, Money percent);
Money PercentOfLastValue(const GameState& state, int32_t item, int32_t number, Money percent);

// Clears one roll event's four Auto-Bet counters ("Reset rolls"). An event outside 0..90 throws
// TrappedError(SubscriptOutOfRange).
void ResetAutoBetRollCounts(RollCounters& counters, int32_t event);

// The chip stack (100..199) whose number the value of chip stack `stack` holds, rounded to the
// nearest whole number with halves to the even one; 0 when that value names no stack (below 0, or
// 100 and above once rounded).
int32_t ReferencedChipStack(const std::array<Money, 201>& amounts, int32_t stack);

// The bet number of chip stack n; throws TrappedError(SubscriptOutOfRange) outside 0..99.
int32_t ChipStackBet(int32_t number);

// Nearest whole amount, halves to the even one.
Money NearestWhole(Money amount);

}  // namespace rv
