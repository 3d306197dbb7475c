#pragma once

namespace rv::testing {

// How long a test waits for what it expects before it takes the program for hung. A test waits for the
// event it means (a count reached, a window shown, a label updated), never for a length of time, so it
// passes alike on a fast machine and on a slow or busy one; only a hang ever reaches this.
inline constexpr int HangMilliseconds = 60'000;

}  // namespace rv::testing
