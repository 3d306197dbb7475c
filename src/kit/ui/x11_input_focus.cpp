#include "kit/ui/x11_input_focus.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "kit/ui/x11_display.h"

namespace rv {

bool HoldsTheInputFocus(const QWidget& window) {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    if (connection == nullptr || window.windowHandle() == nullptr)
        return false;
    xcb_get_input_focus_reply_t* focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool held =
        focus != nullptr && focus->focus == static_cast<xcb_window_t>(window.windowHandle()->winId());
    std::free(focus);
    return held;
#else
    (void)window;
    return false;
#endif
}

void ActivateOwnerHoldingTheFocusLater(QWidget* owner) {
    if (owner == nullptr)
        return;
    // Later, and only when nothing else was made active: at once, it would take the focus back from a
    // box the owner opens next (and undo that box's selected text).
    QTimer::singleShot(0, owner, [owner] {
        if (QApplication::activeWindow() == nullptr && owner->isVisible() && !owner->isMinimized() &&
            HoldsTheInputFocus(*owner))
            QApplication::setActiveWindow(owner);
    });
}

}  // namespace rv
