#pragma once

namespace rv {

class Game;

// Starts a fresh game at the same table: every bet off, statistics, counters and flag values
// cleared, the beginning bankroll by the Bankroll tab's rule, the bankroll graph restarted, the
// Events Log's new-game lines, the generator re-seeded when asked, and the game detached from its
// file. Settings, payoffs, the script and its flag names stay, and the chip stacks with their names
// when `keepChipStacks` is set. Errors (an Events Log that cannot be deleted or written) go to the
// caller as TrappedError.
void NewGame(Game& game, bool keepChipStacks);

}  // namespace rv
