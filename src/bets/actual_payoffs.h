#pragma once

#include <array>
#include <cstdint>

#include "bets/bet_numbers.h"
#include "bets/bet_payoff.h"
#include "common/money.h"
#include "game/game_state.h"
#include "payoffs/payoff_tables.h"

namespace rv {

// A decided actual wager: its payoff and, when the net is not 0, the wager as the statistics book it.
struct ActualPayoff {
    BetPayoffFigure Figure;
    Money DecidedWager;
};

// The payoff of the actual wager of each bet, remembered by bet and outcome with everything it was
// figured from: the amount, the bet's own payoff row and the row it was paid at, the betting unit
// and, for a Lay or Buy bet, the vig held and the charge-all setting. A bet whose amount is put back
// between rolls is paid the same again and again, so most settlements read their figure here instead
// of working it out.
class ActualPayoffCache {
public:
    // Exactly ComputeBetPayoff(state, WagerKind::Actual, bet, decision, amount, roll) and, for a net
    // that is not 0, DecidedWager(state, WagerKind::Actual, bet, amount). Held here and left as it is
    // until the next call. Inline: it runs for every bet with money that a roll decides.
    const ActualPayoff& PayoffOf(const GameState& state, int32_t bet, int32_t decision, Money amount,
                                 const SettleRoll& roll) {
        Entry& entry = m_entries[bet][decision >= 1 ? 1 : 0];
        if (entry.Valid && Unchanged(entry, state, bet, decision, amount, roll))
            return entry.Result;
        return Refigure(entry, state, bet, decision, amount, roll);
    }

private:
    struct Entry {
        bool Valid = false;
        bool VigOnAllBets = false;
        Money Amount;
        Money Unit;
        Money HeldVig;
        Payoff OwnRow;
        Payoff PaidRow;
        ActualPayoff Result;
    };

    static bool Unchanged(const Entry& entry, const GameState& state, int32_t bet, int32_t decision,
                          Money amount, const SettleRoll& roll) {
        const BetsState& bets = state.Bets;
        if (entry.Amount != amount || entry.Unit != bets.BetAmount[bet::BettingUnit] ||
            entry.OwnRow != state.Payoffs.BetPayoff[bet])
            return false;
        if (PayoffFollowsRoll(bet))
            return entry.PaidRow == PayingRow(state, bet, decision, roll);
        if (IsLayBet(bet))
            return entry.HeldVig == bets.LayVigHeld[bet - bet::FirstLay] &&
                   entry.VigOnAllBets == state.Settings.LayVigAllBetsOn;
        if (IsBuyBet(bet))
            return entry.HeldVig == bets.BuyVigHeld[bet - bet::FirstBuy] &&
                   entry.VigOnAllBets == state.Settings.BuyVigAllBetsOn;
        return true;
    }
    // Out of line, so that the reading above keeps its figures in registers on the path nearly every
    // settlement takes.
    [[gnu::noinline]] static const ActualPayoff& Refigure(Entry& entry, const GameState& state, int32_t bet,
                                                          int32_t decision, Money amount,
                                                          const SettleRoll& roll);

    // By bet 1..83, a loss (0) or a win (1).
    std::array<std::array<Entry, 2>, bet::LastBet + 1> m_entries{};
};

}  // namespace rv
