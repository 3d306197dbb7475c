// Fuzz target of the sound files' header reader (WaveFileLengthMilliseconds), which tells how long a
// table sound is waited for, over whatever a sound file holds.
//
// An input is the sound file.
//
// Properties checked:
//  - Reading never crashes, whatever the file holds, and never reads past the bytes it is given.
//  - The file's length is its header's: the file read gives what its first 4096 bytes and its size give.
//  - A length is only found in a file that starts as a wave file does ("RIFF" .. "WAVE").
//  - The same header with more bytes after it never plays shorter, and is a sound or not alike.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "common/wave_length.h"
#include "fuzz_support.h"

using namespace rv;

namespace {

constexpr size_t HeaderBytesRead = 4096;

bool StartsAsWave(std::span<const uint8_t> bytes) {
    const auto has = [&bytes](size_t at, const char* tag) {
        return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at),
                          [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
    };
    return bytes.size() >= 12 && has(0, "RIFF") && has(8, "WAVE");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    const std::span<const uint8_t> bytes(data, size);
    const std::string path = folder.Write("sound.stk", bytes);

    const std::span<const uint8_t> header = bytes.first(std::min(size, HeaderBytesRead));
    const std::optional<uint32_t> length = WaveLengthMilliseconds(header, size);
    RV_FUZZ_CHECK(WaveFileLengthMilliseconds(path) == length);
    RV_FUZZ_CHECK(!length || StartsAsWave(bytes));

    for (const uint64_t more : {uint64_t{1}, uint64_t{1} << 20, uint64_t{1} << 40}) {
        const std::optional<uint32_t> longer = WaveLengthMilliseconds(header, size + more);
        RV_FUZZ_CHECK(longer.has_value() == length.has_value());
        RV_FUZZ_CHECK(!length || *longer >= *length);
    }
    return 0;
}
