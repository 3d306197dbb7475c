#include "kit/wheel_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace rv {
namespace {

// Turns one after another, and the steps each makes: whole notches, the parts of a notch that a
// fine wheel or a touchpad sends, and a turn back before a part made a step.
TEST(WheelSteps, PartsOfANotchAddUpAndATurnBackAnswersAtOnce) {
    struct Case {
        const char* Name;
        int PerNotch;
        std::vector<int> Angles;
        std::vector<int> Steps;
    };
    const Case cases[] = {
        {"a notch towards the player", 3, {-120}, {3}},
        {"a notch away", 3, {120}, {-3}},
        {"two notches at once", 3, {-240}, {6}},
        {"eighths of a notch", 3, {-15, -15, -15, -15, -15, -15, -15, -15}, {0, 0, 1, 0, 0, 1, 0, 1}},
        {"fine turns of one step a notch", 1, {-40, -40, -40, -40}, {0, 0, 1, 0}},
        {"a part back drops the part before", 3, {-30, 30, 30}, {0, 0, -1}},
        {"a sideways turn", 3, {0}, {0}},
    };
    for (const Case& c : cases) {
        WheelSteps wheel;
        std::vector<int> steps;
        for (const int angle : c.Angles)
            steps.push_back(wheel.Turn(angle, c.PerNotch));
        EXPECT_EQ(steps, c.Steps) << c.Name;
    }
}

}  // namespace
}  // namespace rv
