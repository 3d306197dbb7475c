#include "platform/qt/keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace rv {
namespace {

// Menus, drop-down lists and tips are windows too, but they give the focus back themselves.
bool IsPlayersWindow(const QWidget& widget) {
    if (!widget.isWindow())
        return false;
    const Qt::WindowType type = widget.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

bool TakesKeys(const QWidget* window) {
    return window != nullptr && window->isVisible() && !window->isMinimized();
}

// The window a modal window belongs to: the one the window manager keeps it above, which is the one
// it was shown for (a window shown modally over another may belong to it without being its child).
QWidget* OwnerOf(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle != nullptr && handle->transientParent()) {
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != &window && other->windowHandle() == handle->transientParent())
                return other;
        }
    }
    return window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
}

}  // namespace

KeyboardReturn::KeyboardReturn(std::function<QWidget*()> fallback) : m_fallback(std::move(fallback)) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

KeyboardReturn::~KeyboardReturn() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool KeyboardReturn::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::Hide)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!IsPlayersWindow(*window))
        return false;
    if (type == QEvent::WindowActivate)
        Activated(window);
    // Minimising shows and hides a window spontaneously; only hiding and closing count.
    else if (!event->spontaneous())
        Hidden(window);
    return false;
}

void KeyboardReturn::Activated(QWidget* window) {
    std::erase_if(m_worked,
                  [window](const QPointer<QWidget>& worked) { return worked.isNull() || worked == window; });
    m_worked.emplace_back(window);
}

void KeyboardReturn::Hidden(QWidget* window) {
    // A modal window always gives the keyboard back, since it took it from every other window; a
    // modeless one only when it had it: hiding it has left no window active and it was the last the
    // player worked in. (Qt takes a hidden window off the active window, and off the modal windows,
    // before it tells the window it is hidden: here the window is neither.)
    const bool hadKeyboard =
        QApplication::activeWindow() == nullptr && !m_worked.empty() && m_worked.back() == window;
    if (!window->isModal() && !hadKeyboard)
        return;
    // The table window closing ends the program: the windows left go with it.
    if (m_fallback && window == m_fallback())
        return;
    std::erase_if(m_worked,
                  [window](const QPointer<QWidget>& worked) { return worked.isNull() || worked == window; });
    // A modal window still open is the only window that takes keys. Else a modal window gives them back
    // to the window that asked for it, which it belongs to, whichever window the window manager has
    // activated meanwhile (some activate the owner's owner as a dialog is mapped). The windows that
    // belong to the table (the winner dialog, the Steps window) stand for whichever window rolled: they
    // give the keys to the window the player worked in last.
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr && window->isModal()) {
        QWidget* owner = OwnerOf(*window);
        if (owner != nullptr && (!m_fallback || owner != m_fallback()) && TakesKeys(owner))
            target = owner;
    }
    if (target == nullptr) {
        const auto worked = std::find_if(m_worked.rbegin(), m_worked.rend(),
                                         [](const QPointer<QWidget>& w) { return TakesKeys(w.data()); });
        if (worked != m_worked.rend())
            target = worked->data();
        else if (m_fallback)
            target = m_fallback();
    }
    // Activating asks the window manager, or without one sets the X input focus itself. Qt hears its
    // own request to the window manager and names the window active at once, also when the X input
    // focus never left it (a box answered before the window manager gave it the keyboard); should Qt
    // let go of the active window late, the program takes it back where the input focus is.
    if (!TakesKeys(target))
        return;
    target->activateWindow();
}

}  // namespace rv
