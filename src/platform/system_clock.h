#pragma once

#include "vocab/ports.h"

namespace rv {

// The real clock: milliseconds of a steady clock, and the local time of day.
class SystemClock final : public Clock {
public:
    uint32_t Milliseconds() const override;
    double SecondsSinceMidnight() const override;
    std::tm LocalTime() const override;
    void Sleep(uint32_t milliseconds) override;
};

}  // namespace rv
