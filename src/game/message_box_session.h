#pragma once

#include <cstdint>

namespace rv {

// What the message boxes of a run leave behind for their callers.
struct MessageBoxSession {
    // The help topic of the last message box; a box asked without a topic keeps it.
    int32_t MsgHelpId = 0;
    // Counts every message box asked for, shown or not: a caller learns from it whether a routine
    // told the player something (a refused key-in amount stops the arrow key that committed it).
    int64_t MessageBoxesAsked = 0;
    // The button that closed the last message box shown (1 OK, 2 Cancel, 6 Yes, 7 No). An Auto-Bet
    // pass sets it to 1 as it starts, so its conditions on the last answer see the answers given
    // during the pass, to its own questions or to any other box.
    int32_t MsgAnswer = 1;
};

}  // namespace rv
