#pragma once

#include <optional>
#include <string>

namespace rv {

struct GameState;

// Why negative bankrolls may not be switched off now (a negative bankroll, or bets above the
// bankroll), as the message that tells it; nullopt when switching them off is allowed.
std::optional<std::string> NegativeBankrollOffRefusal(const GameState& state);

}  // namespace rv
