#pragma once

#include <cstdint>
#include <limits>

namespace rv {

// The counters a game keeps are 32-bit, as the game file holds them, and a game may go on for more
// rolls than that: a count that reaches the top of its range stays there instead of wrapping round
// to a negative count.
inline constexpr int32_t LargestCount = std::numeric_limits<int32_t>::max();

inline void CountUp(int32_t& count) {
    if (count < LargestCount)
        ++count;
}

inline int32_t SaturatingSum(int32_t count, int64_t add) {
    const int64_t sum = static_cast<int64_t>(count) + add;
    return sum > LargestCount ? LargestCount : static_cast<int32_t>(sum);
}

}  // namespace rv
