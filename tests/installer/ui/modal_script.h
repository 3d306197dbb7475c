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

    explicit ModalScript(std::deque<Step> steps) : m_steps(std::move(steps)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    bool Finished() const { return m_steps.empty(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || m_steps.empty() || modal->property("rvScriptHandled").toBool() || !modal->isVisible())
            return;
        modal->setProperty("rvScriptHandled", true);
        // The step runs after this poll returns: a step that opens the next modal window waits in it,
        // and the poll must keep running meanwhile.
        QTimer::singleShot(0, modal, [modal, step = std::move(m_steps.front())] { step(*modal); });
        m_steps.pop_front();
    }

    std::deque<Step> m_steps;
    QTimer m_timer;
};

}  // namespace rv::installer::testing
