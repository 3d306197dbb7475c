#pragma once

#include <cstdint>

#include "vocab/settings.h"

namespace rv {

// Every notice off while it lives: the changes made meanwhile happen silently. The flags come back as
// they were when it ends, also when an error ends it, so that a trapped error never leaves every
// notice off (nor saves them so in the game file).
class NoticesOff {
public:
    explicit NoticesOff(GameSettings& settings) : m_flags(settings.NoticeFlags), m_remembered(m_flags) {
        m_flags = 0;
    }
    ~NoticesOff() { m_flags = m_remembered; }
    NoticesOff(const NoticesOff&) = delete;
    NoticesOff& operator=(const NoticesOff&) = delete;

private:
    int32_t& m_flags;
    const int32_t m_remembered;
};

}  // namespace rv
