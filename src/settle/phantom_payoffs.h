#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "settle/settlement_inputs.h"
#include "settle/settlement_plan.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"
#include "vocab/payoff_tables.h"

namespace rv {

struct SettleRoll;

// The results of the phantom $1 wager, figured once for the payoffs and vig settings in force instead
// of on every decision: for every bet a win and a loss, the line bets by the point they were decided
// under, C and E, Horn and World by the total, the Field by the dice combination; and the $1 wager
// with the vig paid up front. Each figure is exactly what the payoff routine gives for $1. None reads the
// line-odds rows, which follow the point: the settlement inputs' version names all they read.
class PhantomPayoffs {
public:
    // Figures again when the state's settlement inputs, of the version given, are not those last
    // figured: one comparison when nothing changed, so that every roll may ask.
    void Refresh(const GameState& state, uint64_t version) {
        if (Stale(version)) [[unlikely]]
            Refigure(state, version);
    }
    // Whether the figures are not those of the settlement inputs of the version given.
    bool Stale(uint64_t version) const { return m_version != version; }

    // The result of a $1 wager on the bet for the decision. Refreshed for the state it is asked about.
    // Most bets win or lose the same whatever the dice, so their figure is read here inline.
    Money Result(const GameState& state, int32_t bet, int32_t decision, const SettleRoll& roll) const {
        Money result;
        if (FiguredResult(bet, decision, roll, result)) [[likely]]
            return result;
        return PointRowResult(state, bet, decision, roll);
    }
    // The $1 wager as booked, with the vig paid up front.
    Money Wager(int32_t bet) const { return m_wager[bet]; }
    // The result as Result gives it, when it follows from the figures alone: false for the line odds
    // decided on a come-out roll, whose row follows the point.
    bool FiguredResult(int32_t bet, int32_t decision, const SettleRoll& roll, Money& result) const {
        if (FollowsRoll(bet))
            return ResultByRoll(bet, decision, roll, result);
        result = decision < 1 ? m_lose[bet] : m_win[bet];
        return true;
    }

    // The settlement steps of a roll with these figures in them, refreshed for the state first.
    RollPlan& Plan(const GameState& state, uint64_t version, int32_t die1, int32_t die2,
                   int32_t previousPoint, int32_t barNumber) {
        Refresh(state, version);
        return m_plans.Plan(*this, die1, die2, previousPoint, barNumber);
    }
    SettlementPlans& Plans() { return m_plans; }

private:
    // Out of line: figuring takes hundreds of payoffs.
    [[gnu::noinline]] void Refigure(const GameState& state, uint64_t version);
    // The bets whose result follows the dice or the point they were decided under: the line bets
    // and their odds, the Field, C and E, Horn and World.
    static bool FollowsRoll(int32_t bet) {
        constexpr uint32_t Bets =
            1u << (bet::PassLine - bet::PassLine) | 1u << (bet::PassLineOdds - bet::PassLine) |
            1u << (bet::DontPass - bet::PassLine) | 1u << (bet::DontPassOdds - bet::PassLine) |
            1u << (bet::Field - bet::PassLine) | 1u << (bet::CAndE - bet::PassLine) |
            1u << (bet::Horn - bet::PassLine) | 1u << (bet::World - bet::PassLine);
        const int32_t offset = bet - bet::PassLine;
        return offset >= 0 && offset <= bet::World - bet::PassLine && ((Bets >> offset) & 1u) != 0;
    }
    // FiguredResult for a bet whose result follows the roll.
    bool ResultByRoll(int32_t bet, int32_t decision, const SettleRoll& roll, Money& result) const;
    // The win of a $1 wager on a bet whose result follows the roll, but the Field's.
    Money WinByRoll(int32_t bet, const SettleRoll& roll) const;
    // The result of line odds decided on a come-out roll, paid at their own row, which follows the point.
    static Money PointRowResult(const GameState& state, int32_t bet, int32_t decision,
                                const SettleRoll& roll);
    // The version of the settlement inputs the figures were made from.
    uint64_t m_version = NoSettlementVersion;
    std::array<Money, BetPayoffRows> m_win{};
    std::array<Money, BetPayoffRows> m_lose{};
    std::array<Money, BetPayoffRows> m_wager{};
    // Pass Line, Pass Line Odds, Don't Pass, Don't Pass Odds by the point 4..10 they win under.
    std::array<std::array<Money, 11>, 4> m_lineWin{};
    // C and E, Horn and World by the winning total.
    std::array<std::array<Money, 13>, 3> m_propositionWin{};
    std::array<Money, FieldCombinations + 1> m_field{};
    SettlementPlans m_plans;
};

}  // namespace rv
