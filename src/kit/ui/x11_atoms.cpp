#include "kit/ui/x11_atoms.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kit/ui/x11_display.h"

namespace rv {

std::uint32_t X11Atom(const char* name) {
#if RV_X11_HINTS
    xcb_connection_t* connection = X11DisplayConnection();
    if (connection == nullptr)
        return XCB_ATOM_NONE;
    // An atom lives as long as the display's server. The list belongs to the application object whose
    // connection asked: a later application object has a connection of its own, perhaps to another
    // server and perhaps at the same address, so it is known by the application's life, not by that
    // address (the guarded pointer is empty once the old application is gone).
    static QPointer<QCoreApplication> listedFor;
    static std::vector<std::pair<std::string, xcb_atom_t>> listed;
    if (listedFor.isNull() || listedFor != QCoreApplication::instance()) {
        listed.clear();
        listedFor = QCoreApplication::instance();
    }
    for (const auto& [listedName, atom] : listed)
        if (listedName == name)
            return atom;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    listed.emplace_back(name, atom);
    return atom;
#else
    (void)name;
    return 0;
#endif
}

}  // namespace rv
