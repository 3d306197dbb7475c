#include "kit/wheel_steps.h"

namespace rv {

int WheelSteps::Turn(int angle, int stepsPerNotch) {
    // A turn the other way drops what was left of a step the first way, so the list answers it at once.
    if ((angle > 0 && m_pending < 0) || (angle < 0 && m_pending > 0))
        m_pending = 0;
    m_pending += static_cast<int64_t>(angle) * stepsPerNotch;
    const int64_t steps = m_pending / Notch;
    m_pending -= steps * Notch;
    return static_cast<int>(-steps);
}

}  // namespace rv
