/*
 * Paints two sprite sheets in memory: the tools picture, with chips, markers, pucks, glyphs and
 * other small parts, and the dice picture, with one row for each style. BuildToolsPicture creates
 * the sheet and passes it to one painter after another, and each painter writes at its own atlas
 * coordinates. The painters share no state except that image and the text renderer. Many sprites
 * come as a pair: a mask that is black where the sprite is opaque and white elsewhere, and an
 * image that is black outside the sprite. Shapes and masks therefore have to agree pixel for
 * pixel.
 */
#include "table/table_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "table/die_pips.h"
#include "table/raster_shapes.h"
#include "table/table_atlas.h"

namespace rv {
namespace {

using namespace atlas;

// In a mask this marks pixels outside the sprite; in a glyph image it marks the glyph itself.
constexpr uint32_t White = 0xFFFFFF;

// Pixel digits: '#' set. Small digits are 3 wide, medium 4, large 5 (drawn bold, so 6).
constexpr std::array<std::array<const char*, 7>, 10> SmallDigits = {{
    {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"},
    {"###", "..#", "..#", "###", "#..", "#..", "###"},
    {"###", "..#", "..#", "###", "..#", "..#", "###"},
    {"#.#", "#.#", "#.#", "###", "..#", "..#", "..#"},
    {"###", "#..", "#..", "###", "..#", "..#", "###"},
    {"###", "#..", "#..", "###", "#.#", "#.#", "###"},
    {"###", "..#", "..#", ".#.", ".#.", ".#.", ".#."},
    {"###", "#.#", "#.#", "###", "#.#", "#.#", "###"},
    {"###", "#.#", "#.#", "###", "..#", "..#", "###"},
}};
constexpr std::array<std::array<const char*, 7>, 10> MediumDigits = {{
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},
    {"..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"},
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},
    {"###.", "...#", "...#", ".##.", "...#", "...#", "###."},
    {"#..#", "#..#", "#..#", "####", "...#", "...#", "...#"},
    {"####", "#...", "#...", "###.", "...#", "...#", "###."},
    {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."},
    {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."},
    {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."},
    {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."},
}};
// Stamped bold, each pixel also sets its right neighbour, so column 4 reaches column 5 and a digit
// needs six columns.
constexpr std::array<std::array<const char*, 7>, 10> LargeDigits = {{
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
}};
constexpr std::array<const char*, 7> CentsSign = {"..#..", ".####", "#.#..", "#.#..",
                                                  "#.#..", ".####", "..#.."};
constexpr std::array<const char*, 7> WordTo = {".#.....", ".#.....", "###.##.", ".#.#..#",
                                               ".#.#..#", ".#.#..#", "..#.##."};
constexpr std::array<const char*, 7> WordFor = {".##........", ".#.........", "###.###.#.#", ".#..#.#.##.",
                                                ".#..#.#.#..", ".#..#.#.#..", ".#..###.#.."};
// The last row is empty, so the visible sign is eleven rows high within the twelve.
constexpr std::array<const char*, 12> Dollar = {"...#....", ".#####..", "#..#..#.", "#..#....",
                                                "#..#....", ".#####..", "...#..#.", "...#..#.",
                                                "#..#..#.", ".#####..", "...#....", "........"};

// Sets the '#' pixels of a pattern at (x, y) in `color`; bold doubles every pixel to the right.
template <size_t Rows>
void Stamp(RasterImage& image, int x, int y, const std::array<const char*, Rows>& pattern, uint32_t color,
           bool bold = false) {
    for (size_t row = 0; row < Rows; ++row) {
        // Each row ends at its own terminator, so the pattern carries its width and no separate
        // number has to match it.
        for (int column = 0; pattern[row][column] != '\0'; ++column) {
            if (pattern[row][column] != '#')
                continue;
            image.SetPixel(x + column, y + static_cast<int>(row), color);
            if (bold)
                image.SetPixel(x + column + 1, y + static_cast<int>(row), color);
        }
    }
}

// A glyph is stored twice: black on white (its mask) and white on black (its image).
template <size_t Rows>
void StampGlyph(RasterImage& tools, int x, int maskY, int imageY, int width, int height,
                const std::array<const char*, Rows>& pattern, int offsetX, int offsetY, bool bold = false) {
    // Both cells are cleared in full before stamping, so nothing drawn there earlier shows
    // through. Stamp does not clip to the cell: the offset plus the pattern's width, and one more
    // column when bold, must fit into the given width.
    tools.FillRect(x, maskY, width, height, White);
    tools.FillRect(x, imageY, width, height, 0);
    Stamp(tools, x + offsetX, maskY + offsetY, pattern, 0, bold);
    Stamp(tools, x + offsetX, imageY + offsetY, pattern, White, bold);
}

// Lays out one strip for each size, with twelve cells in a row: digits 0 to 9, the point in cell
// 10 and the cents sign in cell 11. A digit's x is simply the digit times the cell width, so the
// order of the cells must stay as it is.
void DrawGlyphStrips(RasterImage& tools) {
    for (int size = 1; size <= 3; ++size) {
        const int width = GlyphWidth[size];
        const int maskY = GlyphMaskRow[size];
        const int imageY = maskY + GlyphImageOffset;
        for (int digit = 0; digit < 10; ++digit) {
            const int x = digit * width;
            if (size == 1)
                StampGlyph(tools, x, maskY, imageY, width, GlyphHeight, SmallDigits[digit], 0, 0);
            else if (size == 2)
                StampGlyph(tools, x, maskY, imageY, width, GlyphHeight, MediumDigits[digit], 0, 0);
            else
                StampGlyph(tools, x, maskY, imageY, width, GlyphHeight, LargeDigits[digit], 0, 0, true);
        }
        // The point sits on the baseline, one pixel wide (two in the large size).
        const int point = 10 * width;
        // A pattern of a single row. The vertical offset of 6 in the next call puts it in the
        // seventh row, level with the feet of the digits.
        const std::array<const char*, 1> dot = {size == 3 ? "##" : "#"};
        StampGlyph(tools, point, maskY, imageY, width, GlyphHeight, dot, size == 1 ? 1 : 1, 6);
        // The sign is five pixels wide and starts at column 1; its cell is two pixels wider than a
        // digit's.
        StampGlyph(tools, 11 * width, maskY, imageY, width + 2, GlyphHeight, CentsSign, 1, 0);
    }
    // The two word patterns are 7 and 11 pixels wide and the dollar sign is 8. Nothing cuts them
    // off, so the atlas widths must be at least that large.
    StampGlyph(tools, WordToX, WordMaskY, WordImageY, WordToWidth, GlyphHeight, WordTo, 0, 0);
    StampGlyph(tools, WordForX, WordMaskY, WordImageY, WordForWidth, GlyphHeight, WordFor, 0, 0);
    StampGlyph(tools, DollarMaskX, DollarMaskY, DollarImageY, DollarWidth, DollarHeight, Dollar, 0, 0);
}

// Colours of one chip. Body fills the disc and, darkened, its outer edge; Spots colours the rim
// inserts and, slightly darkened, the thin ring; Inlay fills the middle.
struct ChipLook {
    uint32_t Body;
    uint32_t Spots;
    uint32_t Inlay;
};

// The five chips and the overflow chip of each set, chosen so that the value written in the set's text
// colour reads clearly on the inlay.
constexpr std::array<std::array<ChipLook, 6>, 7> ChipLooks = {{
    {{{0xF2F2F2, 0x2050C8, 0xFFFFFF},
      {0xC81E28, 0xFFFFFF, 0xC81E28},
      {0x1E8C3C, 0xFFFFFF, 0xDCF0DC},
      {0x202020, 0xE8E8E8, 0x202020},
      {0x6E2A96, 0xF0D040, 0xE4D4F0},
      {0xD4A82C, 0x5A3A0A, 0xF4E4B0}}},
    {{{0x1E3CA0, 0xF0F0F0, 0x1E3CA0},
      {0xF0D232, 0x3C3C3C, 0xFAEE9A},
      {0xF08C28, 0xFFFFFF, 0xFAD2A0},
      {0xB4B4BE, 0x282828, 0xF4F4F4},
      {0xF08CB4, 0xFFFFFF, 0xFAD2E4},
      {0xD4A82C, 0x5A3A0A, 0xF4E4B0}}},
    {{{0x141414, 0xD4B440, 0x3A3A3A},
      {0xF4F4F4, 0x1E46B4, 0xFFFFFF},
      {0x8C8C96, 0xF0F0F0, 0xF4F4F4},
      {0x8C141E, 0xF0F0F0, 0x6E0F16},
      {0xD4B03A, 0x7A1414, 0xFAF0C8},
      {0xD4A82C, 0x5A3A0A, 0xF4E4B0}}},
    {{{0xDCE6F4, 0x2850B4, 0xFFFFFF},
      {0x142864, 0x50DCF0, 0x142864},
      {0xC8A064, 0x5A3C14, 0xF4E6C8},
      {0x145A32, 0x78E6E6, 0x0F4628},
      {0xF0821E, 0xFFFFFF, 0xFAD2AA},
      {0xD4A82C, 0x5A3A0A, 0xF4E4B0}}},
    {{{0xD2D2D2, 0x6E6E6E, 0xF4F4F4},
      {0xF0B4C8, 0xA03C64, 0xFCE6EE},
      {0xB4E6B4, 0x3C8C3C, 0xECFAEC},
      {0xA0C8F0, 0x2864A0, 0xE6F2FC},
      {0xF5E678, 0xA08C14, 0xFCF8DC},
      {0xD4A82C, 0x5A3A0A, 0xF4E4B0}}},
    {{{0xF4F4F4, 0xC81E28, 0xFFFFFF},
      {0x1E46BE, 0xFFFFFF, 0x1E46BE},
      {0x1E8232, 0xFFFFFF, 0x14641E},
      {0xF0D228, 0x282828, 0xFAF0A0},
      {0x3CC8D2, 0xFFFFFF, 0xC8F0F4},
      {0xD4A82C, 0x5A3A0A, 0xF4E4B0}}},
    {{{0x7A4A28, 0xF0E6D2, 0x7A4A28},
      {0x148C8C, 0xFFFFFF, 0x117272},
      {0xC0C0C8, 0x4A4A50, 0xF4F4F4},
      {0xB4142D, 0xFFFFFF, 0xA0101E},
      {0xD8B446, 0x6E4C0A, 0xFAEECC},
      {0xD4A82C, 0x5A3A0A, 0xF4E4B0}}},
}};

// One casino chip: a rim with six inserts, an inlay circle with a thin ring; black outside the disc.
void DrawChipFace(RasterImage& tools, int left, int top, const ChipLook& look) {
    constexpr double Center = 11;
    constexpr double Radius = 10.6;
    const uint32_t edge = Shade(look.Body, 0.55);
    for (int y = 0; y < ChipSize; ++y) {
        for (int x = 0; x < ChipSize; ++x) {
            const double coverage = EllipseCoverage(Center, Center, Radius, Radius, x, y);
            // A pixel belongs to the chip when at least half of it is covered. The edge is hard
            // rather than blended, because the mask knows only opaque and clear.
            if (coverage < 0.5) {
                tools.SetPixel(left + x, top + y, 0);
                continue;
            }
            // Measured from the pixel's centre, hence the half. The same offsets drive the light
            // further down: towards the upper left both are negative, which raises the brightness
            // by up to about 7 percent, and the lower right loses as much.
            const double dx = x + 0.5 - Center;
            const double dy = y + 0.5 - Center;
            const double distance = std::sqrt(dx * dx + dy * dy);
            uint32_t color = look.Body;
            // The rim starts at 10.6 - 3.2 = 7.4, just where the ring ends. From the middle
            // outwards come the inlay up to 6.6, the ring up to 7.4 and then the rim.
            if (distance > Radius - 3.2) {
                // Six inserts around the rim, each a twelfth of the circle.
                const double angle = std::atan2(dy, dx) + 3.14159265 / 12;
                // Adding 15 degrees centres an insert on angle 0: sectors are 30 degrees wide, so
                // 0 becomes 15 and falls in sector 0, an insert, while 90 becomes 105 and falls in
                // sector 3, plain body. The angle can be negative, so 12 is added before the
                // remainder; both sides of the seam at 180 degrees then give sector 6.
                const int sector = static_cast<int>(std::floor(angle / (3.14159265 / 6)) + 12) % 12;
                if (sector % 2 == 0)
                    color = look.Spots;
            } else if (distance <= 7.4) {
                color = distance > 6.6 ? Shade(look.Spots, 0.9) : look.Inlay;
            }
            // Comes after the inserts so that the dark edge runs unbroken around the whole chip.
            if (distance > Radius - 0.9)
                color = edge;
            // Light from the upper left.
            color = Shade(color, 1.0 + 0.05 * (-dx - dy) / Radius);
            // Pure black is what marks the outside of a sprite, so the chip never uses it.
            tools.SetPixel(left + x, top + y, color == 0 ? 0x010101 : color);
        }
    }
}

// Faces form a grid with the set as the row and the chip as the column; column 5 is the overflow
// chip. All of them share one mask, so every face must have the same outline.
void DrawChips(RasterImage& tools) {
    for (int set = 0; set < 7; ++set) {
        for (int chip = 0; chip < 6; ++chip)
            DrawChipFace(tools, ChipFaceX + ChipSize * chip, ChipSize * set, ChipLooks[set][chip]);
        // The overflow chip carries a dollar sign in place of a value.
        const int left = ChipFaceX + ChipSize * 5;
        const int top = ChipSize * set;
        RasterImage glyph(DollarWidth, DollarHeight);
        // Colour 1 is only a flag in the scratch image. The copy below tests for non-zero and
        // writes the real colour, which is the Spots colour of the overflow chips.
        Stamp(glyph, 0, 0, Dollar, 1);
        for (int y = 0; y < DollarHeight; ++y) {
            // The sign is 8 by 12 pixels, so the offsets 7 and 5 centre it on the chip: 7 + 4 and
            // 5 + 6 both give 11.
            for (int x = 0; x < DollarWidth; ++x) {
                if (glyph.Pixel(x, y) != 0)
                    tools.SetPixel(left + 7 + x, top + 5 + y, 0x5A3A0A);
            }
        }
    }
    // The one mask of every chip.
    for (int y = 0; y < ChipSize; ++y) {
        for (int x = 0; x < ChipSize; ++x) {
            // Centre, radius and threshold repeat those of DrawChipFace. If only one of the two
            // changes, chips get a black fringe or lose part of their edge.
            const bool opaque = EllipseCoverage(11, 11, 10.6, 10.6, x, y) >= 0.5;
            tools.SetPixel(ChipMaskX + x, ChipMaskY + y, opaque ? 0 : White);
        }
    }
    // The chip-stack tool: a chip marked with a number sign.
    DrawChipFace(tools, StackToolX, StackToolY, {0x3C3C46, 0xC8A854, 0x2A2A30});
    tools.FillRect(ToolTileX, ToolTileY, ChipSize, ChipSize, RgbColor(18, 40, 26));
}

// The four markers differ only in colours and word, so one mask serves them all. It uses the same
// circle as DrawMarkerImage, and the two must change together.
void DrawMarkers(RasterImage& tools, TextRenderer& text) {
    DrawMarkerImage(tools, BuyMarkerX, MarkerY, MarkerKind::Buy, text);
    DrawMarkerImage(tools, OffMarkerX, MarkerY, MarkerKind::Off, text);
    DrawMarkerImage(tools, OnMarkerX, MarkerY, MarkerKind::On, text);
    DrawMarkerImage(tools, LayMarkerX, MarkerY, MarkerKind::Lay, text);
    for (int y = 0; y < MarkerSize; ++y) {
        for (int x = 0; x < MarkerSize; ++x) {
            const bool opaque = EllipseCoverage(8.5, 8.5, 8.5, 8.5, x, y) >= 0.5;
            tools.SetPixel(MarkerMaskX + x, MarkerY + y, opaque ? 0 : White);
        }
    }
}

// Paints one side of the puck, with black outside the disc. The word is centred from its measured
// size, so "ON" and "OFF" can use different font sizes without offsets of their own.
void DrawPuckImage(RasterImage& tools, int top, bool on, TextRenderer& text) {
    constexpr double Center = 19.5;
    const uint32_t face = on ? RgbColor(250, 250, 248) : RgbColor(24, 24, 26);
    const uint32_t rim = on ? RgbColor(170, 170, 176) : RgbColor(90, 90, 96);
    for (int y = 0; y < PuckSize; ++y) {
        for (int x = 0; x < PuckSize; ++x) {
            const double coverage = EllipseCoverage(Center, Center, 19.3, 19.3, x, y);
            uint32_t color = 0;
            if (coverage >= 0.5) {
                const double dx = x + 0.5 - Center;
                const double dy = y + 0.5 - Center;
                const double distance = std::sqrt(dx * dx + dy * dy);
                // The face reaches out to 16.2 and the rim beyond it is lit from the upper left.
                // Past 18.4 the next test replaces the lit rim with a dark edge.
                color = distance > 16.2 ? Shade(rim, 1.0 + 0.15 * (-dx - dy) / 19) : face;
                if (distance > 18.4)
                    color = Shade(rim, 0.6);
            }
            tools.SetPixel(PuckX + x, top + y, color);
        }
    }
    const TextRenderer::Style style{.Points = on ? 11.0 : 10.0, .Bold = true, .Smooth = true};
    const char* word = on ? "ON" : "OFF";
    const int width = text.TextWidth(word, style);
    const int height = text.TextHeight(style);
    text.DrawText(tools, PuckX + (PuckSize - width) / 2, top + (PuckSize - height) / 2, word,
                  on ? RgbColor(20, 20, 20) : RgbColor(245, 245, 245), style);
}

void DrawPuck(RasterImage& tools, TextRenderer& text) {
    DrawPuckImage(tools, PuckOffY, false, text);
    DrawPuckImage(tools, PuckOnY, true, text);
    for (int y = 0; y < PuckSize; ++y) {
        for (int x = 0; x < PuckSize; ++x) {
            // The same circle as in DrawPuckImage, so one mask fits both sides of the puck.
            const bool opaque = EllipseCoverage(19.5, 19.5, 19.3, 19.3, x, y) >= 0.5;
            tools.SetPixel(PuckX + x, PuckMaskY + y, opaque ? 0 : White);
        }
    }
}

void DrawStatusStripBackground(RasterImage& tools) {
    const uint32_t paper = RgbColor(240, 234, 214);
    // The border is what remains of this larger rectangle once the paper, one pixel smaller on
    // each side, is drawn over it; the paper therefore has to come second. DrawStatusLine copies
    // the finished strip before it prints.
    FillRoundedRect(tools, StatusStripX, StatusStripY, StatusStripWidth, StatusStripHeight, 4,
                    RgbColor(120, 96, 56));
    FillRoundedRect(tools, StatusStripX + 1, StatusStripY + 1, StatusStripWidth - 2, StatusStripHeight - 2, 3,
                    paper);
}

// The numerals of the Field, in black on white and white on black, each centred in its cell.
void DrawFieldNumerals(RasterImage& tools, TextRenderer& text) {
    // Smoothing stays off because the copy below treats each non-zero pixel as fully set.
    // Half-tinted edge pixels would all turn solid and thicken the digits.
    const TextRenderer::Style style{.Points = 12.5, .Bold = true, .Smooth = false};
    tools.FillRect(0, FieldMaskY, 193, FieldNumeralHeight, White);
    tools.FillRect(0, FieldImageY, 193, FieldNumeralHeight, 0);
    // The total itself is the index into the atlas tables, so they need entries up to 12.
    for (int total = 2; total <= 12; ++total) {
        const std::string numeral = std::to_string(total);
        const int width = text.TextWidth(numeral, style);
        const int height = text.TextHeight(style);
        // Each numeral is drawn once into a scratch cell and then copied into both rows with
        // opposite colours, which keeps mask and image identical in shape.
        RasterImage cell(FieldNumeralWidth[total], FieldNumeralHeight);
        text.DrawText(cell, (FieldNumeralWidth[total] - width) / 2, (FieldNumeralHeight - height) / 2 + 1,
                      numeral, White, style);
        for (int y = 0; y < FieldNumeralHeight; ++y) {
            for (int x = 0; x < FieldNumeralWidth[total]; ++x) {
                if (cell.Pixel(x, y) == 0)
                    continue;
                tools.SetPixel(FieldNumeralX[total] + x, FieldMaskY + y, 0);
                tools.SetPixel(FieldNumeralX[total] + x, FieldImageY + y, White);
            }
        }
    }
}

// The Double and Triple rings: the word over a ring around a Field numeral.
void DrawRing(RasterImage& tools, int top, int height, const char* word, TextRenderer& text) {
    // Word and ring are drawn together on a scratch image, from which the mask and the image are
    // both derived.
    RasterImage ring(RingWidth, height);
    const TextRenderer::Style style{.Points = 5.5, .Bold = true, .Smooth = false};
    const int width = text.TextWidth(word, style);
    text.DrawText(ring, (RingWidth - width) / 2, 1, word, White, style);
    // The centre is measured from the bottom edge, so the ring keeps its place there whatever the
    // height, and a taller sprite only gains room for the word at the top.
    DrawEllipseRing(ring, RingWidth / 2.0, height - 20.5, 16.5, 15.5, 1.6, White);
    // Only the mask needs clearing first: the loop writes every image pixel but touches the mask
    // just where something is drawn.
    tools.FillRect(RingMaskX, top, RingWidth, height, White);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < RingWidth; ++x) {
            const bool drawn = ring.Pixel(x, y) != 0;
            tools.SetPixel(RingImageX + x, top + y, drawn ? White : 0);
            if (drawn)
                tools.SetPixel(RingMaskX + x, top + y, 0);
        }
    }
}

// Paints the recorder's light as a dark rounded plate with a lighter border, holding a red lamp
// with a highlight for recording or a green arrow for playback, and the matching word beside it.
void DrawRecorderLight(RasterImage& tools, int top, bool record, TextRenderer& text) {
    FillRoundedRect(tools, RecorderLightX, top, RecorderLightWidth, RecorderLightHeight, 5,
                    RgbColor(70, 70, 76));
    FillRoundedRect(tools, RecorderLightX + 1, top + 1, RecorderLightWidth - 2, RecorderLightHeight - 2, 4,
                    RgbColor(22, 22, 26));
    if (record) {
        FillEllipse(tools, RecorderLightX + 11, top + 13, 6, 6, RgbColor(236, 30, 30));
        FillEllipse(tools, RecorderLightX + 9.5, top + 11, 1.8, 1.8, RgbColor(255, 170, 170));
    } else {
        for (int row = 0; row < 13; ++row) {
            // Builds the arrow from horizontal bars that grow and shrink again: row 0 is 1 pixel
            // wide, row 6 is 7 and row 12 is 1, which makes a triangle pointing right.
            const int length = row <= 6 ? row : 12 - row;
            tools.FillRect(RecorderLightX + 7, top + 7 + row, length + 1, 1, RgbColor(60, 220, 80));
        }
    }
    const TextRenderer::Style style{.Points = 7, .Bold = true, .Smooth = true};
    text.DrawText(tools, RecorderLightX + 20, top + 7, record ? "REC" : "PLAY", RgbColor(235, 235, 235),
                  style);
}

void DrawSwatches(RasterImage& tools) {
    const uint32_t colors[8] = {RgbColor(192, 1, 0),
                                RgbColor(0, 192, 1),
                                RgbColor(0, 0, 255),
                                RgbColor(0, 255, 255),
                                RgbColor(255, 255, 0),
                                RgbColor(255, 0, 255),
                                0,
                                White};
    // A colour's place in the list is its place on the sheet: entry k starts k swatch widths to
    // the right of the red one. Reordering the list changes what is found at each position.
    for (int k = 0; k < 8; ++k)
        tools.FillRect(RedSwatchX + SwatchWidth * k, SwatchY, SwatchWidth, 40, colors[k]);
}

}  // namespace

// Draws the marker straight onto any image at (x, y). Pixels outside the disc are left alone, so
// it works on a finished picture without a mask as well as on the tools sheet.
void DrawMarkerImage(RasterImage& target, int x, int y, MarkerKind kind, TextRenderer& text) {
    struct Look {
        uint32_t Face, Rim, Ink;
        const char* Word;
    };
    // Indexed by the numeric value of the kind, so the rows must keep the order of the
    // enumeration.
    static constexpr Look Looks[] = {{0xF0C83C, 0x8C6414, 0x2A1E05, "BUY"},
                                     {0x1E1E22, 0x8C8C96, 0xF5F5F5, "OFF"},
                                     {0xFAFAF8, 0x9696A0, 0x141414, "ON"},
                                     {0x2864C8, 0x0F2A5A, 0xFFFFFF, "LAY"}};
    const Look& look = Looks[static_cast<int>(kind)];
    for (int row = 0; row < MarkerSize; ++row) {
        for (int column = 0; column < MarkerSize; ++column) {
            if (EllipseCoverage(8.5, 8.5, 8.5, 8.5, column, row) < 0.5)
                continue;
            const double dx = column + 0.5 - 8.5;
            const double dy = row + 0.5 - 8.5;
            // Compares squares and so needs no root. The limit is 51.84: a pixel 8 to the left of
            // the centre gives 64 and is rim, one 6 to the left gives 36 and is face.
            const bool rim = dx * dx + dy * dy > 7.2 * 7.2;
            target.SetPixel(x + column, y + row, rim ? look.Rim : look.Face);
        }
    }
    const TextRenderer::Style style{.Points = 4.5, .Bold = true, .Smooth = true};
    const int width = text.TextWidth(look.Word, style);
    const int height = text.TextHeight(style);
    // The added 1 rounds an odd remainder up: with 7 pixels left over the word starts at 4 and not
    // at 3.
    text.DrawText(target, x + (MarkerSize - width + 1) / 2, y + (MarkerSize - height + 1) / 2, look.Word,
                  look.Ink, style);
}

// The painters run in sequence on one image and do not check for each other's output. Should two
// atlas areas overlap, the later call would overwrite the earlier one, so a new sprite needs an
// area of its own.
RasterImage BuildToolsPicture(TextRenderer& text) {
    RasterImage tools(ToolsSize, ToolsSize);
    DrawChips(tools);
    DrawMarkers(tools, text);
    DrawPuck(tools, text);
    DrawStatusStripBackground(tools);
    DrawGlyphStrips(tools);
    DrawFieldNumerals(tools, text);
    DrawRing(tools, TripleRingY, TripleRingHeight, "TRIPLE", text);
    DrawRing(tools, DoubleRingY, DoubleRingHeight, "DOUBLE", text);
    DrawDieFace(tools, AceDieX, AceDieY, AceDieSize, 1, RgbColor(250, 250, 246), RgbColor(40, 40, 40),
                RgbColor(20, 20, 20));
    DrawRecorderLight(tools, RecordLightY, true, text);
    DrawRecorderLight(tools, PlaybackLightY, false, text);
    DrawSwatches(tools);
    return tools;
}

namespace {

// Paints the six faces of one style into its row, one column for each face. The body shape is
// drawn first as a mask, which is stored on the sheet and also serves as the stencil for all six
// faces, so body and mask cannot drift apart.
void DrawDiceStyle(RasterImage& dice, int style) {
    const int top = DieSize * (style - 1);
    // Starts white, meaning outside; the shape is then filled with black.
    RasterImage mask(DieSize, DieSize, White);
    switch (style) {
        case 1:
        case 2:
        case 3:
            FillRoundedRect(mask, 1, 1, 30, 30, style == 1 ? 4 : 3, 0);
            break;
        case 4:
            FillRoundedRect(mask, 1, 1, 30, 30, 9, 0);
            break;
        default:
            FillEllipse(mask, 16, 16, 15, 15, 0);
            break;
    }
    dice.Blit(DieMaskX, top, mask, 0, 0, DieSize, DieSize, RasterImage::BlitMode::Copy);
    // The pip templates depend on the body's shape. Styles 2 and 3 share the flat row and write
    // the same pips there, while style 1 never writes to it.
    const int pipRow = style == 5 ? BallPipsY : style == 4 ? CubePipsY : FlatPipsY;
    // On the round body of style 5 the pips sit closer together and are a little smaller.
    const double spread = style == 5 ? 7.0 : 8.0;
    const double pipRadius = style == 5 ? 2.4 : 2.7;
    for (int face = 1; face <= 6; ++face) {
        const int left = DieSize * (face - 1);
        for (int y = 0; y < DieSize; ++y) {
            for (int x = 0; x < DieSize; ++x) {
                // Pixels outside the body are not written and keep the sheet's initial value.
                if (mask.Pixel(x, y) != 0)
                    continue;
                uint32_t color = White;
                // Position of the pixel's centre as a fraction of the cell, between 0 and 1, used
                // by the shaded styles.
                const double fx = (x + 0.5) / DieSize;
                const double fy = (y + 0.5) / DieSize;
                switch (style) {
                    case 1: {
                        // Translucent red with a bright edge where the light comes through.
                        color = RgbColor(200, 18, 30);
                        // The body spans pixels 1 to 30, so the edge is two pixels wide on each
                        // side. The diagonal splits it into light and dark: (1, 10) sums to 11 and
                        // is bright, (30, 10) sums to 40 and is dark.
                        const bool edge = x <= 2 || y <= 2 || x >= 29 || y >= 29;
                        if (edge)
                            color = x + y < 32 ? RgbColor(236, 70, 80) : RgbColor(130, 8, 16);
                        break;
                    }
                    case 2:
                        color = x == 1 || y == 1 || x == 30 || y == 30 ? RgbColor(160, 160, 160) : White;
                        break;
                    case 3:
                        // Fades along the diagonal from nearly full white at the upper left to
                        // about 0.72 at the lower right.
                        color = Shade(White, 1.0 - 0.28 * (fx + fy) / 2);
                        break;
                    case 4: {
                        // Distance to the nearest side. Brightness climbs from the border to 0.62
                        // + 0.12 * 2.5 = 0.92 and then steps to an even 0.97, which makes the
                        // edges look rounded.
                        const double edge = std::min({fx, fy, 1 - fx, 1 - fy});
                        color = edge < 0.12 ? Shade(White, 0.62 + edge * 2.5) : Shade(White, 0.97);
                        break;
                    }
                    default: {
                        // The brightest point lies up and left of the middle, and brightness falls
                        // with the distance from it: half a cell away it is 1 - 0.9 * 0.5 = 0.55.
                        const double dx = fx - 0.38;
                        const double dy = fy - 0.36;
                        color = Shade(White, 1.0 - 0.9 * std::sqrt(dx * dx + dy * dy));
                        break;
                    }
                }
                // Pure black is kept for the pip holes, so a body pixel that came out black is
                // raised by the smallest step.
                dice.SetPixel(left + x, top + y, color == 0 ? 0x010101 : color);
            }
        }
        // The pip centres in a die cell of 32.
        ForEachPip(face, spread, [&](double dx, double dy) {
            const double cx = 16 + dx;
            const double cy = 16 + dy;
            if (style == 1) {
                // The red die has fixed white pips painted directly on the body. It returns before
                // the hole and the template, which belong to the tinted styles.
                FillEllipse(dice, left + cx, top + cy, pipRadius, pipRadius, RgbColor(250, 250, 250));
                return;
            }
            // Tinted styles: a black hole in the body, and the pip in white on black in the template
            // row, which the pip colour later fills.
            FillEllipse(dice, left + cx, top + cy, pipRadius, pipRadius, 0);
            // Same column, centre and radius as the hole above, only in the template row, so the
            // tinted pip fills the hole exactly.
            FillEllipse(dice, left + cx, pipRow + cy, pipRadius, pipRadius, White);
        });
    }
}

}  // namespace

// Styles count from 1, and style s takes the row at DieSize * (s - 1).
RasterImage BuildDicePicture() {
    RasterImage dice(DiceWidth, DiceHeight);
    for (int style = 1; style <= 5; ++style)
        DrawDiceStyle(dice, style);
    return dice;
}

}  // namespace rv
