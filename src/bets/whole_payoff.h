#pragma once

#include <array>
#include <cstdint>

#include "bets/bet_numbers.h"
#include "common/money.h"

namespace rv {

struct GameState;
class PendingLimitText;

// Moves a change of a bet to one that leaves an amount paying in whole betting units, in the
// direction the Auto-Play biases ask for and within the bet's minimum and maximum; adds to the pending
// limit text when no such amount fits or the limits bind. Returns the change to make. Used only while
// the Auto-Play adjustment is not Manual.
Money AutoAdjustBetForProperPayoff(const GameState& state, int32_t bet, Money change, Money maximum,
                                   Money minimum, PendingLimitText& text);

// Whether AutoAdjustBetForProperPayoff surely leaves the change as asked: the whole bet taken down, a
// bet without a payoff unit, or a new amount that is a whole number of payoff units as integers show.
// PlaceBet asks it to skip the adjustment; false means only that the adjustment must be worked.
bool ProperPayoffKeepsChange(const GameState& state, int32_t bet, Money change);

// The adjustment as last worked for each bet in Hyper-Drive, where it adds nothing to the notice text,
// kept with everything it reads. A layout put back before every roll asks for the same adjustments
// again and again.
class ProperPayoffMemo {
public:
    // Exactly what AutoAdjustBetForProperPayoff gives.
    Money Adjust(const GameState& state, int32_t bet, Money change, Money maximum, Money minimum,
                 PendingLimitText& text);

private:
    static constexpr size_t InputCount = 13;
    struct Entry {
        bool Valid = false;
        Money Result;
        std::array<int64_t, InputCount> Inputs{};
    };
    // Several for each bet, replaced in turn: a bet put back to an amount that the adjustment never
    // allows goes round a few adjusted amounts (placed on the empty spot, cut back, raised again).
    static constexpr size_t EntriesPerBet = 4;
    std::array<std::array<Entry, EntriesPerBet>, bet::LastBet + 1> m_entries{};
    std::array<uint8_t, bet::LastBet + 1> m_oldest{};
};

}  // namespace rv
