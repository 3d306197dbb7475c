#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QObject>
#include <functional>

namespace rv::testing {

// Counts the progress boxes shown and, when asked, presses Esc in each as soon as it shows; `OnShow`
// then runs from the event loop that the work lets run, with the box shown.
class ProgressBoxWatch : public QObject {
public:
    explicit ProgressBoxWatch(bool pressEscape) : m_pressEscape(pressEscape) {
        qApp->installEventFilter(this);
    }
    ~ProgressBoxWatch() override { qApp->removeEventFilter(this); }
    int Shown = 0;
    std::function<void(QDialog&)> OnShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == "WorkProgress") {
            ++Shown;
            if (m_pressEscape)
                QCoreApplication::postEvent(watched,
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            if (OnShow) {
                auto* box = qobject_cast<QDialog*>(watched);
                QMetaObject::invokeMethod(
                    box, [this, box] { OnShow(*box); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool m_pressEscape;
};

}  // namespace rv::testing
