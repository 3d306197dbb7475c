/*
 * Remembers the maximum figured for each bet and reuses it while the inputs behind it are
 * unchanged. A lookup compares the bet's kept entries with the current state and, when none fits,
 * figures the maximum afresh over the entry whose turn it is. The entry last found or filled is
 * noted so that the inline test in the header can try it first. Storing and comparing must cover
 * the same inputs: one that is read in the figuring but not compared would let an outdated maximum
 * through.
 */
#include "bets/max_bet_cache.h"

#include "bets/bet_limits.h"
#include "bets/bet_numbers.h"
#include "game/game_state.h"

namespace rv {
namespace {

bool IsSplitBet(int32_t bet) {
    return bet == bet::Horn || bet == bet::World || bet == bet::CAndE;
}

// The rows of a split bet's parts, as bits of the rows Two to Craps: ComputeMaxBet reads those only.
int32_t PartRowsOf(int32_t splitBet) {
    // A bit's position is the row's distance from Two, the same index that orders the kept part
    // rows.
    constexpr auto bit = [](int32_t row) { return 1 << (row - bet::Two); };
    if (splitBet == bet::CAndE)
        return bit(bet::Craps) | bit(bet::Eleven);
    if (splitBet == bet::Horn)
        return bit(bet::Two) | bit(bet::Three) | bit(bet::Eleven) | bit(bet::Twelve);
    // Every bet other than the two above gets the rows of the World bet, so the caller checks for
    // a split bet first.
    return bit(bet::Two) | bit(bet::Three) | bit(bet::Eleven) | bit(bet::Twelve) | bit(bet::Seven);
}

}  // namespace

// What ComputeMaxBet reads, kind by kind. The table maximum is not read for an odds bet: the odds
// rules replace it. The odds multiple in use is compared after it has been chosen.
bool MaxBetCache::Matches(const Entry& entry, const GameState& state, int32_t bet) {
    const GameSettings& settings = state.Settings;
    const BetsState& bets = state.Bets;
    const Payoff& row = state.Payoffs.BetPayoff[bet];
    // Valid is needed because an unused entry holds zeros, which could equal real figures.
    if (!entry.Valid || entry.Unit != BettingUnit(bets) || entry.Win != row.Win || entry.Wager != row.Wager)
        return false;
    if (IsOddsBet(bet)) {
        if (entry.Multiple != bets.OddsMultipleInUse || entry.Flat != bets.BetAmount[FlatBetOf(bet)] ||
            entry.MaxOddsBet != settings.MaxOddsBet ||
            entry.Method != static_cast<int32_t>(settings.OddsCalcMethod))
            return false;
        // The unit is compared above, so the chips start one spot past it: chip 0 is BettingUnit +
        // 1 and chip 3 is BettingUnit + 4.
        for (int32_t chip = 0; chip < UpperChips; ++chip) {
            if (entry.Chips[chip] != bets.BetAmount[bet::BettingUnit + 1 + chip])
                return false;
        }
        return true;
    }
    if (entry.MaximumBet != settings.MaximumBet || entry.MaxPropBetPayoff != settings.MaxPropBetPayoff)
        return false;
    if (IsSplitBet(bet)) {
        const int32_t parts = PartRowsOf(bet);
        for (int32_t part = 0; part < PartRows; ++part) {
            const Payoff& partRow = state.Payoffs.BetPayoff[bet::Two + part];
            // Part 2 has its win at index 4 and its wager at 5. Rows that are no part of this bet
            // may differ without spoiling the entry.
            if ((parts >> part & 1) != 0 &&
                (entry.Parts[2 * part] != partRow.Win || entry.Parts[2 * part + 1] != partRow.Wager))
                return false;
        }
    }
    return true;
}

// Stores the inputs of all kinds whatever the bet, except the flat bet, which is looked up for
// odds bets alone. Maximum and Valid are left to the caller.
void MaxBetCache::Keep(Entry& entry, const GameState& state, int32_t bet) {
    const GameSettings& settings = state.Settings;
    const BetsState& bets = state.Bets;
    const Payoff& row = state.Payoffs.BetPayoff[bet];
    entry.Unit = BettingUnit(bets);
    entry.Win = row.Win;
    entry.Wager = row.Wager;
    entry.MaximumBet = settings.MaximumBet;
    entry.MaxPropBetPayoff = settings.MaxPropBetPayoff;
    for (int32_t part = 0; part < PartRows; ++part) {
        entry.Parts[2 * part] = state.Payoffs.BetPayoff[bet::Two + part].Win;
        entry.Parts[2 * part + 1] = state.Payoffs.BetPayoff[bet::Two + part].Wager;
    }
    entry.Multiple = bets.OddsMultipleInUse;
    entry.Flat = IsOddsBet(bet) ? bets.BetAmount[FlatBetOf(bet)] : Money();
    entry.MaxOddsBet = settings.MaxOddsBet;
    entry.Method = static_cast<int32_t>(settings.OddsCalcMethod);
    for (int32_t chip = 0; chip < UpperChips; ++chip)
        entry.Chips[chip] = bets.BetAmount[bet::BettingUnit + 1 + chip];
}

Money MaxBetCache::Refresh(GameState& state, int32_t bet) {
    if (bet < 0 || bet >= BetPayoffRows)
        return ComputeMaxBet(state, bet);
    // Figured before the inputs are stored, since the figuring may change the odds multiple and
    // the entry must hold the one in use afterwards.
    const Money maximum = ComputeMaxBet(state, bet);
    uint8_t& oldest = m_oldest[bet];
    Entry& entry = m_entries[bet][oldest];
    m_latest[bet] = oldest;
    // The turn passes round the eight entries, from 7 back to (7 + 1) % 8 = 0. `entry` and the
    // latest index were taken before this step and still point to the entry being filled.
    oldest = static_cast<uint8_t>((oldest + 1) % EntriesPerBet);
    Keep(entry, state, bet);
    entry.Maximum = maximum;
    entry.Valid = true;
    return maximum;
}

Money MaxBetCache::Lookup(GameState& state, int32_t bet) {
    if (bet >= 0 && bet < BetPayoffRows) {
        // Chosen before comparing, so that a kept maximum is matched against the current multiple
        // and a hit leaves the same change in the state as figuring afresh.
        if (IsOddsBet(bet))
            ChooseOddsMultiple(state, bet);
        for (size_t index = 0; index < EntriesPerBet; ++index) {
            const Entry& entry = m_entries[bet][index];
            if (Matches(entry, state, bet)) {
                m_latest[bet] = static_cast<uint8_t>(index);
                return entry.Maximum;
            }
        }
    }
    return Refresh(state, bet);
}

}  // namespace rv
