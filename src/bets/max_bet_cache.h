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
// and its own payoff row; a split bet's (Horn, World, C and E) from the rows of its parts instead; an
// odds bet's from the odds multiple in use, its flat bet, its row, the odds cap, the odds method and the
// chip values. The odds multiple is chosen on every call, as ComputeMaxBet chooses it.
class MaxBetCache {
public:
    // Exactly what ComputeMaxBet gives, with the same change to the state.
    Money MaxBet(GameState& state, int32_t bet);

private:
    static constexpr size_t LargestKey = 15;
    using Key = std::array<int64_t, LargestKey>;
    struct Entry {
        Key Inputs{};
        Money Maximum;
        bool Valid = false;
    };
    std::array<Entry, BetPayoffRows> m_entries{};
};

}  // namespace rv
