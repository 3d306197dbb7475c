#pragma once

#include "commands/roll_dice.h"
#include "dice/roll_pad.h"
#include "game/game.h"
#include "vocab/bet_numbers.h"

namespace rv::testing {

// A short hand played as a player plays it: a $10 Pass Line bet kept after every decision, won on a
// natural, won again on a point made and lost on the seven-out. Five rolls: 3-4, 2-2, 1-3, 5-5, 6-1.
inline void PlayShortHand(Game& game) {
    GameState& state = game.State;
    state.Settings.NoticeFlags = 0;
    state.AutoPlay.WinningBetsHandling = 2;  // keep the same bet
    state.Bets.BetAmount.Set(bet::PassLine, 10_m);
    state.Bets.BetAmount.Set(bet::Bankroll, 490_m);
    for (const auto& [die1, die2] : {std::pair{3, 4}, {2, 2}, {1, 3}, {5, 5}, {6, 1}}) {
        ChooseManualRoll(state, {die1, die2});
        RollDice(game);
    }
}

}  // namespace rv::testing
