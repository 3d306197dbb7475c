#include "kit/ui/x11_frame_extents.h"

#include <QWindow>
#include <cstdlib>

#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_display.h"

namespace rv {

#if RV_X11_HINTS
namespace {

// Whether the running window manager names the hint among those it supports (_NET_SUPPORTED).
bool WindowManagerGivesFrameExtents(xcb_connection_t* connection, xcb_atom_t extents) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, X11Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    bool supported = false;
    if (reply != nullptr) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
        for (int i = 0; i < count && !supported; ++i)
            supported = atoms[i] == extents;
    }
    std::free(reply);
    return supported;
}

}  // namespace
#endif

std::optional<QMargins> DeclaredFrameMargins(const QWindow& window) {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    const xcb_atom_t extents = X11Atom("_NET_FRAME_EXTENTS");
    if (connection == nullptr || extents == XCB_ATOM_NONE || window.handle() == nullptr ||
        !WindowManagerGivesFrameExtents(connection, extents))
        return std::nullopt;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                                extents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    QMargins margins;
    if (reply != nullptr && xcb_get_property_value_length(reply) == 4 * static_cast<int>(sizeof(uint32_t))) {
        // Left, right, top, bottom.
        const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        margins = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                           static_cast<int>(sides[3]));
    }
    std::free(reply);
    return margins;
#else
    (void)window;
    return std::nullopt;
#endif
}

}  // namespace rv
