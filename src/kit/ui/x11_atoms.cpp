#include "kit/ui/x11_atoms.h"

#include <QGuiApplication>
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
    // An atom lives as long as the display's server; a new connection (a new application object)
    // starts a list of its own.
    static xcb_connection_t* listedFor = nullptr;
    static std::vector<std::pair<std::string, xcb_atom_t>> listed;
    if (listedFor != connection) {
        listed.clear();
        listedFor = connection;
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
