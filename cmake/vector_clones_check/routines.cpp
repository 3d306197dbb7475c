// Both ways the game builds a routine in versions: the marker of common/vector_clones.h on a
// file-local routine, and a routine written once for each processor.
#include <cstdint>

#include "common/vector_clones.h"

namespace {

RV_VECTOR_CLONES uint64_t CountSet(const int32_t* values) {
    uint64_t count = 0;
    for (int index = 0; index < 64; ++index)
        count += values[index] != 0;
    return count;
}

}  // namespace

uint64_t CountSetOf(const int32_t* values) {
    return CountSet(values);
}

#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) uint64_t FirstOf(const int32_t* values) {
    return static_cast<uint64_t>(values[0]);
}
__attribute__((target("default"))) uint64_t FirstOf(const int32_t* values) {
    return static_cast<uint64_t>(values[0]);
}
#else
uint64_t FirstOf(const int32_t* values) {
    return static_cast<uint64_t>(values[0]);
}
#endif

uint64_t FirstOfAll(const int32_t* values) {
    return FirstOf(values);
}
