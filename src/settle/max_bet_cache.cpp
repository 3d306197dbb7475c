/*
 * Figures a bet's maximum when no kept one matches, and keeps it for the next request. Plain bets
 * have one slot each, matched by version alone; odds bets have several, matched also by multiple,
 * flat bet and payoff row.
 */
#include "settle/max_bet_cache.h"

#include <cassert>

#include "settle/bet_limits.h"

namespace rv {

Money MaxBetCache::RefreshPlain(GameState& state, uint64_t version, int32_t bet) {
    Kept& kept = m_plain[bet];
    // The version is stored after the maximum, so the slot is not marked current before its figure
    // is in place.
    kept.Maximum = ComputeMaxBet(state, bet);
    kept.Version = version;
    return kept.Maximum;
}

// The pointer leads into the cache, where a later miss in OddsMaximum can overwrite the entry, so
// use it before asking for more maximums.
const Money* MaxBetCache::KeptOddsMaximum(const GameState& state, uint64_t version, int32_t oddsBet) const {
    assert(IsOddsBet(oddsBet));
    // The entry OddsMaximum would find first.
    const Money multiple = ChosenOddsMultiple(state, oddsBet);
    const Money flat = state.Bets.BetAmount[FlatBetOf(oddsBet)];
    const Payoff& row = state.Payoffs.BetPayoff[oddsBet];
    for (const OddsEntry& entry : m_odds[OddsIndex(oddsBet)]) {
        if (entry.Version == version && entry.Multiple == multiple && entry.Flat == flat && entry.Row == row)
            return &entry.Maximum;
    }
    return nullptr;
}

Money MaxBetCache::OddsMaximum(GameState& state, uint64_t version, int32_t bet) {
    if (!IsOddsBet(bet))
        return ComputeMaxBet(state, bet);
    // The multiple in use is chosen first, as ComputeMaxBet chooses it, and compared once chosen.
    ChooseOddsMultiple(state, bet);
    // Read only after ChooseOddsMultiple has set it; the earlier value could match the wrong
    // entry.
    const Money multiple = state.Bets.OddsMultipleInUse;
    const Money flat = state.Bets.BetAmount[FlatBetOf(bet)];
    const Payoff& row = state.Payoffs.BetPayoff[bet];
    const int32_t index = OddsIndex(bet);
    std::array<OddsEntry, EntriesPerBet>& entries = m_odds[index];
    for (const OddsEntry& entry : entries) {
        if (entry.Version == version && entry.Multiple == multiple && entry.Flat == flat && entry.Row == row)
            return entry.Maximum;
    }
    const Money maximum = ComputeMaxBet(state, bet);
    uint8_t& oldest = m_oldest[index];
    entries[oldest] = {version, maximum, multiple, flat, row};
    // Slots are refilled in a circle: after slot 7 comes slot 0.
    oldest = static_cast<uint8_t>((oldest + 1) % EntriesPerBet);
    return maximum;
}

}  // namespace rv
