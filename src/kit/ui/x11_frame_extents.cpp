#include "kit/ui/x11_frame_extents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "kit/ui/x11_atoms.h"
#include "kit/ui/x11_display.h"

namespace rv {

#if RV_X11_HINTS
namespace {

// The hints the running window manager names on the root window as those it supports
// (_NET_SUPPORTED), read from the server once and again only after they changed: a frame is looked up
// many times as windows are placed, and the list changes only when another window manager takes over.
// The server reports the change on the root window, whose property changes Qt has it report.
class SupportedHints final : public QAbstractNativeEventFilter {
public:
    bool Supports(xcb_connection_t* connection, xcb_atom_t hint) {
        if (!m_read) {
            Read(connection);
            m_read = true;
        }
        return std::find(m_supported.begin(), m_supported.end(), hint) != m_supported.end();
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == X11Atom("_NET_SUPPORTED"))
            m_read = false;
        return false;
    }

private:
    void Read(xcb_connection_t* connection) {
        m_supported.clear();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, root, X11Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
            nullptr);
        if (reply != nullptr) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            m_supported.assign(
                atoms, atoms + xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t)));
        }
        std::free(reply);
    }

    bool m_read = false;
    std::vector<xcb_atom_t> m_supported;
};

// Whether the running window manager names the hint among those it supports. The list belongs to the
// application object whose connection read it, as the atoms do (X11Atom): a later application object
// has a connection, and perhaps a server, of its own.
bool WindowManagerGivesFrameExtents(xcb_connection_t* connection, xcb_atom_t extents) {
    static QPointer<QCoreApplication> readFor;
    static std::unique_ptr<SupportedHints> hints;
    if (readFor.isNull() || readFor != QCoreApplication::instance()) {
        readFor = QCoreApplication::instance();
        hints = std::make_unique<SupportedHints>();
        readFor->installNativeEventFilter(hints.get());
    }
    return hints->Supports(connection, extents);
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
