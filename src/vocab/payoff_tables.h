#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"

namespace rv {

// One payoff ratio: a winning bet of A is paid A x Win / Wager. `IsTo` only chooses how the ratio is
// shown: Win "to" Wager, or Win + Wager "for" Wager. Wager is above 0 in every row of a bet; a row
// that belongs to no bet is all 0, its flag included.
struct Payoff {
    Money Win;
    bool IsTo = false;
    Money Wager;

    bool operator==(const Payoff&) const = default;
};

// Rows 0..100 by bet number; row 0 is settlement's working row, rows 84..100 belong to no bet and
// stay 0.
inline constexpr int32_t BetPayoffRows = 101;
inline constexpr int32_t FieldCombinations = 21;

// The unordered dice pairs of the Field table, 1..21: 1-1, 1-2, 1-3, 2-2, 1-4, 2-3, ... 5-6, 6-6.
int32_t FieldCombinationOf(int32_t die1, int32_t die2);

struct PayoffTables;
PayoffTables DefaultPayoffTables();

// What every bet and every Field combination pays. Both tables are saved in the game file.
struct PayoffTables {
    std::array<Payoff, BetPayoffRows> BetPayoff{};
    // Rows 1..21 by Field combination; row 0 is never read.
    std::array<Payoff, FieldCombinations + 1> FieldPayoff{};

    bool operator==(const PayoffTables&) const = default;
};

// Fills both tables with the standard casino ratios; while a point is on, the line-odds rows then
// follow the point.
void SetDefaultPayoffs(PayoffTables& tables, int32_t point);

// Copies the odds ratios of the point into the Pass Line Odds row (from the Come Odds row on the
// point) and the Don't Pass Odds row (from the Don't Come Odds row). Callers call it only while a
// point is on.
void SetLineOddsPayoffs(PayoffTables& tables, int32_t point);

}  // namespace rv
