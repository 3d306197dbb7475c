/*
 * Fills and combines rectangles of 32-bit pixels row by row. Rectangles are clipped before the
 * first pixel is touched, because Row and the inner loops check no bounds. Blit clips against both
 * pictures, then copies, ANDs or XORs each remaining row.
 */
#include "common/raster_image.h"

#include <algorithm>

namespace rv {

// Negative sizes become 0. The pixel count uses the clamped members, which are declared before
// m_pixels and so are initialised first.
RasterImage::RasterImage(int width, int height, uint32_t fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

void RasterImage::Fill(uint32_t color) {
    std::fill(m_pixels.begin(), m_pixels.end(), color);
}

void RasterImage::FillRect(int x, int y, int width, int height, uint32_t color) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // When nothing is visible, right can be smaller than left; the max in the loop then makes the
    // range empty.
    const int right = std::min(x + width, m_width);
    const int bottom = std::min(y + height, m_height);
    for (int row = top; row < bottom; ++row)
        std::fill(Row(row) + left, Row(row) + std::max(right, left), color);
}

void RasterImage::Blit(int x, int y, const RasterImage& source, int sourceX, int sourceY, int width,
                       int height, BlitMode mode) {
    // Clip against the source, then against this picture, moving both corners together.
    if (sourceX < 0) {
        // With sourceX -3 and width 10, x moves right by 3 and 7 columns remain, so each pixel
        // still lands where it would have without clipping.
        x -= sourceX;
        width += sourceX;
        sourceX = 0;
    }
    if (sourceY < 0) {
        y -= sourceY;
        height += sourceY;
        sourceY = 0;
    }
    if (x < 0) {
        sourceX -= x;
        width += x;
        x = 0;
    }
    if (y < 0) {
        sourceY -= y;
        height += y;
        y = 0;
    }
    width = std::min({width, source.m_width - sourceX, m_width - x});
    height = std::min({height, source.m_height - sourceY, m_height - y});
    if (width <= 0 || height <= 0)
        return;

    for (int row = 0; row < height; ++row) {
        const uint32_t* from = source.Row(sourceY + row) + sourceX;
        uint32_t* to = Row(y + row) + x;
        switch (mode) {
            case BlitMode::Copy:
                std::copy(from, from + width, to);
                break;
            case BlitMode::And:
                for (int i = 0; i < width; ++i)
                    to[i] &= from[i];
                break;
            case BlitMode::Xor:
                for (int i = 0; i < width; ++i)
                    to[i] ^= from[i];
                break;
        }
    }
}

}  // namespace rv
