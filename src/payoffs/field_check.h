#pragma once

#include <cstdint>

#include "vocab/payoff_tables.h"

namespace rv {

enum class FieldCheckFault {
    None,
    // A combination would lose more than the amount wagered.
    LossAboveWager,
    // No combination wins: the Field could never pay.
    NoWinningCombination,
};

struct FieldCheckResult {
    FieldCheckFault Fault = FieldCheckFault::None;
    // The combination 1..21 the fault is shown on: the first that loses too much, or the first row
    // when none wins.
    int32_t Combination = 0;

    bool operator==(const FieldCheckResult&) const = default;
};

// The Field checks of the Configure window, in one pass over the 21 combinations: every loss is
// tested first, the winning row only once all losses have passed.
FieldCheckResult CheckFieldPayoffs(const PayoffTables& tables);

}  // namespace rv
