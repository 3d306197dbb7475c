#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "game/game_state.h"
#include "payoffs/payoff_tables.h"

namespace rv {

// The most that may stand on a bet, kept with everything it was figured from. Every bet placed asks
// for its maximum, and a layout restored before every roll places dozens, while the inputs seldom
// change. A bet's maximum follows from the table maximum, the proposition payoff limit, the betting unit
// and its own payoff row; a split bet's (Horn, World, C and E) from the rows of its parts as well; an
// odds bet's from the odds multiple in use, its flat bet, its row, the odds cap, the odds method and the
// chip values. The odds multiple is chosen on every call, as ComputeMaxBet chooses it.
class MaxBetCache {
public:
    // Exactly what ComputeMaxBet gives, with the same change to the state. The maximum of a bet that
    // reads neither an odds multiple, chip values nor the rows of parts is looked for inline, in the
    // entry it was last found in: most placements ask for one, and the call would cost as much as the
    // comparison.
    [[gnu::always_inline]] Money MaxBet(GameState& state, int32_t bet) {
        if (bet >= 0 && bet < BetPayoffRows && PlainBets[bet]) {
            const Entry& entry = m_entries[bet][m_latest[bet]];
            const GameSettings& settings = state.Settings;
            const Payoff& row = state.Payoffs.BetPayoff[bet];
            if (entry.Valid && entry.Unit == BettingUnit(state.Bets) && entry.Win == row.Win &&
                entry.Wager == row.Wager && entry.MaximumBet == settings.MaximumBet &&
                entry.MaxPropBetPayoff == settings.MaxPropBetPayoff)
                return entry.Maximum;
        }
        return Lookup(state, bet);
    }

private:
    // The bets whose maximum reads only the unit, their own row, the table maximum and the proposition
    // payoff limit: all but the odds and the split bets (C and E, Horn, World).
    static constexpr std::array<bool, BetPayoffRows> PlainBets = [] {
        std::array<bool, BetPayoffRows> plain{};
        for (int32_t bet = 0; bet < BetPayoffRows; ++bet)
            plain[bet] = !IsOddsBet(bet) && bet != bet::CAndE && bet != bet::Horn && bet != bet::World;
        return plain;
    }();

    // The rows Two to Craps, where the parts of every split bet lie.
    static constexpr int32_t PartRows = 6;
    // The chip values above the betting unit.
    static constexpr int32_t UpperChips = 4;
    // The figures every lookup reads come first and each entry starts a cache line, so that most
    // lookups read one line: the entries of all bets far outgrow the first-level cache.
    struct alignas(64) Entry {
        bool Valid = false;
        Money Maximum;
        Money Unit;
        Money Win;
        Money Wager;
        // Every bet but the odds.
        Money MaximumBet;
        Money MaxPropBetPayoff;
        // The odds.
        Money Multiple;
        Money Flat;
        Money MaxOddsBet;
        int32_t Method = 0;
        std::array<Money, UpperChips> Chips{};
        // The split bets: the win and the wager of each part's row.
        std::array<Money, 2 * PartRows> Parts{};
    };
    static bool Matches(const Entry& entry, const GameState& state, int32_t bet);
    // Every entry of the bet, then the figuring afresh.
    Money Lookup(GameState& state, int32_t bet);
    // Figures the maximum afresh and keeps it; apart from the lookup, so that a kept maximum is found
    // without the cost of the call around the figuring.
    [[gnu::noinline]] Money Refresh(GameState& state, int32_t bet);
    static void Keep(Entry& entry, const GameState& state, int32_t bet);
    // Several for each bet, replaced in turn: an odds bet's maximum swings with its flat bet and, for
    // the line odds, with the multiple of the point; the line odds meet more than four of them in a
    // few rolls (each multiple with the flat bet on and taken off), and a maximum figured afresh costs
    // far more than looking through a few more entries.
    static constexpr size_t EntriesPerBet = 8;
    std::array<std::array<Entry, EntriesPerBet>, BetPayoffRows> m_entries{};
    std::array<uint8_t, BetPayoffRows> m_oldest{};
    // The entry each bet's maximum was last found in or kept in.
    std::array<uint8_t, BetPayoffRows> m_latest{};
};

}  // namespace rv
