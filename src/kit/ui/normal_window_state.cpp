#include "kit/ui/normal_window_state.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace rv {
namespace {

constexpr Qt::WindowStates Refused = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalWindowState : public QObject {
public:
    explicit NormalWindowState(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WindowStateChange &&
            (m_window.windowState() & Refused) && !OwnerMinimised())
            m_window.setWindowState(m_window.windowState() & ~Refused);
        return QObject::eventFilter(watched, event);
    }

private:
    bool OwnerMinimised() const {
        const QWidget* owner = m_window.parentWidget();
        return owner != nullptr && owner->window()->isMinimized();
    }

    QWidget& m_window;
};

}  // namespace

void KeepWindowStateNormal(QWidget& window) {
    window.installEventFilter(new NormalWindowState(window));
}

}  // namespace rv
