#include "table/raster_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "table/die_pips.h"

namespace rv {
namespace {

int Channel(uint32_t color, int shift) {
    return static_cast<int>((color >> shift) & 0xFF);
}

int Clamp(double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

bool InsideEllipse(double cx, double cy, double rx, double ry, double px, double py) {
    const double dx = (px - cx) / rx;
    const double dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

}  // namespace

uint32_t RgbColor(int red, int green, int blue) {
    return (static_cast<uint32_t>(red & 0xFF) << 16) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           static_cast<uint32_t>(blue & 0xFF);
}

uint32_t Shade(uint32_t color, double factor) {
    const auto scale = [factor](int channel) {
        return factor <= 1 ? Clamp(channel * factor) : Clamp(channel + (255 - channel) * (factor - 1));
    };
    return RgbColor(scale(Channel(color, 16)), scale(Channel(color, 8)), scale(Channel(color, 0)));
}

uint32_t Mix(uint32_t a, uint32_t b, double weightOfB) {
    const auto mix = [&](int shift) {
        return Clamp(Channel(a, shift) * (1 - weightOfB) + Channel(b, shift) * weightOfB);
    };
    return RgbColor(mix(16), mix(8), mix(0));
}

double EllipseCoverage(double cx, double cy, double rx, double ry, int x, int y) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx)
            inside += InsideEllipse(cx, cy, rx, ry, x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) ? 1 : 0;
    }
    return inside / 16.0;
}

void FillEllipse(RasterImage& image, double cx, double cy, double rx, double ry, uint32_t color) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            if (InsideEllipse(cx, cy, rx, ry, x + 0.5, y + 0.5))
                image.SetPixel(x, y, color);
        }
    }
}

void DrawEllipseRing(RasterImage& image, double cx, double cy, double rx, double ry, double width,
                     uint32_t color) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            if (InsideEllipse(cx, cy, rx, ry, x + 0.5, y + 0.5) &&
                !InsideEllipse(cx, cy, rx - width, ry - width, x + 0.5, y + 0.5))
                image.SetPixel(x, y, color);
        }
    }
}

void FillRoundedRect(RasterImage& image, int x, int y, int width, int height, int radius, uint32_t color) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Distance into each corner's square, measured from the corner circle's centre.
            const double dx = std::max({0.0, radius - column - 0.5, column + 0.5 - (width - radius)});
            const double dy = std::max({0.0, radius - row - 0.5, row + 0.5 - (height - radius)});
            if (dx * dx + dy * dy <= static_cast<double>(radius) * radius)
                image.SetPixel(x + column, y + row, color);
        }
    }
}

void DrawRectOutline(RasterImage& image, int x, int y, int width, int height, uint32_t color) {
    image.FillRect(x, y, width, 1, color);
    image.FillRect(x, y + height - 1, width, 1, color);
    image.FillRect(x, y, 1, height, color);
    image.FillRect(x + width - 1, y, 1, height, color);
}

void DrawLine(RasterImage& image, int x1, int y1, int x2, int y2, uint32_t color) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        image.SetPixel(x1, y1, color);
        if (x1 == x2 && y1 == y2)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

void DrawDieFace(RasterImage& image, int x, int y, int size, int face, uint32_t body, uint32_t outline,
                 uint32_t pips) {
    const int radius = std::max(1, size / 6);
    FillRoundedRect(image, x, y, size, size, radius, outline);
    FillRoundedRect(image, x + 1, y + 1, size - 2, size - 2, std::max(1, radius - 1), body);
    const double centre = size / 2.0;
    const double spread = size * 0.27;
    const double pip = std::max(0.6, size * 0.09);
    ForEachPip(face, spread, [&](double dx, double dy) {
        const double px = x + centre + dx;
        const double py = y + centre + dy;
        if (size < 12)
            image.SetPixel(static_cast<int>(px), static_cast<int>(py), pips);
        else
            FillEllipse(image, px, py, pip, pip, pips);
    });
}

}  // namespace rv
