#pragma once

#include <cstdint>
#include <limits>

#include "common/int128.h"
#include "common/money.h"

namespace rv {

// A sum of bankrolls in ten-thousandths as an amount. A sum that fits 64 bits, as every real one
// does, converts in hardware; the wide conversion is done in software and costs the roll more than
// the rest of the average. Both are exact.
constexpr long double BankrollSumAsAmount(Int128 units) {
    if (units >= std::numeric_limits<int64_t>::min() && units <= std::numeric_limits<int64_t>::max())
        return static_cast<long double>(static_cast<int64_t>(units)) / Money::Scale;
    return static_cast<long double>(units) / Money::Scale;
}

// The average of `count` bankrolls that add up to `sum`; nothing for no bankroll.
inline Money BankrollQuotient(long double sum, long double count) {
    if (count == 0)
        return Money();
    return Money::FromDouble(static_cast<double>(sum / count));
}

}  // namespace rv
