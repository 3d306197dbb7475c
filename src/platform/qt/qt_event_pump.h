/*
 * Lets the program have Qt handle events during its own work.
 */
#pragma once

#include "vocab/ports.h"

namespace rv {

class QtEventPump final : public EventPump {
public:
    void ProcessPendingEvents() override;
    void WaitProcessingEvents(uint32_t milliseconds) override;
};

}  // namespace rv
