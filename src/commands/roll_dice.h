#pragma once

#include <cstdint>
#include <string_view>

namespace rv {

class Game;

// The highest roll count of a game; once reached every further roll is refused.
inline constexpr int32_t RollLimit = 100'000'000;

// The stop reason of a run that played a dice roll file to its end; the rewind question follows it.
inline constexpr std::string_view EndOfDiceRollFile = "Stopped due to end of Dice Roll File reached.";

// Makes one roll and everything that follows from it — the Events Log lines, the snapshots, the
// dice, the point, the counters, the settlement of every bet the roll decides, the bankroll figures,
// the Auto-Bet pass — and, while KeepRolling stays set with Hyper-Drive or Auto-Roll, the rolls that
// follow. The run is a loop, never a recursion. Whatever goes wrong in the middle of a roll, the run
// ends cleanly: the flags are cleared, the error is recorded and told, and play can go on.
void RollDice(Game& game);

// For a run cut off in the middle of a roll outside Hyper-Drive, before its bets were settled and its
// bankroll booked (the display lost under one of the roll's questions, where nothing can be asked any
// more and the rest of the roll cannot be played out): puts the game back as it stood before the roll,
// so that what is kept is a whole game, never one whose roll paid some bets and left others undecided.
// Does nothing at any other time.
void TakeBackRollBeingSettled(Game& game);

// The stick calls of a come-out roll: "new shooter" when the shooter has no rolls yet, then
// "coming out".
void PlayComeOutCalls(Game& game);

// The Hyper-Drive button: starts a run, or stops any run (also an auto-roll run) after its roll.
void CommandHyperDriveActive(Game& game);

}  // namespace rv
