#pragma once

#include <array>
#include <optional>

namespace rv {

struct GameState;

// One picture of a throw: where each die lies (top left corner) and which face it shows.
struct DiceFrame {
    int Die1X = 0, Die1Y = 0, Face1 = 1;
    int Die2X = 0, Die2Y = 0, Face2 = 1;
    bool operator==(const DiceFrame&) const = default;
};

struct Corner {
    int X = 0, Y = 0;
};

// The five pictures of a throw. The dice tumble over the layout (or rise three pixels where they
// lie, with the dice action " Stationary"), never landing on the open key-in box or on each other;
// the first four frames show faces 1..5, the fifth the roll's dice. The draws come from the
// incidental source.
std::array<DiceFrame, 5> PlanDiceThrow(GameState& state, std::optional<Corner> keyInBox);

}  // namespace rv
