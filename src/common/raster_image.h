#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rv {

// A picture held by the core: 32-bit pixels 0x00RRGGBB, row by row. Sprites are drawn the way the
// table has always drawn them, a mask combined by AND and then the image combined by XOR, and the
// hidden colour map is read pixel by pixel; both need exact pixel operations, so they live here
// rather than in a paint engine.
class RasterImage {
public:
    RasterImage() = default;
    RasterImage(int width, int height, uint32_t fill = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // A pixel outside the picture reads as 0 and cannot be written.
    uint32_t Pixel(int x, int y) const { return Contains(x, y) ? m_pixels[Index(x, y)] : 0; }
    void SetPixel(int x, int y, uint32_t color) {
        if (Contains(x, y))
            m_pixels[Index(x, y)] = color;
    }
    void Fill(uint32_t color);
    void FillRect(int x, int y, int width, int height, uint32_t color);

    enum class BlitMode { Copy, And, Xor };
    // Combines the source rectangle (sourceX, sourceY, width, height) into this picture at
    // (x, y); parts outside either picture are clipped.
    void Blit(int x, int y, const RasterImage& source, int sourceX, int sourceY, int width, int height,
              BlitMode mode);

    const std::vector<uint32_t>& Pixels() const { return m_pixels; }
    uint32_t* Row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    const uint32_t* Row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width; }

    bool operator==(const RasterImage&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

}  // namespace rv
