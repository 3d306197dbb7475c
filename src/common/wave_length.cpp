/*
 * Works out how long a wave file plays from the start of the file and its total size. The chunks
 * are walked in file order: "fmt " supplies the byte rate, and "data" then ends the walk with a
 * result, so "fmt " has to come first. Whatever stops the walk earlier gives no value.
 */
#include "common/wave_length.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/bounded_file_read.h"
#include "common/trapped_error.h"

namespace rv {
namespace {

// The chunks that matter stand near the start; a file whose "data" chunk lies further is not waited for.
constexpr size_t HeaderBytesRead = 4096;

// Reads a little-endian number: 44 AC 00 00 (hex) gives 44100. The caller makes sure four bytes
// remain.
uint32_t ReadUint32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

bool HasTag(std::span<const uint8_t> bytes, size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

}  // namespace

std::optional<uint32_t> WaveLengthMilliseconds(std::span<const uint8_t> header, uint64_t fileSize) {
    if (header.size() < 12 || !HasTag(header, 0, "RIFF") || !HasTag(header, 8, "WAVE"))
        return std::nullopt;
    uint32_t bytesPerSecond = 0;
    size_t at = 12;
    // A whole 8-byte chunk header must remain, which keeps the tag and size reads within bounds.
    while (at + 8 <= header.size()) {
        const uint32_t chunkSize = ReadUint32(header, at + 4);
        if (HasTag(header, at, "fmt ")) {
            if (chunkSize < 16 || at + 8 + 12 > header.size())
                return std::nullopt;
            // The byte rate stands 8 bytes into the chunk's body, hence the 12 body bytes required
            // above.
            bytesPerSecond = ReadUint32(header, at + 8 + 8);
        } else if (HasTag(header, at, "data")) {
            if (bytesPerSecond == 0)
                return std::nullopt;
            // A writer that streamed the sound may leave the size open; the file's end bounds it.
            const uint64_t dataStart = at + 8;
            // Unsigned subtraction would wrap to a huge length if the file ended before the data.
            const uint64_t available = fileSize > dataStart ? fileSize - dataStart : 0;
            const uint64_t dataBytes = std::min<uint64_t>(chunkSize, available);
            // Adding the divisor less one rounds up: 1000 bytes at 44100 per second give 23 ms,
            // not 22. The 64-bit product cannot overflow, as dataBytes fits in 32 bits.
            const uint64_t milliseconds = (dataBytes * 1000 + bytesPerSecond - 1) / bytesPerSecond;
            return static_cast<uint32_t>(std::min<uint64_t>(milliseconds, UINT32_MAX));
        }
        // Chunks are padded to an even length.
        at += 8 + static_cast<size_t>(chunkSize) + (chunkSize & 1);
    }
    return std::nullopt;
}

std::optional<uint32_t> WaveFileLengthMilliseconds(const std::filesystem::path& path) {
    std::vector<uint8_t> header;
    try {
        header = ReadFileStart(path, HeaderBytesRead);
    } catch (const TrappedError&) {
        return std::nullopt;
    }
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return WaveLengthMilliseconds(header, size);
}

}  // namespace rv
