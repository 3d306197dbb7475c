#pragma once

#include "common/trapped_error.h"

namespace rv::testing {

// What a side of a comparison between a shortcut and the general steps leaves besides its game:
// whether it trapped. Both sides must trap alike, after the same partial changes.
struct Outcome {
    bool Threw = false;
};

template <typename Steps>
Outcome Attempt(Steps steps) {
    Outcome outcome;
    try {
        steps();
    } catch (const TrappedError&) {
        outcome.Threw = true;
    }
    return outcome;
}

}  // namespace rv::testing
