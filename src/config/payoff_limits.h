#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/message_box_request.h"

namespace rv {

struct GameState;

// The rows of the Configure window's payoff list: the bets 1..83 in order, without the line bets and
// their odds (43, 44, 46, 47), the Field (49) and the split propositions (62, 63, 64), whose payoffs
// follow from others. Index 0 is unused.
inline constexpr int32_t PayoffListRows = 75;
std::array<int32_t, PayoffListRows + 1> PayoffListBetRows();

// A payoff the Configure window cannot be left with: where the payoff editor is put to mend it (the
// list's first visible row, 0 when the Field table's cell is meant, and the cell's place on the
// Payoffs page) and the message that explains it.
struct PayoffProblem {
    int32_t ListTopRow = 0;
    int32_t CellX = 0;
    int32_t CellY = 0;
    MessageBoxRequest Message;
};

// After the chip values and limits: every bet of the list must win more than 0, no Field combination
// may lose more than is wagered, and at least one combination must win.
std::optional<PayoffProblem> FirstPayoffProblem(const GameState& state);

}  // namespace rv
