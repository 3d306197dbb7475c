#include "bets/max_bet_cache.h"

#include <algorithm>

#include "bets/bet_limits.h"
#include "bets/bet_numbers.h"
#include "game/game_state.h"

namespace rv {
namespace {

bool IsSplitBet(int32_t bet) {
    return bet == bet::Horn || bet == bet::World || bet == bet::CAndE;
}

// Writes what ComputeMaxBet reads for the bet into the key, in a fixed order for each kind of bet;
// returns how many figures it wrote. The odds multiple in use must already be chosen.
template <typename Key>
size_t GatherInputs(const GameState& state, int32_t bet, Key& key) {
    const GameSettings& settings = state.Settings;
    const BetsState& bets = state.Bets;
    const auto& rows = state.Payoffs.BetPayoff;
    size_t count = 0;
    auto add = [&](Money figure) { key[count++] = figure.Units(); };
    add(BettingUnit(bets));
    if (IsOddsBet(bet)) {
        // The table maximum is not read for an odds bet: the odds rules replace it.
        const int32_t flatBet = bet == bet::PassLineOdds   ? bet::PassLine
                                : bet == bet::DontPassOdds ? bet::DontPass
                                                           : bet - 6;
        add(bets.OddsMultipleInUse);
        add(bets.BetAmount[flatBet]);
        add(rows[bet].Win);
        add(rows[bet].Wager);
        add(settings.MaxOddsBet);
        key[count++] = static_cast<int64_t>(settings.OddsCalcMethod);
        for (int32_t slot = bet::BettingUnit + 1; slot <= bet::LastChipValue; ++slot)
            add(bets.BetAmount[slot]);
        return count;
    }
    add(settings.MaximumBet);
    add(settings.MaxPropBetPayoff);
    if (IsSplitBet(bet)) {
        // The parts of the split bets all lie among the rows Two to Craps.
        for (int32_t row = bet::Two; row <= bet::Craps; ++row) {
            add(rows[row].Win);
            add(rows[row].Wager);
        }
        return count;
    }
    add(rows[bet].Win);
    add(rows[bet].Wager);
    return count;
}

}  // namespace

Money MaxBetCache::MaxBet(GameState& state, int32_t bet) {
    if (bet < 0 || bet >= BetPayoffRows)
        return ComputeMaxBet(state, bet);
    if (IsOddsBet(bet))
        ChooseOddsMultiple(state, bet);
    Key inputs;
    const size_t count = GatherInputs(state, bet, inputs);
    Entry& entry = m_entries[bet];
    if (entry.Valid && std::equal(inputs.begin(), inputs.begin() + count, entry.Inputs.begin()))
        return entry.Maximum;
    const Money maximum = ComputeMaxBet(state, bet);
    entry.Inputs = inputs;
    entry.Maximum = maximum;
    entry.Valid = true;
    return maximum;
}

}  // namespace rv
