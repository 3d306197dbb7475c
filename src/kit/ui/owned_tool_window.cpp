#include "kit/ui/owned_tool_window.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_display.h"

namespace rv {
namespace {

// Qt has no flag that keeps a dialog off the task bar. On X11 the window asks it through its state,
// set before the window manager maps the window (Qt keeps a state it finds there when it adds its own).
void LeaveOutOfTaskBar(QWidget& window) {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    const QWindow* handle = window.windowHandle();
    if (connection == nullptr || handle == nullptr)
        return;
    const xcb_atom_t state = X11Atom("_NET_WM_STATE");
    const xcb_atom_t skipped[] = {X11Atom("_NET_WM_STATE_SKIP_TASKBAR"), X11Atom("_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skipped[0] == XCB_ATOM_NONE || skipped[1] == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(handle->winId()), state,
                        XCB_ATOM_ATOM, 32, 2, skipped);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

class OutOfTaskBar : public QObject {
public:
    explicit OutOfTaskBar(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown, the window is not yet mapped: the window manager reads its state when it maps it.
        if (watched == &m_window && event->type() == QEvent::Show)
            LeaveOutOfTaskBar(m_window);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

}  // namespace

void FrameAsOwnedToolWindow(QWidget& window) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.installEventFilter(new OutOfTaskBar(window));
}

}  // namespace rv
