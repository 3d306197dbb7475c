#pragma once

#include "platform/system_clock.h"
#include "vocab/ports.h"

namespace rv::testing {

// The system's clock, whose waits end at once: time is real, but a test does not sit through the
// holds that are only there for the player's eye (the pictures of a dice throw, a slowed pass).
class ClockWithoutWaits final : public Clock {
public:
    uint32_t Milliseconds() const override { return m_clock.Milliseconds(); }
    double SecondsSinceMidnight() const override { return m_clock.SecondsSinceMidnight(); }
    std::tm LocalTime() const override { return m_clock.LocalTime(); }
    void Sleep(uint32_t) override {}

private:
    SystemClock m_clock;
};

}  // namespace rv::testing
