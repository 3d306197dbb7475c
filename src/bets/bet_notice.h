#pragma once

#include <cstdint>
#include <string>

#include "common/message_box_flags.h"

namespace rv {

class Game;
struct BetsState;
struct GameState;

// The flag words of the bet notices: OK with the stop picture in the class "Actions not allowed", OK in
// "Betting limits reached", OK in "Charges and/or change".
inline constexpr int32_t ActionNoticeFlags = MsgOk | MsgStop | MsgClassActionsNotAllowed;
inline constexpr int32_t LimitNoticeFlags = MsgOk | MsgClassBettingLimits;
inline constexpr int32_t ChargeNoticeFlags = MsgOk | MsgClassCharges;

// Whether a notice of the class may be shown: never in Hyper-Drive, and only while its bit is set.
bool NoticeAllowed(const GameState& state, int32_t noticeBit);

// "<bet name> Bet".
std::string BetTitle(const BetsState& bets, int32_t bet);
// "Chip-Stack #7": the title of the notices about a chip stack.
std::string ChipStackTitle(int32_t bet);
// The name the table uses for a spot without " Bet": the bet's name where it has one, and the
// chip-stack title for the stacks beyond the named slots.
std::string SpotTitle(const BetsState& bets, int32_t bet);

// Whether the notice that the bankroll cannot cover a bet is due, once its class allows it. An
// auto-roll run does not wait on that notice roll after roll: the first one ends the run after its
// roll and is the only one shown until the run is over.
bool BankrollShortfallNoticeDue(Game& game);

void ShowBetNotice(Game& game, std::string text, std::string title, int32_t helpId, int32_t flags);

}  // namespace rv
