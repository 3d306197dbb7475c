/*
 * Scans the Field's payoff rows and reports the first fault found, or a default result when there
 * is none.
 */
#include "payoffs/field_check.h"

namespace rv {

FieldCheckResult CheckFieldPayoffs(const PayoffTables& tables) {
    bool anyWin = false;
    for (int32_t combination = 1; combination <= FieldCombinations; ++combination) {
        const Payoff& row = tables.FieldPayoff[combination];
        // A loss of exactly the wager passes.
        if (row.Win < -row.Wager)
            return {FieldCheckFault::LossAboveWager, combination};
        anyWin = anyWin || row.Win > Money();
    }
    if (!anyWin)
        return {FieldCheckFault::NoWinningCombination, 1};
    return {};
}

}  // namespace rv
