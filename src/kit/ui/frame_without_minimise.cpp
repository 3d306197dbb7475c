#include "kit/ui/frame_without_minimise.h"

#include <QWidget>
#include <QWindow>

#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_display.h"

namespace rv {

void FrameWithoutMinimiseButton(QWidget& window) {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    const QWindow* handle = window.windowHandle();
    if (connection == nullptr || handle == nullptr)
        return;
    const xcb_atom_t type = X11Atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t toolbar = X11Atom("_NET_WM_WINDOW_TYPE_TOOLBAR");
    if (type == XCB_ATOM_NONE || toolbar == XCB_ATOM_NONE)
        return;
    // The type alone: a window manager takes the first type of the list it knows, and Qt, should it
    // set the window's type again, keeps one it finds in front of its own.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(handle->winId()), type,
                        XCB_ATOM_ATOM, 32, 1, &toolbar);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

}  // namespace rv
