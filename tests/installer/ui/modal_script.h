#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>

namespace rv::installer::testing {

// Answers the modal windows of a run in turn: each step gets the next modal window that comes up
// (a window is handed to one step only) and plays the player's part in it.
class ModalScript {
public:
    using Step = std::function<void(QWidget&)>;

    // `unexpected`, when given, plays any modal window that comes up after the steps ran out, so
    // that a run which goes further than the test expects still ends.
    explicit ModalScript(std::deque<Step> steps, Step unexpected = {})
        : m_steps(std::move(steps)), m_unexpected(std::move(unexpected)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    bool Finished() const { return m_steps.empty(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || (m_steps.empty() && !m_unexpected) || modal->property("rvScriptHandled").toBool() ||
            !modal->isVisible())
            return;
        modal->setProperty("rvScriptHandled", true);
        // The step runs after this poll returns: a step that opens the next modal window waits in it,
        // and the poll must keep running meanwhile.
        Step step = m_unexpected;
        if (!m_steps.empty()) {
            step = std::move(m_steps.front());
            m_steps.pop_front();
        }
        QTimer::singleShot(0, modal, [modal, step = std::move(step)] { step(*modal); });
    }

    std::deque<Step> m_steps;
    Step m_unexpected;
    QTimer m_timer;
};

}  // namespace rv::installer::testing
