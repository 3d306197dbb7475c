#pragma once

#include <optional>

namespace rv {

class Game;

// What "Clear Log When New Games Start" does to an Events Log the player opened or saved under a
// name: it is kept, unless the player has just agreed to clear it (AskToClearNamedEventsLog). The
// default working log in the data folder is cleared either way.
enum class NamedEventsLog { Keep, Clear };

// Starts a fresh game at the same table: every bet off, statistics, counters and flag values
// cleared, the beginning bankroll by the Bankroll tab's rule, the bankroll graph restarted, the
// Events Log's new-game lines, the generator re-seeded when asked, and the game detached from its
// file. Settings, payoffs, the script and its flag names stay, and the chip stacks with their names
// when `keepChipStacks` is set. Errors (an Events Log that cannot be deleted or written) go to the
// caller as TrappedError.
void NewGame(Game& game, bool keepChipStacks, NamedEventsLog namedLog = NamedEventsLog::Keep);

// Game > New's question, while "Clear Log When New Games Start" is on, about a named Events Log that
// holds lines: the question names it. Yes clears it, No keeps it; nothing for Cancel, which keeps the
// game as it is. Keep without a question when there is no such log.
std::optional<NamedEventsLog> AskToClearNamedEventsLog(Game& game);

}  // namespace rv
