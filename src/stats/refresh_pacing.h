#pragma once

#include <cstdint>

namespace rv {

// How long the windows that follow the game wait before their next refresh while rolls go on. The
// wait grows with what the last refresh cost, so that the refresh takes about a fortieth of the
// time whatever windows are open, but never less than a frame of a 30-a-second display, and never so
// long that a window would stand still for more than a second while the run moves.
struct RefreshPacing {
    static constexpr int64_t ShortestWaitMicroseconds = 33'000;
    static constexpr int64_t LongestPeriodMicroseconds = 1'000'000;
    // The share of the time the refresh may take: one part in `TimeShareDivisor`.
    static constexpr int64_t TimeShareDivisor = 40;
};

// The milliseconds to wait after a refresh that took `costMicroseconds` (its figures and its
// painting) before the next one.
int32_t WaitAfterRefreshMilliseconds(int64_t costMicroseconds);

}  // namespace rv
