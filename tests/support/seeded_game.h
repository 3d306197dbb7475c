#pragma once

#include <cstdint>

#include "dice/seed_rng.h"
#include "vocab/game_state.h"

namespace rv::testing {

// A game that plays the same dice on every run: the notices off, so that no question waits for a
// player, and the dice from RNG #4 seeded with `seed`.
inline void PlaySeededDice(GameState& state, int32_t seed) {
    state.Settings.NoticeFlags = 0;
    state.Settings.RngChoice = RngKind::Rng4Ran2;
    SeedGenerator(state.Dice, state.Settings, seed);
}

}  // namespace rv::testing
