#pragma once

#include <cstdint>

namespace rv {

// The X11 atom of `name` on the program's display, asked of the server once and kept for the rest of
// the run; 0 (no atom) off an X11 display or in a build without the X11 client library.
std::uint32_t X11Atom(const char* name);

}  // namespace rv
