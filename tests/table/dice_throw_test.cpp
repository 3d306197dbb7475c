#include "table/dice_throw.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "vocab/game_state.h"

namespace rv {
namespace {

// Many throws over an open key-in box: every die lies inside the throwing area, off the box's corner
// and off the other die; the first four frames show faces 1..5 and the last the roll.
TEST(DiceThrow, DiceTumbleOverTheLayoutAndLandOffTheKeyInBoxAndEachOther) {
    GameState state;
    state.Dice.Die1 = 6;
    state.Dice.Die2 = 3;
    const Corner box{300, 200};
    for (int throwNumber = 0; throwNumber < 400; ++throwNumber) {
        state.Dice.Incidental.Seed(static_cast<uint64_t>(throwNumber));
        const auto frames = PlanDiceThrow(state, box);
        for (size_t k = 0; k < frames.size(); ++k) {
            const DiceFrame& f = frames[k];
            for (const Corner die : {Corner{f.Die1X, f.Die1Y}, Corner{f.Die2X, f.Die2Y}}) {
                ASSERT_TRUE(die.X >= 35 && die.X <= 439 && die.Y >= 50 && die.Y <= 369);
                ASSERT_FALSE(std::abs(die.X - box.X) < 50 && std::abs(die.Y - box.Y) < 32);
            }
            ASSERT_FALSE(std::abs(f.Die1X - f.Die2X) < 32 && std::abs(f.Die1Y - f.Die2Y) < 32);
            if (k < 4) {
                ASSERT_TRUE(f.Face1 >= 1 && f.Face1 <= 5 && f.Face2 >= 1 && f.Face2 <= 5);
            } else {
                ASSERT_EQ(f.Face1, 6);
                ASSERT_EQ(f.Face2, 3);
            }
        }
    }
    // Standing dice only rise three pixels where they rest.
    state.Settings.DiceAction = 0;
    for (const DiceFrame& f : PlanDiceThrow(state, box))
        EXPECT_EQ(f, (DiceFrame{539, 390, f.Face1, 579, 390, f.Face2}));
}

}  // namespace
}  // namespace rv
