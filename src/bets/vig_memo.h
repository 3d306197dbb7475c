#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "config/settings.h"

namespace rv {

struct GameState;

// The vig of each Buy and Lay bet as last figured, kept with everything it was figured from. A layout
// restored before every roll puts the same Buy and Lay bets back at the same amounts, and each time
// their vig is figured for the bankroll and kept with the bet; figuring it takes a rounded product or
// a quotient and a rounding to the unit, where the comparison takes a few loads.
class VigMemo {
public:
    // Exactly what ComputeBuyVig gives for a Buy bet (37..42) and ComputeLayVig for a Lay bet (1..6),
    // with the betting unit of the state.
    Money VigOf(const GameState& state, int32_t bet, Money amount);

private:
    struct Entry {
        bool Valid = false;
        Money Amount;
        Money Unit;
        Money Rate;
        VigRounding Rounding = VigRounding::Normal;
        // The payoff row a Lay bet's win is figured from; 0 for a Buy bet, which reads none.
        Money Win;
        Money Wager;
        Money Vig;
    };
    // Several for each bet, replaced in turn: a restored Lay bet goes round a few amounts as the
    // whole-payoff adjustment moves it. The six Lay bets, then the six Buy bets.
    static constexpr size_t EntriesPerBet = 4;
    std::array<std::array<Entry, EntriesPerBet>, 12> m_entries{};
    std::array<uint8_t, 12> m_oldest{};
};

}  // namespace rv
