#include "kit/ui/modal_windows_in_view.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "kit/ui/modal_window_frame.h"
#include "kit/ui/x11_display.h"
#include "kit/ui/x11_input_focus.h"

namespace rv {
namespace {

// Menus, drop-down lists and tips are windows too, but never modal ones.
bool IsFramedWindow(const QWidget& widget) {
    if (!widget.isWindow())
        return false;
    const Qt::WindowType type = widget.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

bool IsShownModal(const QWidget& window) {
    return IsFramedWindow(window) && window.isVisible() && window.windowModality() != Qt::NonModal;
}

// Each modal window on the screen and the windows it belongs to, the owners before their dialogs.
std::vector<QWidget*> ModalFamilies() {
    std::vector<QWidget*> family;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!IsShownModal(*window))
            continue;
        std::vector<QWidget*> chain;
        for (QWidget* each = window; each != nullptr;
             each = each->parentWidget() != nullptr ? each->parentWidget()->window() : nullptr)
            chain.push_back(each);
        for (auto owner = chain.rbegin(); owner != chain.rend(); ++owner)
            if (std::find(family.begin(), family.end(), *owner) == family.end())
                family.push_back(*owner);
    }
    return family;
}

void BringModalFamiliesBack() {
    const std::vector<QWidget*> family = ModalFamilies();
    if (family.empty())
        return;
    for (QWidget* window : family)
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

}  // namespace

ModalWindowsInView::ModalWindowsInView() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        application->installNativeEventFilter(this);
    }
    // A box may go while the window manager has given the keyboard to the window under it: Qt lets
    // go of the active window then, late, and hears of no focus after.
    if (qGuiApp != nullptr)
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* focus) {
            if (focus == nullptr)
                ActivateWindowHoldingTheFocusLater();
        });
}

ModalWindowsInView::~ModalWindowsInView() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(this);
        application->removeEventFilter(this);
    }
}

bool ModalWindowsInView::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if RV_X11_HINTS
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (eventType == "xcb_generic_event_t" && event != nullptr &&
        (event->response_type & 0x7f) == XCB_FOCUS_IN) {
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        // Focus that only follows the pointer is not the keys.
        if (focus->detail != XCB_NOTIFY_DETAIL_POINTER)
            KeysCameInto(focus->event);
    }
#else
    (void)eventType;
    (void)message;
#endif
    return false;
}

bool ModalWindowsInView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowStateChange) ||
        !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!IsFramedWindow(*window))
        return false;
    // Shown, the window is not yet mapped: the window manager reads its kind when it maps it. (Qt asks
    // for a modal window's keys itself once it is mapped.)
    if (type == QEvent::Show && window->windowModality() != Qt::NonModal)
        FrameAsModalWindow(*window);
    else if (type == QEvent::WindowStateChange && window->isMinimized())
        BringModalFamiliesBack();
    // Hidden, a modal window leaves the keyboard to the window that asked, which may hold it without
    // the program hearing of it.
    else if (type == QEvent::Hide && window->windowModality() != Qt::NonModal &&
             window->parentWidget() != nullptr)
        ActivateOwnerHoldingTheFocusLater(window->parentWidget()->window());
    return false;
}

}  // namespace rv
