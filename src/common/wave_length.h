#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace rv {

// How long a wave file plays, in milliseconds (rounded up), read from its "fmt " and "data" chunks.
// A synchronous sound is waited for no longer than this, so a device that never reports the end of
// a sound cannot hold the table. Nothing when the bytes are not a playable PCM wave file.
std::optional<uint32_t> WaveLengthMilliseconds(std::span<const uint8_t> header, uint64_t fileSize);
std::optional<uint32_t> WaveFileLengthMilliseconds(const std::filesystem::path& path);

}  // namespace rv
