/*
 * Answers from the last few vigs kept for the bet, and figures a new one only when no kept entry
 * has the same inputs.
 */
#include "bets/vig_memo.h"

#include <cassert>

#include "bets/bet_limits.h"
#include "bets/bet_numbers.h"
#include "game/game_state.h"

namespace rv {

Money VigMemo::VigOf(const GameState& state, int32_t bet, Money amount) {
    assert(IsBuyBet(bet) || IsLayBet(bet));
    const bool buy = IsBuyBet(bet);
    const GameSettings& settings = state.Settings;
    const Money unit = BettingUnit(state.Bets);
    const Money rate = buy ? settings.BuyVigRate : settings.LayVigRate;
    const VigRounding rounding = buy ? settings.BuyVigRounding : settings.LayVigRounding;
    const Payoff& row = state.Payoffs.BetPayoff[bet];
    const Money win = buy ? Money() : row.Win;
    const Money wager = buy ? Money() : row.Wager;
    // Lay bets 1..6 take slots 0..5 and Buy bets 37..42 slots 6..11; bet 38 gives 6 + 38 - 37 = 7.
    const size_t slot = buy ? 6 + bet - bet::FirstBuy : bet - bet::FirstLay;
    std::array<Entry, EntriesPerBet>& entries = m_entries[slot];
    for (const Entry& entry : entries) {
        // A changed setting or payoff row simply fails to match, so nothing has to clear the memo.
        if (entry.Valid && entry.Amount == amount && entry.Unit == unit && entry.Rate == rate &&
            entry.Rounding == rounding && entry.Win == win && entry.Wager == wager)
            return entry.Vig;
    }
    const Money vig = buy ? ComputeBuyVig(settings, unit, bet, amount)
                          : ComputeLayVig(settings, state.Payoffs, unit, bet, amount);
    uint8_t& oldest = m_oldest[slot];
    entries[oldest] = {true, amount, unit, rate, rounding, win, wager, vig};
    // After 3 comes 0; a hit leaves this alone, so the entry figured longest ago is replaced next.
    oldest = static_cast<uint8_t>((oldest + 1) % EntriesPerBet);
    return vig;
}

}  // namespace rv
