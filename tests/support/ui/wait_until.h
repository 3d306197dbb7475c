#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/hang_deadline.h"

namespace rv::testing {

// Lets events run until `condition` holds; false when it still does not after the hang timeout.
template <typename Condition>
[[nodiscard]] bool WaitUntil(Condition condition) {
    return QTest::qWaitFor(condition, HangMilliseconds);
}

// Runs `action` once, as soon as `condition` holds, from the events that the program lets run while it
// is busy (a Hyper-Drive run lets them run between its rolls); the test then calls the code that keeps
// the program busy. Should the condition not come within the hang timeout, the test fails and the action
// runs all the same, so that a run which never gets there still ends. Nothing runs after destruction.
class WhenItHolds {
public:
    WhenItHolds(std::function<bool()> condition, std::function<void()> action)
        : m_condition(std::move(condition)), m_action(std::move(action)), m_deadline(HangMilliseconds) {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Look(); });
        m_poll.start();
    }

private:
    void Look() {
        const bool holds = m_condition();
        if (!holds && !m_deadline.hasExpired())
            return;
        m_poll.stop();
        if (!holds)
            ADD_FAILURE() << "the awaited state never came";
        m_action();
    }

    std::function<bool()> m_condition;
    std::function<void()> m_action;
    QDeadlineTimer m_deadline;
    QTimer m_poll;
};

}  // namespace rv::testing
