#include "table/layout_geometry.h"

#include <algorithm>
#include <cmath>

#include "common/color.h"
#include "table/raster_shapes.h"
#include "table/table_art.h"

namespace rv {
namespace {

constexpr int LayerWidth = 768;
constexpr int TableWidth = 640;
constexpr int TableHeight = 440;
constexpr int HopGridTop = 98;
constexpr int HopGridBottom = 374;

constexpr uint32_t White = 0xFFFFFF;

LayoutRegion Box(int palette, int x0, int y0, int x1, int y1, bool outlined = true) {
    return {palette, RegionShape::Rect, x0, y0, x1, y1, outlined};
}
LayoutRegion Circle(int palette, int x0, int y0, int x1, int y1, bool outlined = true) {
    return {palette, RegionShape::Ellipse, x0, y0, x1, y1, outlined};
}

bool RegionContains(const LayoutRegion& region, int x, int y) {
    if (x < region.X0 || x > region.X1 || y < region.Y0 || y > region.Y1)
        return false;
    switch (region.Shape) {
        case RegionShape::Rect:
            return true;
        case RegionShape::FieldArc:
            return y >= FieldTopY(x);
        case RegionShape::Ellipse: {
            const double rx = (region.X1 - region.X0 + 1) / 2.0;
            const double ry = (region.Y1 - region.Y0 + 1) / 2.0;
            const double dx = (x + 0.5 - region.X0 - rx) / rx;
            const double dy = (y + 0.5 - region.Y0 - ry) / ry;
            return dx * dx + dy * dy <= 1.0;
        }
    }
    return false;
}

// Region numbers (1-based; 0 the bare felt) of every pixel of a picture.
struct RegionMap {
    int Width;
    int Height;
    std::vector<int16_t> Ids;
    int16_t At(int x, int y) const { return Ids[static_cast<size_t>(y) * Width + x]; }
};

void PaintRegions(RegionMap& map, const std::vector<LayoutRegion>& regions, int shift, int16_t firstId) {
    for (size_t index = 0; index < regions.size(); ++index) {
        const LayoutRegion& region = regions[index];
        for (int y = std::max(region.Y0, 0); y <= std::min(region.Y1, map.Height - 1); ++y) {
            for (int x = region.X0; x <= region.X1; ++x) {
                if (x + shift >= 0 && x + shift < map.Width && RegionContains(region, x, y))
                    map.Ids[static_cast<size_t>(y) * map.Width + x + shift] =
                        static_cast<int16_t>(firstId + index);
            }
        }
    }
}

// The padded rail around the player's side of the table, in wood.
void DrawRail(RasterImage& shell) {
    const uint32_t dark = RgbColor(52, 30, 16);
    const uint32_t light = RgbColor(138, 86, 48);
    for (int x = 0; x <= 36; ++x) {
        const double t = std::sin(3.14159 * (x + 0.5) / 37.0);
        shell.FillRect(x, 0, 1, TableHeight, Mix(dark, light, t));
    }
    for (int y = 404; y < TableHeight; ++y) {
        const double t = std::sin(3.14159 * (y - 403.5) / 36.0);
        for (int x = 37; x <= 638; ++x) {
            // The corner where the two rails meet is mitred.
            if (x - 37 >= 439 - y || x > 36)
                shell.SetPixel(x, y, Mix(dark, light, t));
        }
    }
    // A thin brass edge where the rail meets the felt.
    const uint32_t brass = RgbColor(196, 160, 82);
    shell.FillRect(36, 0, 1, 404, brass);
    shell.FillRect(36, 403, 603, 1, brass);
}

void DrawStripArt(RasterImage& shell) {
    const uint32_t gold = RgbColor(200, 168, 84);
    const uint32_t inset = RgbColor(22, 48, 30);
    // The four chip-stack slots, slot 4 at the top.
    for (int top : {28, 79, 130, 181}) {
        FillRoundedRect(shell, 4, top, 25, 49, 7, gold);
        FillRoundedRect(shell, 5, top + 1, 23, 47, 6, inset);
    }
    // The chip rack.
    const uint32_t groove = RgbColor(34, 20, 10);
    FillRoundedRect(shell, 3, 233, 27, 127, 5, RgbColor(24, 14, 6));
    for (int chip = 1; chip <= 5; ++chip)
        FillRoundedRect(shell, 4, 372 - 25 * chip - 11, 25, 23, 6, groove);
    // The frame of the selected chip or tool.
    FillRoundedRect(shell, 9, 401, 28, 28, 5, gold);
    FillRoundedRect(shell, 11, 403, 24, 24, 4, RgbColor(18, 40, 26));
}

void DrawTrayAndTools(RasterImage& shell, TextRenderer& text) {
    // The dealer's chip tray.
    FillRoundedRect(shell, 511, 7, 126, 52, 6, RgbColor(86, 86, 90));
    FillRoundedRect(shell, 512, 8, 124, 50, 5, RgbColor(30, 30, 34));
    for (int chip = 0; chip < 5; ++chip) {
        FillEllipse(shell, 526 + 24 * chip, 21.5, 11.5, 11.5, RgbColor(14, 14, 16));
        FillEllipse(shell, 527 + 24 * chip, 44.5, 11.5, 11.5, RgbColor(14, 14, 16));
    }
    DrawMarkerImage(shell, 517, 69, MarkerKind::Buy, text);
    DrawMarkerImage(shell, 540, 69, MarkerKind::Off, text);
    DrawMarkerImage(shell, 563, 69, MarkerKind::On, text);
    // The stickman's stick: a click on it plays his call.
    FillRoundedRect(shell, 593, 71, 37, 12, 5, RgbColor(120, 84, 44));
    FillRoundedRect(shell, 594, 72, 35, 10, 4, RgbColor(214, 196, 150));
    FillRoundedRect(shell, 619, 71, 11, 12, 5, RgbColor(120, 84, 44));
    // The switch between the proposition bets and the hop bets under the proposition box.
    FillRoundedRect(shell, HopSwitchBar.X, HopSwitchBar.Y, HopSwitchBar.Width, HopSwitchBar.Height, 5,
                    RgbColor(92, 92, 96));
}

void DrawPropositionDice(RasterImage& shell) {
    const uint32_t body = RgbColor(206, 28, 32);
    const uint32_t outline = RgbColor(96, 6, 10);
    const uint32_t pips = RgbColor(255, 255, 255);
    struct Pair {
        int CenterX, Top, First, Second;
    };
    static constexpr Pair Pairs[] = {
        {542, 182, 2, 2}, {605, 182, 3, 3}, {542, 221, 5, 5}, {605, 221, 4, 4},
        {542, 260, 1, 2}, {605, 260, 1, 1}, {542, 299, 5, 6}, {605, 299, 6, 6},
    };
    for (const Pair& pair : Pairs) {
        DrawDieFace(shell, pair.CenterX - 13, pair.Top, 12, pair.First, body, outline, pips);
        DrawDieFace(shell, pair.CenterX + 1, pair.Top, 12, pair.Second, body, outline, pips);
    }
    // The Horn's four numbers.
    static constexpr int Horn[4][2] = {{1, 1}, {1, 2}, {5, 6}, {6, 6}};
    for (int k = 0; k < 4; ++k) {
        const int x = 520 + 29 * k;
        DrawDieFace(shell, x, 337, 8, Horn[k][0], body, outline, pips);
        DrawDieFace(shell, x + 9, 337, 8, Horn[k][1], body, outline, pips);
    }
    // The six-six dice of the three Bar labels.
    for (const auto& place : BarDicePlaces)
        DrawDieFace(shell, place[0], place[1], 12, 6, RgbColor(250, 250, 246), RgbColor(40, 40, 40),
                    RgbColor(20, 20, 20));
}

// The dice of each hop bet in its cell of the hop grid, drawn where the grid is stored. They stand
// over the bet's payoff label, which takes the middle of the cell, with a row of felt between.
void DrawHopDice(RasterImage& shell) {
    constexpr int Size = 7;
    const uint32_t body = RgbColor(206, 28, 32);
    const uint32_t outline = RgbColor(96, 6, 10);
    const uint32_t pips = RgbColor(255, 255, 255);
    static constexpr int Left[8][2] = {{1, 3}, {2, 2}, {1, 4}, {2, 3}, {3, 6}, {4, 5}, {5, 5}, {4, 6}};
    static constexpr int Right[9][2] = {{1, 5}, {3, 3}, {2, 4}, {1, 6}, {2, 5},
                                        {3, 4}, {4, 4}, {2, 6}, {3, 5}};
    // Each pair is centred on its label: x 556 in the left column, 619 in the right.
    for (int row = 0; row < 8; ++row) {
        const int top = 126 + 25 * row;
        DrawDieFace(shell, 548 + HopGridShift, top, Size, Left[row][0], body, outline, pips);
        DrawDieFace(shell, 557 + HopGridShift, top, Size, Left[row][1], body, outline, pips);
    }
    for (int row = 0; row < 9; ++row) {
        const int top = 126 + 25 * row;
        DrawDieFace(shell, 611 + HopGridShift, top, Size, Right[row][0], body, outline, pips);
        DrawDieFace(shell, 620 + HopGridShift, top, Size, Right[row][1], body, outline, pips);
    }
}

}  // namespace

void DrawLayoutText(RasterImage& shell, const LayoutText& item, TextRenderer& text) {
    const TextRenderer::Style style{
        .Points = item.Points, .Bold = true, .Smooth = false, .QuarterTurns = item.QuarterTurns};
    const int width = text.TextWidth(item.Text, style);
    const int height = text.TextHeight(style);
    const bool turned = item.QuarterTurns % 2 != 0;
    const int boxWidth = turned ? height : width;
    const int boxHeight = turned ? width : height;
    text.DrawText(shell, item.CenterX - boxWidth / 2, item.CenterY - boxHeight / 2, item.Text, White, style);
}

int FieldTopY(int x) {
    return 245 + static_cast<int>(std::lround((x - 284) * (x - 284) / 2300.0));
}

const std::vector<LayoutRegion>& TableRegions() {
    static const std::vector<LayoutRegion> regions = [] {
        std::vector<LayoutRegion> list = {
            Box(9, 0, 0, 36, 439, false),       // the rail on the left: chip rack and chip stacks
            Box(5, 37, 404, 506, 439, false),   // the strip along the bottom
            Box(9, 507, 404, 638, 439, false),  // the rail at the lower right
            Box(3, 37, 50, 447, 399),           // behind the Pass Line: its odds
            Box(12, 65, 53, 445, 372),          // Pass Line
            Box(6, 96, 53, 122, 258),           // the upright Don't Pass Bar
            Box(15, 123, 53, 175, 178),         // Don't Come
        };
        for (int column = 0; column < 6; ++column) {
            const int left = 176 + 54 * column;
            const int right = left + 53;
            list.push_back(Box(15, left, 53, right, 77));    // Lay
            list.push_back(Box(15, left, 78, right, 102));   // Don't Come on the number and its odds
            list.push_back(Box(0, left, 103, right, 127));   // the number itself
            list.push_back(Box(15, left, 128, right, 152));  // Come on the number and its odds
            list.push_back(Box(15, left, 153, right, 178));  // Place and Buy
        }
        const LayoutRegion rest[] = {
            Box(10, 123, 179, 445, 314),  // Come; the Field covers its lower part
            {11, RegionShape::FieldArc, 123, 245, 445, 314, true},
            Box(6, 180, 315, 445, 341),  // the Don't Pass Bar along the bottom
            Box(14, 94, 259, 122, 314),  // Big 6
            Box(13, 94, 315, 179, 341),  // Big 8
        };
        list.insert(list.end(), std::begin(rest), std::end(rest));
        for (int centerY : {215, 258, 306, 350}) {
            list.push_back(Circle(8, 455, centerY - 10, 475, centerY + 10));  // C
            list.push_back(Circle(8, 478, centerY - 10, 498, centerY + 10));  // E
        }
        // The Buy, call-OFF and call-ON tools.
        list.push_back(Circle(1, 517, 69, 533, 85, false));
        list.push_back(Circle(4, 540, 69, 556, 85, false));
        list.push_back(Circle(2, 563, 69, 579, 85, false));
        // The chip tray and the two light grey bars.
        for (int chip = 0; chip < 5; ++chip) {
            list.push_back(Circle(7, 515 + 24 * chip, 11, 536 + 24 * chip, 32, false));
            list.push_back(Circle(7, 516 + 24 * chip, 34, 537 + 24 * chip, 55, false));
        }
        list.push_back(Box(7, 593, 71, 629, 82, false));
        list.push_back(Box(7, 538, 375, 608, 385, false));
        // The proposition bets.
        const LayoutRegion propositions[] = {
            Box(12, 511, 100, 636, 138),  // Seven
            Box(4, 511, 139, 636, 177),   // Any Craps
            Box(14, 511, 178, 573, 216),  // Hard 4
            Box(10, 574, 178, 636, 216),  // Hard 6
            Box(6, 511, 217, 573, 255),   // Hard 10
            Box(2, 574, 217, 636, 255),   // Hard 8
            Box(11, 511, 256, 573, 294),  // Three
            Box(13, 574, 256, 636, 294),  // Two
            Box(3, 511, 295, 573, 333),   // Eleven
            Box(5, 574, 295, 636, 333),   // Twelve
            Box(1, 511, 334, 636, 372),   // Horn
        };
        list.insert(list.end(), std::begin(propositions), std::end(propositions));
        return list;
    }();
    return regions;
}

const std::vector<LayoutRegion>& HopGridRegions() {
    static const std::vector<LayoutRegion> regions = [] {
        std::vector<LayoutRegion> list;
        for (int row = 0; row < 9; ++row)
            list.push_back(Box(0, 510, 100 + 25 * row, 573, 124 + 25 * row));
        list.push_back(Box(0, 510, 325, 573, 372));  // World
        for (int row = 0; row < 10; ++row)
            list.push_back(Box(0, 574, 100 + 25 * row, 636, 124 + 25 * row));
        list.push_back(Box(0, 574, 350, 636, 372));
        return list;
    }();
    return regions;
}

const std::vector<LayoutText>& LayoutLettering() {
    static const std::vector<LayoutText> lettering = {
        {"PASS LINE", 77, 193, 11, 2, 1},
        {"COME", 287, 210, 22, 2},
        {"PASS LINE", 255, 360, 12, 2},
        {"C", 465, 215, 9, 2},
        {"C", 465, 258, 9, 2},
        {"C", 465, 306, 9, 2},
        {"C", 465, 350, 9, 2},
        {"DON'T PASS BAR", 109, 138, 8, 3, 1},
        {"DON'T", 149, 74, 8, 3},
        {"COME", 149, 90, 8, 3},
        {"BAR", 149, 106, 8, 3},
        {"DON'T PASS BAR", 303, 329, 10, 3},
        {"4", 202, 115, 16, 4},
        {"5", 256, 115, 16, 4},
        {"SIX", 310, 115, 16, 4},
        {"8", 364, 115, 16, 4},
        {"NINE", 418, 115, 16, 4},
        {"10", 472, 115, 16, 4},
        {"6", 108, 287, 18, 4},
        {"8", 160, 328, 15, 4},
        {"E", 488, 215, 9, 4},
        {"E", 488, 258, 9, 4},
        {"E", 488, 306, 9, 4},
        {"E", 488, 350, 9, 4},
        {"SEVEN", 573, 110, 9, 4},
        {"ANY CRAPS", 573, 149, 9, 4},
        // Over 7 and Under 7 head their cells, centred over their payoffs.
        {"OVER 7", 542 + HopGridShift, 107, 7, 4},
        {"UNDER 7", 605 + HopGridShift, 107, 7, 4},
        // Under the Horn's four pairs of dice, with a little felt between.
        {"HORN", 585, 353, 9, 4},
        {"PROPS / HOPS", 573, 380, 6, 0},  // the caption of the switch bar
        {"WORLD", 542 + HopGridShift, 344, 7, 4},
        {"FIELD", 303, 296, 14, 5},
    };
    return lettering;
}

const std::vector<ElementRect>& LetteringColorRects() {
    static const std::vector<ElementRect> rects = {
        {2, 67, 129, 20, 128}, {2, 221, 194, 133, 31}, {2, 193, 350, 125, 20}, {2, 457, 191, 17, 181},
        {3, 100, 58, 17, 160}, {3, 126, 67, 45, 53},   {3, 224, 320, 159, 18}, {4, 193, 100, 300, 30},
        {4, 98, 272, 70, 68},  {4, 481, 207, 15, 150}, {4, 514, 102, 115, 63}, {4, 646, 101, 119, 14},
        {4, 545, 343, 60, 43}, {4, 647, 338, 50, 14},  {5, 266, 287, 74, 19},
    };
    return rects;
}

LayoutLayers BuildLayoutLayers(TextRenderer& text) {
    LayoutLayers layers{RasterImage(LayerWidth, TableHeight), RasterImage(LayerWidth, TableHeight),
                        RasterImage(LayerWidth, TableHeight), RasterImage(TableWidth, TableHeight + 1)};

    // The lettering layer: lettering, rail, tray, tools and the pictured dice.
    DrawRail(layers.Shell);
    DrawStripArt(layers.Shell);
    DrawTrayAndTools(layers.Shell, text);
    DrawPropositionDice(layers.Shell);
    DrawHopDice(layers.Shell);
    for (const LayoutText& item : LayoutLettering())
        DrawLayoutText(layers.Shell, item, text);

    // Which region each pixel belongs to: the table in columns 0..638, the hop grid in 639..767.
    const std::vector<LayoutRegion>& table = TableRegions();
    const std::vector<LayoutRegion>& hops = HopGridRegions();
    RegionMap map{LayerWidth, TableHeight,
                  std::vector<int16_t>(static_cast<size_t>(LayerWidth) * TableHeight, 0)};
    PaintRegions(map, table, 0, 1);
    PaintRegions(map, hops, HopGridShift, static_cast<int16_t>(1 + table.size()));
    const auto outlined = [&](int16_t id) {
        if (id == 0)
            return true;
        if (id <= static_cast<int16_t>(table.size()))
            return table[id - 1].Outlined;
        return true;
    };
    // The lines are two pixels wide along every edge between outlined regions (the bare felt
    // counts as one), and never cross the lettering layer.
    const auto markLine = [&](int x, int y) {
        if (layers.Shell.Pixel(x, y) == 0)
            layers.Lines.SetPixel(x, y, White);
    };
    for (int y = 0; y < TableHeight; ++y) {
        for (int x = 0; x < LayerWidth; ++x) {
            // The table and the hop grid meet only at the grid's left edge.
            const bool hopSide = x >= 639;
            if (hopSide && (y < HopGridTop || y > HopGridBottom))
                continue;
            const int16_t id = map.At(x, y);
            if (x + 1 < LayerWidth && (x + 1 >= 639) == hopSide) {
                const int16_t right = map.At(x + 1, y);
                if (right != id && outlined(id) && outlined(right)) {
                    markLine(x, y);
                    markLine(x + 1, y);
                }
            }
            if (y + 1 < TableHeight && !(hopSide && y + 1 > HopGridBottom)) {
                const int16_t below = map.At(x, y + 1);
                if (below != id && outlined(id) && outlined(below)) {
                    markLine(x, y);
                    markLine(x, y + 1);
                }
            }
        }
    }
    // The grid's left edge is stored in column 639, which the table never shows.
    for (int y = HopGridTop + 1; y <= HopGridBottom - 1; ++y)
        layers.Lines.SetPixel(639, y, layers.Shell.Pixel(639, y) == 0 ? White : 0);

    // The felt shows wherever neither layer draws, inside the table and the stored hop grid.
    for (int y = 0; y < TableHeight; ++y) {
        for (int x = 0; x < LayerWidth; ++x) {
            const bool inside = x < 639 || (x > 639 && y >= HopGridTop && y <= HopGridBottom);
            const bool felt = inside && layers.Lines.Pixel(x, y) == 0 && layers.Shell.Pixel(x, y) == 0;
            layers.Mask.SetPixel(x, y, felt ? White : 0);
        }
    }

    // The colour map: each region in its colour, the lines between them black.
    for (int y = 0; y < TableHeight; ++y) {
        for (int x = 0; x < TableWidth; ++x) {
            const int16_t id = map.At(x, y);
            if (id == 0 || id > static_cast<int16_t>(table.size()) || layers.Lines.Pixel(x, y) != 0)
                continue;
            layers.ColorMap.SetPixel(x, y, PaletteColor(table[id - 1].PaletteIndex).Packed());
        }
    }
    return layers;
}

}  // namespace rv
