#pragma once

#include "vocab/roll_state.h"

namespace rv {

// Marks the game changed since it was last saved or opened, for a change the game file keeps that
// no command of the core has marked: a window opened or moved, a view option of a window.
inline void MarkGameModified(RollState& roll) {
    roll.GameModified = true;
}

}  // namespace rv
