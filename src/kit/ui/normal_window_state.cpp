#include "kit/ui/normal_window_state.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace rv {
namespace {

class NormalWindowState : public QObject {
public:
    NormalWindowState(QWidget& window, Qt::WindowStates refused)
        : QObject(&window), m_window(window), m_refused(refused) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WindowStateChange &&
            (m_window.windowState() & m_refused) && !OwnerMinimised()) {
            const bool wasMinimised = m_window.isMinimized();
            m_window.setWindowState(m_window.windowState() & ~m_refused);
            if (wasMinimised)
                m_window.activateWindow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool OwnerMinimised() const {
        const QWidget* owner = m_window.parentWidget();
        return owner != nullptr && owner->window()->isMinimized();
    }

    QWidget& m_window;
    const Qt::WindowStates m_refused;
};

}  // namespace

void KeepWindowStateNormal(QWidget& window, Qt::WindowStates refused) {
    window.installEventFilter(new NormalWindowState(window, refused));
}

}  // namespace rv
