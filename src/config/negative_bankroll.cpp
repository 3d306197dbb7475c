/*
 * Weighs the bankroll, then the bankroll less all current bets, against zero and words a refusal
 * for the first that falls below.
 */
#include "config/negative_bankroll.h"

#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {

std::optional<std::string> NegativeBankrollOffRefusal(const GameState& state) {
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    if (bankroll < Money())
        return std::string(
            "Before you can un-check this box you must first establish a non-negative bankroll by "
            "either:\r\r -- Winning some more money, or\r -- Making a withdrawal from the ATM.");
    // Bets equal to the bankroll pass. With a bankroll of 100 and bets of 130, the message asks
    // for a withdrawal of 30.
    if (bankroll - state.Bets.TotalBet < Money())
        return "The amount of your current bets exceeds your current bankroll.  Therefore, before you can "
               "un-check this box you must either:\r\r -- Reduce the amount of your current bets, or \r"
               " -- Make at least a $" +
               PlainText(state.Bets.TotalBet - bankroll) + " withdrawal from the ATM.";
    return std::nullopt;
}

}  // namespace rv
