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
        if (watched != &m_window || event->type() != QEvent::WindowStateChange ||
            !(m_window.windowState() & m_refused))
            return QObject::eventFilter(watched, event);
        // A window manager minimises a window's whole family together. When the player minimised the
        // owner, this window stays down with it; when the player pressed this window's own button (the
        // window was the one in use), the owner went down only with it and comes back too.
        QWidget* owner = m_window.parentWidget() != nullptr ? m_window.parentWidget()->window() : nullptr;
        if (owner != nullptr && owner->isMinimized()) {
            if (!m_window.isActiveWindow())
                return QObject::eventFilter(watched, event);
            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
        }
        const bool wasMinimised = m_window.isMinimized();
        m_window.setWindowState(m_window.windowState() & ~m_refused);
        if (wasMinimised) {
            m_window.raise();
            m_window.activateWindow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    const Qt::WindowStates m_refused;
};

}  // namespace

void KeepWindowStateNormal(QWidget& window, Qt::WindowStates refused) {
    window.installEventFilter(new NormalWindowState(window, refused));
}

}  // namespace rv
