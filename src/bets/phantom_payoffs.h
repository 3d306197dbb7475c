#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "payoffs/payoff_tables.h"

namespace rv {

struct GameState;
struct SettleRoll;

// The results of the phantom $1 wager, figured once for the payoffs and vig settings in force instead
// of on every decision: for every bet a win and a loss, the line bets by the point they were decided
// under, C and E, Horn and World by the total, the Field by the dice combination; and the $1 wager
// with the vig paid up front. Each figure is exactly what the payoff routine gives for $1.
class PhantomPayoffs {
public:
    // Figures again when the payoff rows or the vig settings differ from those last figured. Cheap
    // when nothing changed.
    void Refresh(const GameState& state);
    bool Ready() const { return m_ready; }

    // The result of a $1 wager on the bet for the decision. Refreshed for the state it is asked about.
    Money Result(const GameState& state, int32_t bet, int32_t decision, const SettleRoll& roll) const;
    // The $1 wager as booked, with the vig paid up front.
    Money Wager(int32_t bet) const { return m_wager[bet]; }

private:
    // What the figures were made from. The line-odds rows follow the point and are never read for a
    // phantom figure the table holds.
    struct Inputs {
        std::array<Payoff, BetPayoffRows> BetPayoff{};
        std::array<Payoff, FieldCombinations + 1> FieldPayoff{};
        Money LayVigRate;
        Money BuyVigRate;
        bool LayVigAllBetsOn = false;
        bool BuyVigAllBetsOn = false;
        bool operator==(const Inputs&) const = default;
    };
    static Inputs InputsOf(const GameState& state);
    // True when the state's inputs are those the figures were made from; compared in place, since
    // this runs on every roll.
    bool InputsUnchanged(const GameState& state) const;

    bool m_ready = false;
    Inputs m_inputs;
    std::array<Money, BetPayoffRows> m_win{};
    std::array<Money, BetPayoffRows> m_lose{};
    std::array<Money, BetPayoffRows> m_wager{};
    // Pass Line, Pass Line Odds, Don't Pass, Don't Pass Odds by the point 4..10 they win under.
    std::array<std::array<Money, 11>, 4> m_lineWin{};
    // C and E, Horn and World by the winning total.
    std::array<std::array<Money, 13>, 3> m_propositionWin{};
    std::array<Money, FieldCombinations + 1> m_field{};
};

}  // namespace rv
