#include "bets/max_bet_cache.h"

#include "bets/bet_limits.h"
#include "bets/bet_numbers.h"
#include "game/game_state.h"

namespace rv {
namespace {

bool IsKept(int32_t bet) {
    return bet >= 0 && bet < BetPayoffRows && !IsDoOdds(bet) && !IsDontOdds(bet) && bet != bet::Horn &&
           bet != bet::World && bet != bet::CAndE;
}

}  // namespace

Money MaxBetCache::MaxBet(GameState& state, int32_t bet) {
    if (!IsKept(bet))
        return ComputeMaxBet(state, bet);
    const GameSettings& settings = state.Settings;
    const Money unit = BettingUnit(state.Bets);
    const Payoff& row = state.Payoffs.BetPayoff[bet];
    Entry& entry = m_entries[bet];
    if (entry.Valid && entry.MaximumBet == settings.MaximumBet &&
        entry.MaxPropBetPayoff == settings.MaxPropBetPayoff && entry.Unit == unit &&
        entry.Row.Win == row.Win && entry.Row.Wager == row.Wager)
        return entry.Maximum;
    const Money maximum = ComputeMaxBet(state, bet);
    entry = {settings.MaximumBet, settings.MaxPropBetPayoff, unit, row, maximum, true};
    return maximum;
}

}  // namespace rv
