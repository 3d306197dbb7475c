#pragma once

#include <cstdint>

namespace rv {

struct BetsState;

// Chip values read from a file are checked before they are used: every rounding divides by the
// smallest one. They are valid when all five are above 0, listed in ascending order and whole
// multiples of the smallest, as the Configure window insists.
bool ChipValuesAreValid(const BetsState& bets);

// Puts back the built-in chip values 1, 5, 25, 100 and 500 when the five are not valid; returns
// whether it did.
bool RepairChipValues(BetsState& bets);

// The unit codes of the bet-change rules: 0 dollars, 1 percent, 2..6 the five chip values.
bool RuleUnitCodeIsValid(int32_t code);

}  // namespace rv
