#pragma once

#include <cstdint>

namespace rv {

// The volume bar runs from 0 (min) to 255 (max); value b is the channel volume b x 257, so 255 is
// full volume. The output volume word holds the left channel in its low 16 bits and the right
// channel in its high 16 bits; the bar sets both alike.
uint32_t VolumeWord(int32_t barValue);

// The bar's value for an output volume word: the left channel's volume / 256, whole part.
int32_t VolumeBarValue(uint32_t word);

}  // namespace rv
