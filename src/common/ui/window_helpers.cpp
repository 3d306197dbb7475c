#include "common/ui/window_helpers.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "kit/form_geometry.h"
#include "kit/ui/form_scaling.h"

namespace rv {

double ScreenTwipsPerPixel() {
    return TwipsPerPixel;
}

void ScaleFormForDpi(QWidget& window) {
    ScaleFormForDpi(window, ScreenTwipsPerPixel(), ScreenTwipsPerPixel());
}

void FillGreyBackground(QWidget& widget) {
    QPalette grey = widget.palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    widget.setPalette(grey);
    widget.setAutoFillBackground(true);
}

namespace {

class MinimiseUndoer : public QObject {
public:
    explicit MinimiseUndoer(QWidget& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WindowStateChange &&
            (m_window.windowState() & Qt::WindowMinimized)) {
            // After the state change has run its course; the window comes back as it was.
            QTimer::singleShot(0, &m_window, [window = &m_window] {
                if (window->windowState() & Qt::WindowMinimized) {
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->activateWindow();
                }
            });
        }
        return false;
    }

private:
    QWidget& m_window;
};

}  // namespace

void KeepFromMinimising(QWidget& window) {
    window.installEventFilter(new MinimiseUndoer(window));
}

void DisconnectControls(QWidget& window) {
    for (QObject* control : window.findChildren<QObject*>())
        QObject::disconnect(control, nullptr, &window, nullptr);
}

QAction* AddMenuEntry(QMenu& menu, const char* name, const QString& caption, const QKeySequence& key,
                      QObject* context, std::function<void()> run) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    if (!key.isEmpty())
        action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, context, std::move(run));
    return action;
}

}  // namespace rv
