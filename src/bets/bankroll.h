#pragma once

#include <cstdint>

#include "common/money.h"

namespace rv {

class Game;

// The bank limit, either way: the bankroll may not exceed it, nor (when negative amounts are allowed)
// go below minus it.
inline constexpr Money BankLimit = Money::FromUnits(9'999'999 * Money::Scale);

// Which way money moves through the table's ATM: a withdrawal from the ATM puts it into the bankroll,
// a deposit takes it out.
enum class AtmKind : int32_t { Withdrawal = 0, Deposit = 1 };

// Who asks: the Configure window's buttons (whose cuts are always told, and whose deposit text does not
// send the player to the Configuration screen) or an Auto-Bet action.
enum class AtmCaller { ConfigureWindow, Script };

struct AtmResult {
    // The amount moved, as its kind; below the request when it was cut.
    Money Allowed;
    bool Cut = false;
};

// Moves money between the ATM and the bankroll within the bank limit, the bets on the table and the
// negative-bankroll setting, changing the invested bankroll by what was moved. A cut is told to the
// player. A negative amount is the opposite transaction of its size, with that kind's checks.
AtmResult AtmTransaction(Game& game, AtmKind kind, Money amount, AtmCaller caller);

// Called when the bankroll is beyond the bank limit either way: stops the rolling and, in Hyper-Drive,
// gives the stop reason; otherwise congratulates (with a shower of chips when the roll just settled
// broke the limit) or commiserates.
void CheckBankLimit(Game& game);

}  // namespace rv
