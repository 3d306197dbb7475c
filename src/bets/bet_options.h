#pragma once

#include <cstdint>

#include "vocab/auto_play_state.h"

namespace rv {

// The preset choices for a bet that won, pushed or was handed back, as the Auto-Play window offers
// them. Manual asks with the winner dialog, and in Hyper-Drive takes the bet down as
// TakeBetAndWinnings does; the two rule choices change the bet by the rule of their slot.
enum class WinningBetOption : int32_t {
    Manual = 0,
    TakeBetAndWinnings = 1,
    SameBetTakeWinnings = 2,
    PressOneUnit = 3,
    PressDouble = 4,
    Parlay = 5,
    SameBetByRule = 6,  // " Same Bet:"
    BetByRule = 7,      // " Bet:"
};

// The preset choices for a bet that lost, as the Auto-Play window offers them.
enum class LosingBetOption : int32_t {
    Manual = 0,
    NoBetTakeRemainder = 1,
    BetRemainder = 2,
    SameBet = 3,
    SameBetPlusOneUnit = 4,
    DoubleBet = 5,
    SameBetByRule = 6,  // " Same Bet:"
    BetByRule = 7,      // " Bet:"
};

// The preset choices the state holds.
constexpr WinningBetOption WinningOptionOf(const AutoPlayState& autoPlay) {
    return static_cast<WinningBetOption>(autoPlay.WinningBetsHandling);
}
constexpr LosingBetOption LosingOptionOf(const AutoPlayState& autoPlay) {
    return static_cast<LosingBetOption>(autoPlay.LosingBetsHandling);
}

}  // namespace rv
