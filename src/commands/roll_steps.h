#pragma once

#include <cstdint>
#include <string_view>

#include "bets/bankroll.h"
#include "commands/roll_dice.h"
#include "common/money.h"
#include "dice/point_logic.h"
#include "vocab/dice_roll.h"
#include "vocab/stats_state.h"

namespace rv {

class Game;
struct GameState;

// The steps of a roll, shared by the files that make it: the loop of a run (roll_dice.cpp), the steps
// before and after the settlement (roll_steps.cpp) and the settlement of the roll's decisions
// (settle_decisions.cpp). Nothing else calls them.

inline bool BeyondBankLimit(Money bankroll) {
    return bankroll > BankLimit || bankroll < -BankLimit;
}

// The stick call, unless Hyper-Drive runs or the sounds are off.
void PlayStickCall(Game& game, int32_t call);
// The Events Log line of a point set, made or missed, when the log records them.
void WritePointLine(Game& game, PointLine line);
// Auto-Play's stop on a chosen number, outside Hyper-Drive.
void CheckAutoStopOnNumber(GameState& state);

// Step 1: the roll limit. True when the roll may be made.
bool WithinRollLimit(Game& game);
// Steps 2 to 8: the lines for what changed since the last roll and the snapshots.
void TakeSnapshots(Game& game);
// The dice from the generator, through the probability matrix when it is in use.
DiceRoll DrawFromGenerator(GameState& state);
// Whether the generator's dice may be drawn before the snapshots instead of after them.
bool MayDrawBeforeSnapshots(const GameState& state);
// The drawn dice on the table, with their Events Log line.
void PutDrawnDice(Game& game, const DiceRoll& drawn);
// Step 9: the dice from the pad, the dice roll file or the generator. False when the roll ends there.
bool DrawDice(Game& game);
// Steps 16 and 17: the decisions of the roll, in the table's order, then the hop bets that lost.
void SettleDecisions(Game& game);
// Step 18: a point set or ended.
void FollowNewPoint(Game& game);
// Steps 20 to 24: the bankroll figures and the graph point.
void BookBankroll(Game& game);
// Steps 26 to 32: the end-of-roll snapshots and the Auto-Play roll count.
void FinishRoll(Game& game);

}  // namespace rv
