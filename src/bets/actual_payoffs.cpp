/*
 * Works out a payoff through ComputeBetPayoff and notes the inputs beside it, so that a later call
 * can compare them and reuse the result.
 */
#include "bets/actual_payoffs.h"

#include <cassert>

namespace rv {

const BetPayoffFigure& ActualPayoffCache::Refigure(Entry& entry, const GameState& state, int32_t bet,
                                                   int32_t decision, Money amount, const SettleRoll& roll) {
    assert(IsBet(bet));
    entry.Figure = ComputeBetPayoff(state, WagerKind::Actual, bet, decision, amount, roll);
    const BetsState& bets = state.Bets;
    entry.Amount = amount;
    entry.Unit = bets.BetAmount[bet::BettingUnit];
    entry.Row = state.Payoffs.BetPayoff[bet];
    entry.HeldVig = Money();
    entry.VigOnAllBets = false;
    if (IsLayBet(bet)) {
        // The held vigs are indexed from the first bet of their kind, so FirstLay reads element 0,
        // as FirstBuy does below.
        entry.HeldVig = bets.LayVigHeld[bet - bet::FirstLay];
        entry.VigOnAllBets = state.Settings.LayVigAllBetsOn;
    } else if (IsBuyBet(bet)) {
        entry.HeldVig = bets.BuyVigHeld[bet - bet::FirstBuy];
        entry.VigOnAllBets = state.Settings.BuyVigAllBetsOn;
    }
    // The inputs above are all a figure of the bet's own row depends on.
    entry.Valid = !PayoffFollowsRoll(bet);
    return entry.Figure;
}

}  // namespace rv
