#pragma once

#include <cstdint>

#include "vocab/bet_bits.h"

namespace rv {

struct BetsState;

// Whether a bet works on the next roll. A bet that is not working is left alone when the roll decides
// it; an odds bet that is not working is returned instead. The values are those the game file stores.
// A byte each, so that the roll copies and scans the 84 states of the table in a few vector steps.
enum class WorkingState : int8_t {
    CalledOff = -1,
    NotWorking = 0,
    Working = 1,
    CalledOn = 2,
};

// Whether a bet in the state works on the roll: working or called ON.
constexpr bool Works(WorkingState state) {
    return state == WorkingState::Working || state == WorkingState::CalledOn;
}

// After each roll, after a game is opened and whenever the come-out list changes: when the roll has
// just set the point every bet not working starts working; on the come-out every bet that is not
// called ON or OFF takes its come-out state.
void ResetBetWorkingStates(BetsState& bets, int32_t point, int32_t diceTotal);

// The built-in come-out list: the odds of the line bets and of the Come points, the Place and Buy bets,
// and the Come and Don't Come bets in the box are off on the come-out; everything else works. Then
// resets the working states.
void SetDefaultComeOutStates(BetsState& bets, int32_t point, int32_t diceTotal);

// The bets that work on the next roll (working or called ON), a bit by bet number.
BetBits WorkingBets(const BetsState& bets);

}  // namespace rv
