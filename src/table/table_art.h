#pragma once

#include <cstdint>

#include "common/raster_image.h"
#include "table/text_renderer.h"

namespace rv {

// The sprite pictures of the table, drawn by the program itself: the tools picture (chips, markers,
// puck, glyphs, Field numerals and rings, recorder lights, colour swatches), the dice picture and the
// nine felt textures. Places inside them are fixed; see table_atlas.h.

enum class MarkerKind { Buy, Off, On, Lay };

// A 17 × 17 round marker with its top left at (x, y); pixels outside the disc are left alone.
void DrawMarkerImage(RasterImage& target, int x, int y, MarkerKind kind, TextRenderer& text);

RasterImage BuildToolsPicture(TextRenderer& text);
RasterImage BuildDicePicture();
RasterImage BuildTexturePicture();

}  // namespace rv
