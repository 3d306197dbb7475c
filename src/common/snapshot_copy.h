#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace rv {

// Copies a table whole, as the roll's snapshots do every roll, with the C library's memcpy. For a
// table of a few hundred bytes to a few kilobytes the library's copy, which uses the widest moves the
// processor has, is markedly faster than the string instruction the compiler puts inline for a copy
// of known size, so the size is hidden from the optimiser.
template <typename T, size_t N>
void CopySnapshot(std::array<T, N>& to, const std::array<T, N>& from) {
    static_assert(std::is_trivially_copyable_v<T>);
    size_t size = sizeof from;
#if defined(__GNUC__)
    asm("" : "+r"(size));
#endif
    std::memcpy(static_cast<void*>(to.data()), static_cast<const void*>(from.data()), size);
}

}  // namespace rv
