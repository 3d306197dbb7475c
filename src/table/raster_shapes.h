#pragma once

#include <cstdint>

#include "common/raster_image.h"

namespace rv {

// Shapes the table's artwork is drawn from. Colours are 0x00RRGGBB.

uint32_t RgbColor(int red, int green, int blue);
// Each channel scaled by `factor` (above 1 lightens, towards white).
uint32_t Shade(uint32_t color, double factor);
uint32_t Mix(uint32_t a, uint32_t b, double weightOfB);

// The part of the pixel (x, y) covered by the ellipse with centre (cx, cy) and radii rx, ry, from
// 4 × 4 samples: 0..1.
double EllipseCoverage(double cx, double cy, double rx, double ry, int x, int y);

// Every pixel whose centre lies inside the ellipse.
void FillEllipse(RasterImage& image, double cx, double cy, double rx, double ry, uint32_t color);
// A ring of the given width just inside the ellipse's edge.
void DrawEllipseRing(RasterImage& image, double cx, double cy, double rx, double ry, double width,
                     uint32_t color);
void FillRoundedRect(RasterImage& image, int x, int y, int width, int height, int radius, uint32_t color);
void DrawRectOutline(RasterImage& image, int x, int y, int width, int height, uint32_t color);
// A one-pixel line between two points (Bresenham).
void DrawLine(RasterImage& image, int x1, int y1, int x2, int y2, uint32_t color);

// A die face of side `size` with its top left at (x, y): body, outline and pips.
void DrawDieFace(RasterImage& image, int x, int y, int size, int face, uint32_t body, uint32_t outline,
                 uint32_t pips);

}  // namespace rv
