#pragma once

#include <cstdint>
#include <vector>

#include "common/raster_image.h"
#include "table/text_renderer.h"

namespace rv {

// The one description of the craps layout. Every betting region is listed once with its place and its
// colour in the hidden colour map; the white lines are the regions' edges and the felt mask is
// whatever neither the lines nor the lettering cover, so the picture the player sees and the colour
// map the pointer is tested against are made from the same numbers and cannot disagree.

enum class RegionShape { Rect, Ellipse, FieldArc };

struct LayoutRegion {
    int32_t PaletteIndex = 0;  // its colour in the colour map, 0..15
    RegionShape Shape = RegionShape::Rect;
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // inclusive bounds
    bool Outlined = true;                // the line layer draws its edges
};

// The hop-bet grid is stored this many columns to the right of where the table shows it.
inline constexpr int HopGridShift = 130;

// The regions of the table in painting order (a later region covers an earlier one), and the cells of
// the hop-bet grid in table coordinates (they are drawn into the layers' columns 639..767).
const std::vector<LayoutRegion>& TableRegions();
const std::vector<LayoutRegion>& HopGridRegions();
// The top edge of the Field, which bows upwards towards the middle of the table.
int FieldTopY(int x);

// A text of the lettering layer, centred on (CenterX, CenterY); Element is the table colour element
// (2..5) whose rectangle holds it, or 0 for lettering that keeps its own colour.
struct LayoutText {
    const char* Text;
    int CenterX;
    int CenterY;
    double Points;
    int Element;
    int QuarterTurns = 0;
};
const std::vector<LayoutText>& LayoutLettering();
// Writes one text of the lettering layer in white, as the layer is built.
void DrawLayoutText(RasterImage& shell, const LayoutText& item, TextRenderer& text);

// The rectangles of the lettering layer that take the colours of the elements 2..5, in the order
// the layout build colours them: {element, x, y, width, height}.
struct ElementRect {
    int Element;
    int X, Y, Width, Height;
};
const std::vector<ElementRect>& LetteringColorRects();

// The switch between the proposition bets and the hop bets under the proposition box: a dark bar
// with its caption. The Props colour rectangle reaches over it, yet it keeps its own colours, so
// that its caption reads on every table.
inline constexpr ElementRect HopSwitchBar{0, 538, 375, 71, 11};

// The stored pictures of the layout: the line layer and the lettering layer (768 × 440, columns
// 639..767 the hop-bet grid), the felt mask, and the 640 × 441 colour map.
struct LayoutLayers {
    RasterImage Lines;
    RasterImage Shell;
    RasterImage Mask;
    RasterImage ColorMap;
};
LayoutLayers BuildLayoutLayers(TextRenderer& text);

// The six places of the Bar dice (12 × 12, top left), which show six-six in the artwork.
inline constexpr int BarDicePlaces[6][2] = {{134, 127}, {150, 127}, {389, 323},
                                            {405, 323}, {102, 224}, {102, 240}};

}  // namespace rv
