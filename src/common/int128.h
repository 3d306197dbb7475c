#pragma once

namespace rv {

// A 128-bit integer for exact intermediate products of amounts; a compiler extension, declared
// once so the rest of the code stays free of pedantic warnings.
__extension__ typedef __int128 Int128;

}  // namespace rv
