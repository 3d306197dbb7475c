#include "kit/ui/modal_window_frame.h"

#include <QWidget>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_display.h"

namespace rv {

ModalWindowKind ModalWindowKindFor(const std::string& windowManager) {
    return windowManager == "Openbox" ? ModalWindowKind::Toolbar : ModalWindowKind::Utility;
}

#if RV_X11_HINTS
namespace {

// The value of a window's property, as 32-bit items; empty when it has none.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type) {
    std::vector<std::uint32_t> value;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 16), nullptr);
    if (reply != nullptr && reply->format == 32) {
        const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        value.assign(items, items + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return value;
}

// The name the running window manager gives itself on the window it names on the root window
// (_NET_SUPPORTING_WM_CHECK); empty when there is none.
std::string WindowManagerName(xcb_connection_t* connection) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::vector<std::uint32_t> check =
        Property32(connection, root, X11Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != 1)
        return {};
    std::string name;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, check[0], X11Atom("_NET_WM_NAME"), X11Atom("UTF8_STRING"), 0, 64),
        nullptr);
    if (reply != nullptr && reply->format == 8)
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

}  // namespace
#endif

void FrameAsModalWindow(QWidget& window) {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    const QWindow* handle = window.windowHandle();
    if (connection == nullptr || handle == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(handle->winId());
    const xcb_atom_t type = X11Atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t kind =
        X11Atom(ModalWindowKindFor(WindowManagerName(connection)) == ModalWindowKind::Toolbar
                    ? "_NET_WM_WINDOW_TYPE_TOOLBAR"
                    : "_NET_WM_WINDOW_TYPE_UTILITY");
    if (type == XCB_ATOM_NONE || kind == XCB_ATOM_NONE)
        return;
    // The kind alone: a window manager takes the first kind of the list it knows, and Qt, should it
    // set the window's kind again, keeps one it finds in front of its own.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32, 1, &kind);
    // What the window allows, in the hints every one of these window managers reads: moving and
    // closing, and resizing only a window that can change size. A close box whatever Qt's flags say:
    // the window's own close decides what closing it does.
    constexpr std::uint32_t FunctionsAndDecorations = 1 | 2;
    constexpr std::uint32_t ResizeFunction = 2, MoveFunction = 4, CloseFunction = 32;
    constexpr std::uint32_t Border = 2, ResizeHandles = 4, TitleBar = 8, WindowMenu = 16;
    const bool resizable = handle->minimumSize() != handle->maximumSize();
    const std::array<std::uint32_t, 5> hints{
        FunctionsAndDecorations, MoveFunction | CloseFunction | (resizable ? ResizeFunction : 0),
        Border | TitleBar | WindowMenu | (resizable ? ResizeHandles : 0), 0, 0};
    const xcb_atom_t motif = X11Atom("_MOTIF_WM_HINTS");
    if (motif != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32,
                            static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
#else
    (void)window;
#endif
}

}  // namespace rv
