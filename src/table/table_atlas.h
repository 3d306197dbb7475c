#pragma once

#include <cstdint>

namespace rv::atlas {

// Places in the tools picture (458 × 458).
inline constexpr int ToolsSize = 458;
inline constexpr int ChipSize = 22;
inline constexpr int ChipFaceX = 239;  // chip c of set s at (239 + 22 (c - 1), 22 (s - 1))
inline constexpr int ChipMaskX = 371, ChipMaskY = 0;
inline constexpr int StackToolX = 371, StackToolY = 22;
inline constexpr int ToolTileX = 371, ToolTileY = 110;
inline constexpr int MarkerY = 154, MarkerSize = 17;
inline constexpr int BuyMarkerX = 239, OffMarkerX = 256, OnMarkerX = 273, LayMarkerX = 290, MarkerMaskX = 307;
inline constexpr int PuckX = 393, PuckSize = 39;
inline constexpr int PuckOffY = 0, PuckOnY = 39, PuckMaskY = 78, PuckBackgroundY = 117;
inline constexpr int Die1BackgroundX = 224, Die2BackgroundX = 256, DieBackgroundY = 192;
inline constexpr int StatusStripX = 0, StatusStripY = 226, StatusStripWidth = 441, StatusStripHeight = 25;
// Digit glyphs: sizes 1..3 are 4, 5 and 7 wide, 8 high; masks (black on white) at these rows, images
// (white on black) 27 rows lower. Glyph i: 0..9 the digits, 10 the point, 11 the cents sign (two
// pixels wider).
inline constexpr int GlyphMaskRow[4] = {0, 253, 262, 271};
inline constexpr int GlyphWidth[4] = {0, 4, 5, 7};
inline constexpr int GlyphHeight = 8;
inline constexpr int GlyphImageOffset = 27;
inline constexpr int WordToX = 92, WordToWidth = 8, WordForX = 103, WordForWidth = 11;
inline constexpr int WordMaskY = 253, WordImageY = 281;
inline constexpr int DollarMaskX = 0, DollarMaskY = 306, DollarImageY = 318, DollarWidth = 8,
                     DollarHeight = 12;
inline constexpr int SwatchY = 413, SwatchWidth = 40, RuntimeSwatchX = 360;
inline constexpr int ScratchX = 0, ScratchY = 413;
inline constexpr int FieldMaskY = 373, FieldImageY = 391, FieldNumeralHeight = 16;
inline constexpr int FieldNumeralX[13] = {0, 0, 26, 39, 52, 65, 78, 91, 104, 117, 130, 151, 169};
inline constexpr int FieldNumeralWidth[13] = {0, 0, 13, 13, 13, 13, 13, 13, 13, 13, 21, 18, 24};
inline constexpr int RingImageX = 253, RingMaskX = 292, RingWidth = 39;
inline constexpr int TripleRingY = 253, TripleRingHeight = 51, DoubleRingY = 304, DoubleRingHeight = 50;
inline constexpr int AceDieX = 372, AceDieY = 133, AceDieSize = 12;
inline constexpr int RecorderLightX = 390, RecordLightY = 199, PlaybackLightY = 174;
inline constexpr int RecorderLightWidth = 51, RecorderLightHeight = 26;

// Swatch x by colour: red, green, blue, cyan, yellow, magenta, black, white.
inline constexpr int RedSwatchX = 40, GreenSwatchX = 80, BlueSwatchX = 120, CyanSwatchX = 160;
inline constexpr int YellowSwatchX = 200, MagentaSwatchX = 240, BlackSwatchX = 280, WhiteSwatchX = 320;

// Places in the dice picture (224 × 353): face f of style s at (32 (f - 1), 32 (s - 1)), the style's
// mask at (192, 32 (s - 1)), pip templates at rows 160 (style 5), 192 (styles 2, 3) and 224 (style 4),
// and the colour band at rows 320..352.
inline constexpr int DiceWidth = 224, DiceHeight = 353;
inline constexpr int DieSize = 32, DieMaskX = 192;
inline constexpr int BallPipsY = 160, FlatPipsY = 192, CubePipsY = 224, ColorBandY = 320;

}  // namespace rv::atlas
