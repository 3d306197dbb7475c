#pragma once

// The check every benchmark game must pass after it is set up and after each run: the game it times
// has to be one the table rules could have made, or its figures measure a game that cannot happen.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "bets/table_bets.h"
#include "common/money.h"
#include "vocab/game_state.h"

namespace rv::bench {

// What is wrong with the money on the table, or nothing: no bet is negative, and the total bet is
// the money on the table plus the vig held up front. A bankroll passed in is the one the game must hold.
inline std::string BetsInconsistency(const GameState& state, std::optional<Money> bankroll = std::nullopt) {
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        if (state.Bets.BetAmount[bet] < Money())
            return "bet " + std::to_string(bet) + " is " + PlainText(state.Bets.BetAmount[bet]);
    }
    BetsState figured = state.Bets;
    ComputeTotalBet(figured, state.Settings);
    if (figured.TotalBet != state.Bets.TotalBet)
        return "the total bet is " + PlainText(state.Bets.TotalBet) + " with " + PlainText(figured.TotalBet) +
               " on the table";
    if (bankroll && state.Bets.BetAmount[bet::Bankroll] != *bankroll)
        return "the bankroll is " + PlainText(state.Bets.BetAmount[bet::Bankroll]) + ", not " +
               PlainText(*bankroll);
    return {};
}

// Stops the benchmark program when the game is inconsistent, so that no figure of it is reported.
inline void RequireConsistentBets(const GameState& state, const char* when,
                                  std::optional<Money> bankroll = std::nullopt) {
    const std::string problem = BetsInconsistency(state, bankroll);
    if (problem.empty())
        return;
    std::fprintf(stderr, "Inconsistent benchmark game %s: %s\n", when, problem.c_str());
    std::abort();
}

}  // namespace rv::bench
