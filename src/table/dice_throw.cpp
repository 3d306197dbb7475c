/*
 * Builds a throw frame by frame, choosing the two dice's corners first and their faces after. A
 * moving die's corner is drawn from the incidental source and redrawn until it lies clear, so the
 * number of draws varies from throw to throw. Dice action 0 uses fixed corners and draws only
 * faces.
 */
#include "table/dice_throw.h"

#include <cstdlib>

#include "vocab/game_state.h"

namespace rv {
namespace {

bool Near(Corner a, Corner b, int dx, int dy) {
    return std::abs(a.X - b.X) < dx && std::abs(a.Y - b.Y) < dy;
}

}  // namespace

std::array<DiceFrame, 5> PlanDiceThrow(GameState& state, std::optional<Corner> keyInBox) {
    IncidentalRandom& random = state.Dice.Incidental;
    const auto corner = [&] {
        const int x = 35 + static_cast<int>(405 * random.Uniform());
        const int y = 50 + static_cast<int>(320 * random.Uniform());
        return Corner{x, y};
    };
    const auto onBox = [&](Corner die) { return keyInBox && Near(die, *keyInBox, 50, 32); };
    std::array<DiceFrame, 5> frames{};
    for (int frame = 0; frame < 5; ++frame) {
        DiceFrame& f = frames[frame];
        if (state.Settings.DiceAction == 0) {
            f.Die1X = 539, f.Die1Y = 390, f.Die2X = 579, f.Die2Y = 390;
        } else {
            Corner die1 = corner();
            while (onBox(die1))
                die1 = corner();
            Corner die2 = corner();
            // Two dice clash only when closer than 32 both ways: with die 1 at x 100, x 131 in the
            // same row is redrawn, 132 stands.
            while (Near(die2, die1, 32, 32) || onBox(die2))
                die2 = corner();
            f.Die1X = die1.X, f.Die1Y = die1.Y, f.Die2X = die2.X, f.Die2Y = die2.Y;
        }
        if (frame == 4) {
            f.Face1 = state.Dice.Die1;
            f.Face2 = state.Dice.Die2;
        } else {
            f.Face1 = 1 + static_cast<int>(5 * random.Uniform());
            f.Face2 = 1 + static_cast<int>(5 * random.Uniform());
        }
    }
    return frames;
}

}  // namespace rv
