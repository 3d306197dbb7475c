/*
 * Checks the five chip values held in the bet amounts and replaces them when they break the rules.
 */
#include "vocab/chip_values.h"

#include "vocab/bets_state.h"

namespace rv {

bool ChipValuesAreValid(const BetsState& bets) {
    const Money smallest = bets.BetAmount[bet::BettingUnit];
    // Checked first, as the remainder below divides by it.
    if (smallest <= Money())
        return false;
    for (int32_t slot = bet::BettingUnit + 1; slot <= bet::LastChipValue; ++slot) {
        const Money chip = bets.BetAmount[slot];
        // Equal neighbours pass; 5 then 12 fails, leaving remainder 2.
        if (chip < bets.BetAmount[slot - 1] || chip.Units() % smallest.Units() != 0)
            return false;
    }
    return true;
}

bool RepairChipValues(BetsState& bets) {
    if (ChipValuesAreValid(bets))
        return false;
    const auto defaults = DefaultBetAmounts();
    // All five are replaced together, since a default beside a kept value could break the multiple
    // rule.
    for (int32_t slot = bet::BettingUnit; slot <= bet::LastChipValue; ++slot)
        bets.BetAmount.Set(slot, defaults[slot]);
    return true;
}

bool RuleUnitCodeIsValid(int32_t code) {
    return code >= 0 && code <= 6;
}

}  // namespace rv
