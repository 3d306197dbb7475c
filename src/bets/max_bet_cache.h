#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "payoffs/payoff_tables.h"

namespace rv {

struct GameState;

// The most that may stand on a bet, kept with everything it was figured from. Every bet placed asks
// for its maximum, and a layout restored before every roll places dozens, while the inputs seldom
// change. A bet's maximum follows from the table maximum, the proposition payoff limit, the betting unit
// and its own payoff row; a split bet's (Horn, World, C and E) from the rows of its parts as well; an
// odds bet's from the odds multiple in use, its flat bet, its row, the odds cap, the odds method and the
// chip values. The odds multiple is chosen on every call, as ComputeMaxBet chooses it.
class MaxBetCache {
public:
    // Exactly what ComputeMaxBet gives, with the same change to the state.
    Money MaxBet(GameState& state, int32_t bet);

private:
    // The rows Two to Craps, where the parts of every split bet lie.
    static constexpr int32_t PartRows = 6;
    // The chip values above the betting unit.
    static constexpr int32_t UpperChips = 4;
    // The figures every lookup reads come first, so that most lookups read one cache line.
    struct Entry {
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
    // Figures the maximum afresh and keeps it; apart from the lookup, so that a kept maximum is found
    // without the cost of the call around the figuring.
    [[gnu::noinline]] Money Refresh(GameState& state, int32_t bet);
    static void Keep(Entry& entry, const GameState& state, int32_t bet);
    // Several for each bet, replaced in turn: an odds bet's maximum swings with its flat bet and, for
    // the line odds, with the multiple of the point.
    static constexpr size_t EntriesPerBet = 4;
    std::array<std::array<Entry, EntriesPerBet>, BetPayoffRows> m_entries{};
    std::array<uint8_t, BetPayoffRows> m_oldest{};
};

}  // namespace rv
