#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "payoffs/payoff_tables.h"

namespace rv {

struct GameState;

// The most that may stand on a bet, kept with what it was figured from. Every bet placed asks for its
// maximum, and a layout restored before every roll places dozens, while the inputs seldom change.
// Only bets whose maximum follows from the table maximum, the proposition payoff limit, the betting
// unit and their own payoff row are kept; the odds (which follow the flat bet and the point, and choose
// the odds multiple in use) and the split bets (Horn, World, C and E) are figured every time.
class MaxBetCache {
public:
    // Exactly what ComputeMaxBet gives.
    Money MaxBet(GameState& state, int32_t bet);

private:
    struct Entry {
        Money MaximumBet;
        Money MaxPropBetPayoff;
        Money Unit;
        Payoff Row;
        Money Maximum;
        bool Valid = false;
    };
    std::array<Entry, BetPayoffRows> m_entries{};
};

}  // namespace rv
