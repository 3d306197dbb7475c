#pragma once

#include <cstdint>
#include <optional>

namespace rv {

class Game;

enum class OnOffCall { Off, On };

// Calls a bet ON or OFF against its default working state. A bet called OFF and then called ON
// returns to its default, and one called ON and then OFF likewise. Contract bets and chip stacks are
// refused with a notice; a bet without money is left alone.
void CallBetOnOff(Game& game, int32_t bet, OnOffCall call);

// The menu commands and Auto-Bet actions. `bet` is the spot under the pointer, 0 for none; while the
// key-in box is open over a bet (`keyInBet`), the command applies to that bet instead, except while the
// Auto-Bet interpreter runs. Without a bet the table waits for a click with the call tool.
void CallBetOn(Game& game, int32_t bet, std::optional<int32_t> keyInBet = std::nullopt);
void CallBetOff(Game& game, int32_t bet, std::optional<int32_t> keyInBet = std::nullopt);

// Turns a Place bet into the Buy bet on the same number, carrying its call ON or OFF; on success
// `bet` names the Buy bet afterwards (a caller passing the current spot moves it there), and the
// table's key-in box moves there when it stood on the Place bet.
// Buy bets are left alone; other bets and chip stacks are refused with a notice.
void BuyBet(Game& game, int32_t& bet);

}  // namespace rv
