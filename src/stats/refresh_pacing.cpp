#include "stats/refresh_pacing.h"

#include <algorithm>

namespace rv {

int32_t WaitAfterRefreshMilliseconds(int64_t costMicroseconds) {
    const int64_t cost = std::max<int64_t>(costMicroseconds, 0);
    // A refresh of cost c followed by a wait of c * (d - 1) takes one part in d of the time.
    const int64_t sharedWait = cost * (RefreshPacing::TimeShareDivisor - 1);
    // The next refresh starts within the longest period after this one started.
    const int64_t longestWait = RefreshPacing::LongestPeriodMicroseconds - cost;
    const int64_t wait = std::max(RefreshPacing::ShortestWaitMicroseconds, std::min(sharedWait, longestWait));
    return static_cast<int32_t>((wait + 999) / 1000);
}

}  // namespace rv
