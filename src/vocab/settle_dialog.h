#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/money.h"
#include "vocab/auto_play_state.h"

namespace rv {

// One result row of the winner dialog: a text on the left and an amount on the right.
struct SettleDialogRow {
    std::string Left;
    std::string Right;
};

inline constexpr int32_t SettleDialogRows = 5;
inline constexpr int32_t SettleDialogChoices = 7;

// What the winner dialog shows for a bet the roll decided: a winner, a push, a returned odds bet or a
// lost bet. Rows 0 and 1 are always shown; `RowsUsed` counts the rows in use (2..5).
struct SettleDialogRequest {
    std::string Caption;
    // The help topic; none keeps the topic last set.
    std::optional<int32_t> HelpId;
    std::array<SettleDialogRow, SettleDialogRows> Rows;
    int32_t RowsUsed = 2;
    // Captions of the choice buttons 0..4; 5 and 6 are "Sa&me Bet:" and "&Bet:" with their rules.
    std::array<std::string, 5> Buttons;
    ModifyRule SameBetRule;
    ModifyRule BetRule;
    // The chip units the unit buttons offer, for unit codes 2..6: each chip value times the bet's
    // payoff wager.
    std::array<Money, 5> ChipUnits{};
    // The bet must come down: only choice 0 is offered.
    bool MustTakeDown = false;
    // A lost bet (the choices then mean the losing ones).
    bool Lost = false;
};

// What the player chose, with the two rules as they stood in the dialog when the choice was made.
struct SettleDialogReply {
    int32_t Choice = 0;
    ModifyRule SameBetRule;
    ModifyRule BetRule;
    // F2 or the right mouse button was pressed in the dialog: Auto-Play's rolling stops after this roll.
    bool StopAutoRoll = false;
};

}  // namespace rv
