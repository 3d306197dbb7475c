#pragma once

// The X11 display the program's windows are on, for the few requests Qt has no call for. RV_X11_HINTS
// is 1 when the build has the X11 client library (xcb) and Qt was built for X11; without it the
// program asks the window manager nothing of its own and runs as well.
#include <QGuiApplication>

#if defined(RV_HAVE_XCB) && QT_CONFIG(xcb)
#define RV_X11_HINTS 1
#include <xcb/xcb.h>
#else
#define RV_X11_HINTS 0
#endif

namespace rv {

#if RV_X11_HINTS
// The connection to the X11 display; null off one. Only the X11 platform itself talks to the window
// manager (the offscreen one may hold an X11 interface without a display behind it).
inline xcb_connection_t* X11DisplayConnection() {
    if (qGuiApp == nullptr || QGuiApplication::platformName() != "xcb")
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}
#endif

}  // namespace rv
