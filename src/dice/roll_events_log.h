#pragma once

namespace rv {

class Game;

// Where the dice of a roll came from, for its roll line.
enum class DiceSource { Pad, DiceRollFile, Generator };

// The Events Log lines a roll writes, each only while its switches are on:
// before the dice, one line for each thing changed since the last roll (Auto-Bet activation, the
// bankroll by the ATM, every bet and working state, every chip stack);
void WritePreRollLines(Game& game);
// the roll itself with the source of its dice;
void WriteRollLine(Game& game, DiceSource source);
// after the settlement, the bankroll's gain or loss and the start of a new shooter.
void WriteAfterRollLines(Game& game);

}  // namespace rv
