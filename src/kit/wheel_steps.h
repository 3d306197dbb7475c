#pragma once

#include <cstdint>

namespace rv {

// The arrow steps a turn of the mouse wheel makes in a list. A notch of an ordinary wheel is 120
// (eighths of a degree) and moves the list `stepsPerNotch` steps; a high-resolution wheel or a
// touchpad sends small parts of a notch, which add up here until they make a step, so a slow turn
// scrolls as far as a quick one.
class WheelSteps {
public:
    static constexpr int Notch = 120;

    // The steps towards the list's end (negative: towards its start) that the turn `angle` makes; a
    // positive angle is the wheel turned away from the player, which scrolls towards the start.
    int Turn(int angle, int stepsPerNotch);

private:
    // Angle times steps per notch, turned but not yet spent on a whole step.
    int64_t m_pending = 0;
};

}  // namespace rv
