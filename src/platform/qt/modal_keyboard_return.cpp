#include "platform/qt/modal_keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace rv {

ModalKeyboardReturn::ModalKeyboardReturn(std::function<QWidget*()> fallback)
    : m_fallback(std::move(fallback)) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

ModalKeyboardReturn::~ModalKeyboardReturn() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ModalKeyboardReturn::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Minimising and restoring show and hide a window spontaneously; only opening and closing count.
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isModal())
        return false;
    if (type == QEvent::Show)
        Opened(window);
    else
        Closed(window);
    return false;
}

void ModalKeyboardReturn::Opened(QWidget* modal) {
    // The window is shown before it is activated, so the active window is still the one the player
    // worked in.
    QWidget* previous = QApplication::activeWindow();
    m_open.push_back({modal, previous != modal ? previous : nullptr});
}

void ModalKeyboardReturn::Closed(QWidget* modal) {
    QPointer<QWidget> previous;
    const auto opened = std::find_if(m_open.begin(), m_open.end(),
                                     [modal](const OpenModal& open) { return open.Modal == modal; });
    if (opened != m_open.end())
        previous = opened->Previous;
    std::erase_if(m_open,
                  [modal](const OpenModal& open) { return open.Modal.isNull() || open.Modal == modal; });

    // A modal window still open below this one is the only window that takes keys.
    QWidget* target = QApplication::activeModalWidget();
    const auto usable = [](const QWidget* window) {
        return window != nullptr && window->isVisible() && !window->isMinimized();
    };
    if (target == nullptr)
        target = usable(previous) ? previous.data() : m_fallback ? m_fallback() : nullptr;
    // Activating asks the window manager, or without one sets the X input focus itself.
    if (usable(target))
        target->activateWindow();
}

}  // namespace rv
