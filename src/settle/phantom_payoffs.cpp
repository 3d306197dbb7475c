/*
 * Runs the payoff routine ahead of time for a $1 phantom wager on each bet and stores the results
 * in tables, so that a decision becomes a lookup. Refigure fills the tables for one version of the
 * settlement inputs, and the lookups pick a table by bet, decision, point, total or dice. Line
 * odds decided on a come-out roll are left to PointRowResult, which figures them from the live
 * state.
 */
#include "settle/phantom_payoffs.h"

#include "settle/bet_payoff.h"
#include "settle/bet_statistics.h"
#include "vocab/game_state.h"

namespace rv {

void PhantomPayoffs::Refigure(const GameState& state, uint64_t version) {
    // The plans carry figures from the old tables, so they go before new ones are made.
    m_plans.Clear();
    const auto phantom = WagerKind::Phantom;
    // A stand-alone roll for results that do not depend on the dice. Wins that do depend on them
    // are read from the tables filled further down, not from m_win.
    const SettleRoll anyRoll{1, 2, 0};
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        m_win[bet] = ComputeBetPayoff(state, phantom, bet, 1, 1_m, anyRoll).Exact;
        m_lose[bet] = ComputeBetPayoff(state, phantom, bet, -1, 1_m, anyRoll).Exact;
        m_wager[bet] = DecidedWager(state, phantom, bet, 1_m);
    }
    // WinByRoll uses these positions as fixed row numbers, so the order must match there: Don't
    // Pass won under point 6 is m_lineWin[2][6].
    constexpr std::array<int32_t, 4> LineBets = {bet::PassLine, bet::PassLineOdds, bet::DontPass,
                                                 bet::DontPassOdds};
    for (size_t line = 0; line < LineBets.size(); ++line) {
        for (int32_t point = 4; point <= 10; ++point) {
            if (IsPointNumber(point))
                m_lineWin[line][point] =
                    ComputeBetPayoff(state, phantom, LineBets[line], 1, 1_m, {1, 1, point}).Exact;
        }
    }
    // Column 0 is the come-out roll. The two odds rows get no figure there, since ResultByRoll
    // turns that case away first.
    m_lineWin[0][0] = ComputeBetPayoff(state, phantom, bet::PassLine, 1, 1_m, {1, 1, 0}).Exact;
    m_lineWin[2][0] = ComputeBetPayoff(state, phantom, bet::DontPass, 1, 1_m, {1, 1, 0}).Exact;
    constexpr std::array<int32_t, 3> Propositions = {bet::CAndE, bet::Horn, bet::World};
    for (size_t proposition = 0; proposition < Propositions.size(); ++proposition) {
        for (int32_t total = 2; total <= 12; ++total) {
            // Makes one valid pair of dice for each total: 5 gives 1 and 4, 7 gives 1 and 6, 9
            // gives 6 and 3.
            const SettleRoll roll{total > 7 ? 6 : 1, total > 7 ? total - 6 : total - 1, 0};
            m_propositionWin[proposition][total] =
                ComputeBetPayoff(state, phantom, Propositions[proposition], 1, 1_m, roll).Exact;
        }
    }
    for (int32_t die1 = 1; die1 <= 6; ++die1) {
        for (int32_t die2 = die1; die2 <= 6; ++die2)
            m_field[FieldCombinationOf(die1, die2)] =
                ComputeBetPayoff(state, phantom, bet::Field, 1, 1_m, {die1, die2, 0}).Exact;
    }
    // Set last, so the tables count as current only once all of them are filled.
    m_version = version;
}

bool PhantomPayoffs::ResultByRoll(int32_t bet, int32_t decision, const SettleRoll& roll,
                                  Money& result) const {
    // Line odds decided on a come-out roll are paid at their own row, which follows the point.
    if (decision >= 1 && (bet == bet::PassLineOdds || bet == bet::DontPassOdds) && roll.PreviousPoint == 0)
        return false;
    // The Field is looked up by its dice before the decision is considered, so its losing rolls
    // come from m_field too, not from m_lose.
    result = bet == bet::Field ? m_field[FieldCombinationOf(roll.Die1, roll.Die2)]
             : decision < 1    ? m_lose[bet]
                               : WinByRoll(bet, roll);
    return true;
}

Money PhantomPayoffs::WinByRoll(int32_t bet, const SettleRoll& roll) const {
    switch (bet) {
        case bet::PassLine:
            return m_lineWin[0][roll.PreviousPoint];
        case bet::PassLineOdds:
            return m_lineWin[1][roll.PreviousPoint];
        case bet::DontPassOdds:
            return m_lineWin[3][roll.PreviousPoint];
        case bet::DontPass:
            return m_lineWin[2][roll.PreviousPoint];
        case bet::CAndE:
            return m_propositionWin[0][roll.Total()];
        case bet::Horn:
            return m_propositionWin[1][roll.Total()];
        case bet::World:
            return m_propositionWin[2][roll.Total()];
        default:
            return m_win[bet];
    }
}

Money PhantomPayoffs::PointRowResult(const GameState& state, int32_t bet, int32_t decision,
                                     const SettleRoll& roll) {
    return ComputeBetPayoff(state, WagerKind::Phantom, bet, decision, 1_m, roll).Exact;
}

}  // namespace rv
