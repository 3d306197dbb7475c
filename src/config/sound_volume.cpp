/*
 * Converts a 0 to 255 bar value to a 16-bit level held in both halves, and back.
 */
#include "config/sound_volume.h"

#include <algorithm>

namespace rv {

uint32_t VolumeWord(int32_t barValue) {
    // 255 * 257 is 65535, a full channel; 128 gives 32896, which VolumeBarValue divides back to
    // 128.
    const uint32_t channel = static_cast<uint32_t>(std::clamp(barValue, 0, 255)) * 257u;
    return channel << 16 | channel;
}

int32_t VolumeBarValue(uint32_t word) {
    return static_cast<int32_t>((word & 0xFFFFu) / 256u);
}

}  // namespace rv
