#pragma once

#include <array>
#include <cstdint>

#include "bets/bet_numbers.h"
#include "bets/bet_payoff.h"
#include "common/money.h"
#include "game/game_state.h"
#include "payoffs/payoff_tables.h"

namespace rv {

// The payoff of the actual wager of each bet, remembered by bet and outcome with everything it was
// figured from: the amount, the bet's payoff row, the betting unit and, for a Lay or Buy bet, the vig
// held and the charge-all setting. A bet whose amount is put back between rolls is paid the same
// again and again, so most settlements read their figure here instead of working it out. A bet paid
// at a row the dice or the point choose is figured every time.
class ActualPayoffCache {
public:
    // Exactly ComputeBetPayoff(state, WagerKind::Actual, bet, decision, amount, roll). The figure is
    // held here and stays as it is until the next call. Inline: it runs for every bet with money that
    // a roll decides.
    const BetPayoffFigure& Figure(const GameState& state, int32_t bet, int32_t decision, Money amount,
                                  const SettleRoll& roll) {
        Entry& entry = m_entries[bet][decision >= 1 ? 1 : 0];
        if (entry.Valid && Unchanged(entry, state, bet, amount))
            return entry.Figure;
        return Refigure(entry, state, bet, decision, amount, roll);
    }

private:
    struct Entry {
        bool Valid = false;
        bool VigOnAllBets = false;
        Money Amount;
        Money Unit;
        Money HeldVig;
        Payoff Row;
        BetPayoffFigure Figure;
    };

    static bool Unchanged(const Entry& entry, const GameState& state, int32_t bet, Money amount) {
        const BetsState& bets = state.Bets;
        if (entry.Amount != amount || entry.Unit != bets.BetAmount[bet::BettingUnit] ||
            entry.Row != state.Payoffs.BetPayoff[bet])
            return false;
        if (IsLayBet(bet))
            return entry.HeldVig == bets.LayVigHeld[bet - bet::FirstLay] &&
                   entry.VigOnAllBets == state.Settings.LayVigAllBetsOn;
        if (IsBuyBet(bet))
            return entry.HeldVig == bets.BuyVigHeld[bet - bet::FirstBuy] &&
                   entry.VigOnAllBets == state.Settings.BuyVigAllBetsOn;
        return true;
    }
    static const BetPayoffFigure& Refigure(Entry& entry, const GameState& state, int32_t bet,
                                           int32_t decision, Money amount, const SettleRoll& roll);

    // By bet 1..83, a loss (0) or a win (1).
    std::array<std::array<Entry, 2>, bet::LastBet + 1> m_entries{};
};

}  // namespace rv
