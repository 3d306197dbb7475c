/*
 * Keeps one 32-bit number as a line of decimal text; reading strips the line end and parses the
 * rest, and a TrappedError on either path is swallowed, not passed on to the caller.
 */
#include "platform/kept_volume.h"

#include <charconv>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "common/trapped_error.h"

namespace rv {

std::optional<uint32_t> ReadKeptVolume(const std::filesystem::path& file) {
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadFileBytes(file);
    } catch (const TrappedError&) {
        return std::nullopt;
    }
    std::string text(bytes.begin(), bytes.end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    uint32_t word = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), word);
    // The number must fill the whole text: "12x" parses as 12 but stops before the end, and
    // 4294967296 overflows 32 bits, so both give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return word;
}

void KeepVolume(const FileWriteGuard& guard, const std::filesystem::path& file, uint32_t word) {
    const std::string text = std::to_string(word) + "\n";
    try {
        WriteFileAtomically(guard, file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    } catch (const TrappedError&) {
    }
}

}  // namespace rv
