#pragma once

#include "common/message_box_request.h"
#include "kit/ui/frmMsg.h"

namespace rv {

class Game;

// The message box window's request for a box the game asks: the request's text with its marks,
// the game's pictures, number boxes that take amounts or seeds, the box's help topic on F1, the
// pointer snapped to the focused button when the player chose so, a right click stopping
// Auto-Play's auto-roll, and a click on the dice telling the running Auto-Bet line.
MessageBoxWindowRequest MessageBoxWindowFor(Game& game, const MessageBoxRequest& request);

}  // namespace rv
