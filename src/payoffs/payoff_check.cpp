#include "payoffs/payoff_check.h"

#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// The rows the Payoffs tab does not edit: the line bets and their odds copies, the Field (paid by its
// own table) and the split bets, whose Wager counts parts.
bool IsEditedRow(int32_t bet) {
    return bet != bet::PassLine && bet != bet::PassLineOdds && bet != bet::DontPass &&
           bet != bet::DontPassOdds && bet != bet::Field && bet != bet::CAndE && bet != bet::Horn &&
           bet != bet::World;
}

}  // namespace

bool BetPayoffRowIsUsable(int32_t bet, const Payoff& row) {
    if (row.Wager <= Money())
        return false;
    return !IsEditedRow(bet) || row.Win > Money();
}

bool FieldPayoffRowIsUsable(const Payoff& row) {
    return row.Wager > Money() && row.Win >= -row.Wager;
}

int32_t RepairPayoffTables(PayoffTables& tables) {
    const PayoffTables defaults = DefaultPayoffTables();
    int32_t repaired = 0;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        if (!BetPayoffRowIsUsable(bet, tables.BetPayoff[bet])) {
            tables.BetPayoff[bet] = defaults.BetPayoff[bet];
            ++repaired;
        }
    }
    bool anyWin = false;
    for (int32_t row = 1; row <= FieldCombinations; ++row) {
        if (!FieldPayoffRowIsUsable(tables.FieldPayoff[row])) {
            tables.FieldPayoff[row] = defaults.FieldPayoff[row];
            ++repaired;
        }
        anyWin = anyWin || tables.FieldPayoff[row].Win > Money();
    }
    if (!anyWin) {
        tables.FieldPayoff = defaults.FieldPayoff;
        repaired += FieldCombinations;
    }
    return repaired;
}

}  // namespace rv
