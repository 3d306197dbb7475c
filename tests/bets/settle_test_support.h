#pragma once

#include "bets/bet_handling.h"
#include "bets/bets_test_support.h"
#include "bets/place_bet.h"
#include "bets/settle_bet.h"

namespace rv::testing {

// A game for settling bets: the betting unit $1, Auto-Play taking every decided bet down unless a test
// chooses otherwise, and helpers that put bets on the table as of the roll.
struct SettleTestGame : BetsTestGame {
    SettleTestGame() { State().AutoPlay.WinningBetsHandling = 1; }
    // Money on the bet, working, as it stood when the roll started.
    void Stake(int32_t bet, Money amount, WorkingState working = WorkingState::Working) {
        Put(bet, amount);
        Bets().BetAmountAtRoll[bet] = amount;
        Bets().BetWorkingState[bet] = working;
    }
    // The same through PlaceBet, so that a Lay or Buy bet holds its vig.
    void Place(int32_t bet, Money amount) {
        PlaceBet(Game, bet, amount);
        Bets().BetAmountAtRoll[bet] = Bets().BetAmount[bet];
        Bets().BetWorkingState[bet] = WorkingState::Working;
    }
    Money Bankroll() const { return Game.State.Bets.BetAmount[bet::Bankroll]; }
    SettleResult Settle(Decision decision, int32_t bet, int32_t die1, int32_t die2,
                        int32_t previousPoint = 0) {
        return SettleBet(Game, decision, bet, {die1, die2, previousPoint});
    }
};

}  // namespace rv::testing
