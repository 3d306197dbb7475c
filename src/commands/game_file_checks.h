#pragma once

#include <string>

namespace rv {

struct GameState;

// The corrections the game file's reader makes: the rule slots' operators, amounts and units, the
// key-in box's bet number, the visible chip stacks (a stored value outside 100..199 keeps the
// current one; a stack taken is named and placed in its slot), an odds method the Bets tab does not list, a
// bankroll graph with more points than the game has rolls, and a graph scale off the scales (it becomes 1).
void CorrectGameFileValues(GameState& state, const GameState& current);

// What is out of range in a game read from a file, or empty when every count, index and value can
// be used: enumerations, indexes, the dice and points, chip values, payoffs, the chips on the layout,
// roll counters above the game's roll count, and bankroll-graph amounts outside the game's highest
// and lowest bankroll.
std::string FindGameFileDamage(const GameState& state);

}  // namespace rv
