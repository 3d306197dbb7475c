/*
 * Composes the still picture of the table in Background and copies it to Picture. DrawLayout
 * colours fresh copies of the stored layers, cuts them into the textured felt, then adds the Field
 * numerals, chips, payoff labels and recorder light. The drawing methods share Tools, which is
 * both the source of the art and a work surface: small digits are coloured in its scratch cell,
 * and the run-time colour is whatever FillRuntimeSwatch last put there. A caller must therefore
 * fill that swatch before drawing digits in the run-time colour.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "common/color.h"
#include "table/table_atlas.h"
#include "table/table_picture.h"
#include "vocab/game_state.h"

namespace rv {
namespace {

using Mode = RasterImage::BlitMode;

// Halves go to the even neighbour, as every whole pixel of the table does.
int RoundHalfEven(double value) {
    // In the default rounding mode 10.5 becomes 10 and 11.5 becomes 12.
    return static_cast<int>(std::nearbyint(value));
}

// The Field's totals 2..12 with their combinations (1..21) in slot order.
struct FieldTotal {
    int Total;
    // Indexes into both FieldPayoff and CombinationLabel; entries from Count onwards are zero
    // filler and must not be read.
    int Combinations[3];
    int Count;
};
// The order here is the left-to-right order of the numerals on the layout.
constexpr FieldTotal FieldTotals[] = {
    {2, {1}, 1},       {3, {2}, 1},          {4, {3, 4}, 2},       {5, {5, 6}, 2},
    {6, {7, 8, 9}, 3}, {7, {10, 11, 12}, 3}, {8, {13, 14, 15}, 3}, {9, {16, 17}, 2},
    {10, {18, 19}, 2}, {11, {20}, 1},        {12, {21}, 1},
};
// Entry 0 is blank because combinations count from 1; combination 4, for example, is "22", the
// second way to make a total of 4.
constexpr const char* CombinationLabel[22] = {"",   "11", "12", "13", "22", "14", "23", "15",
                                              "24", "33", "16", "25", "34", "26", "35", "44",
                                              "36", "45", "46", "55", "56", "66"};

// CenterX is the middle of the label, whose left edge depends on its text; Top is the first pixel
// row of the glyphs.
struct PayoffLabelPlace {
    int Bet;
    int CenterX;
    int Top;
};
constexpr PayoffLabelPlace PropositionLabels[] = {
    {52, 542, 205}, {53, 605, 205}, {54, 605, 244}, {55, 542, 244}, {56, 605, 283},
    {57, 542, 283}, {58, 573, 126}, {59, 542, 322}, {60, 605, 322}, {61, 573, 165},
};
// Positions are those on the visible table, after the stored grid has moved 130 columns left, not
// those in the wide layers.
constexpr PayoffLabelPlace HopLabels[] = {
    {65, 542, 115}, {66, 605, 115}, {67, 556, 134}, {68, 556, 184}, {69, 619, 134},
    {70, 619, 209}, {71, 556, 159}, {72, 556, 209}, {73, 619, 184}, {74, 619, 234},
    {75, 619, 309}, {76, 619, 159}, {77, 619, 259}, {78, 619, 334}, {79, 556, 234},
    {80, 619, 284}, {81, 556, 259}, {82, 556, 309}, {83, 556, 284},
};

}  // namespace

// Gives the top row for a Field numeral whose left edge is x, so that the row of numerals follows
// the arc. The steps mirror each other about x = 295: 226 and 362 both give 260, and the middle
// stretch, 275 to 315, sits highest at 252.
int CurveOffsetForX(int x) {
    if (x < 195 || x > 395)
        return 273;
    if (x <= 214 || x >= 376)
        return 265;
    if (x <= 234 || x >= 356)
        return 260;
    if (x <= 254 || x >= 336)
        return 256;
    if (x <= 274 || x >= 316)
        return 253;
    return 252;
}

// Writes "t" for "to" and "f" for "for", the letters DrawSmallDigits turns into words. A "for"
// payoff counts the returned wager, so a win of 4 on a wager of 1 reads "4t1" or "5f1".
std::string PayoffLabelText(const GameState& state, int32_t bet) {
    const Payoff& payoff = state.Payoffs.BetPayoff[bet];
    if (payoff.IsTo)
        return PlainText(payoff.Win) + "t" + PlainText(payoff.Wager);
    return PlainText(payoff.Win + payoff.Wager) + "f" + PlainText(payoff.Wager);
}

// The colour stays in Tools until the next call, so it also affects later digits drawn with
// GlyphColorRuntime.
void TablePicture::FillRuntimeSwatch(uint32_t color) {
    Tools.FillRect(atlas::RuntimeSwatchX - 1, atlas::SwatchY - 1, 41, 41, color);
}

// The steps paint over one another, so their order matters: the layers are coloured before the hop
// grid is copied, the felt is laid before the layers, and the numbers, dice, chips and labels go
// on last.
void TablePicture::DrawLayout(const GameState& state) {
    const GameSettings& settings = state.Settings;
    RasterImage& picture = Background;

    // Start from the stored layers, so no colouring of an earlier build remains.
    m_mask = m_stored.Mask;
    m_shell = m_stored.Shell;
    m_lines = m_stored.Lines;

    // The lines take the line colour, and the lettering of each group its group's colour.
    RasterImage flat(640, 440, PictureColor(settings.TableColor[1]));
    // The layers hold white artwork on black here, so And turns white into the line colour and
    // leaves black alone. The flat image is 640 wide and the layer 768, hence a second pass for
    // columns 600 to 767.
    m_lines.Blit(0, 0, flat, 0, 0, 600, 440, Mode::And);
    m_lines.Blit(600, 0, flat, 0, 0, 168, 440, Mode::And);
    for (int element = 2; element <= 5; ++element) {
        flat.Fill(PictureColor(settings.TableColor[element]));
        for (const ElementRect& rect : LetteringColorRects()) {
            if (rect.Element == element)
                m_shell.Blit(rect.X, rect.Y, flat, 0, 0, rect.Width, rect.Height, Mode::And);
        }
    }

    // The group 4 rectangle starting at row 343 reaches down over the caption of the switch bar,
    // so the bar is put back from the stored copy. This has to follow the colouring loop.
    const ElementRect& bar = HopSwitchBar;
    m_shell.Blit(bar.X, bar.Y, m_stored.Shell, bar.X, bar.Y, bar.Width, bar.Height, Mode::Copy);

    // The hop-bet grid, stored to the right of the table, replaces the proposition area.
    if (state.Table.HopBetsShown) {
        // Columns 639 to 767 land on 509 to 637, so source and target do not overlap. All three
        // layers must move together, or the mask would no longer match the artwork it makes room
        // for.
        for (RasterImage* layer : {&m_mask, &m_shell, &m_lines})
            layer->Blit(509, 98, *layer, 639, 98, 129, 277, Mode::Copy);
    }

    // The felt: its colour darkened by the texture, tile by tile.
    picture.Fill(PictureColor(settings.TableColor[0]));
    // The texture image stacks its 56-pixel tiles vertically, so the clamped setting picks a tile
    // by row: 3 starts at row 168.
    const int texture = std::clamp(static_cast<int>(settings.FeltTexture), 0, 8);
    for (int y = 0; y <= 440; y += 56) {
        for (int x = 0; x <= 640; x += 56)
            picture.Blit(x, y, m_texture, 0, 56 * texture, 56, 56, Mode::And);
    }
    // The mask is white where felt shows and black under artwork. Xor onto that black then acts as
    // a plain copy; without this step the felt colour would mix into the letters and lines.
    picture.Blit(0, 0, m_mask, 0, 0, 640, 440, Mode::And);
    picture.Blit(0, 0, m_shell, 0, 0, 640, 440, Mode::Xor);
    // The last column stays black: the line layer's column 639 is the hop grid's edge.
    picture.Blit(0, 0, m_lines, 0, 0, 639, 440, Mode::Xor);

    // The numbers of the chip stacks shown in the four slots.
    constexpr int SlotTop[5] = {0, 187, 136, 85, 34};
    // Slot 4 is at the top of the strip; entry 0 of SlotTop only lets the slot number serve as the
    // index.
    for (int slot = 4; slot >= 1; --slot) {
        const int number = state.Table.VisibleChipStack[slot] - bet::FirstChipStack;
        const std::string digits = std::to_string(number);
        // Two-digit numbers get a slightly smaller size, and the measured width centres either
        // kind on column 17.
        const TextRenderer::Style style{.Points = number > 9 ? 8.25 : 9, .Bold = true, .Smooth = true};
        const int width = m_text.TextWidth(digits, style);
        m_text.DrawText(picture, RoundHalfEven(17 - width / 2.0), SlotTop[slot], digits, 0xFFFFFF, style);
    }

    DrawFieldRow(state);

    // The stored lettering layer pictures sixes at these places, so they need replacing only when
    // the barred number is 2.
    if (settings.BarNumber == 2) {
        for (const auto& place : BarDicePlaces)
            picture.Blit(place[0], place[1], Tools, atlas::AceDieX, atlas::AceDieY, atlas::AceDieSize,
                         atlas::AceDieSize, Mode::Copy);
    }

    // The chip rack on the left and the two rows of the dealer's tray.
    for (int chip = 1; chip <= 5; ++chip)
        DrawChip(picture, 16, 372 - 25 * chip, chip, settings.ChipSet);
    for (int y : {21, 44}) {
        for (int chip = 1; chip <= 5; ++chip)
            DrawChip(picture, 502 + 24 * chip, y, chip, settings.ChipSet);
    }

    DrawPayoffLabels(state, state.Table.HopBetsShown);

    // With the recorder in neither of these modes no light is drawn, and the fresh background
    // shows none.
    if (state.Dice.RecorderMode == RecorderModeValue::Record)
        picture.Blit(453, 376, Tools, atlas::RecorderLightX, atlas::RecordLightY, atlas::RecorderLightWidth,
                     atlas::RecorderLightHeight, Mode::Copy);
    else if (state.Dice.RecorderMode == RecorderModeValue::Playback)
        picture.Blit(453, 376, Tools, atlas::RecorderLightX, atlas::PlaybackLightY, atlas::RecorderLightWidth,
                     atlas::RecorderLightHeight, Mode::Copy);

    // Picture is a separate copy, so what is later drawn on it leaves Background intact.
    Picture = Background;
    LayoutRedrawNeeded = false;
}

// Gives a place only to totals that pay and spreads them evenly over 240 columns, so the row
// closes up when the payoffs change. It draws nothing if no total pays.
void TablePicture::DrawFieldRow(const GameState& state) {
    const auto& field = state.Payoffs.FieldPayoff;
    // A zero wager counts as not paying, which also avoids dividing by zero.
    const auto ratio = [&](int combination) {
        const Payoff& payoff = field[combination];
        return payoff.Wager.IsZero() ? 0.0 : payoff.Win.ToDouble() / payoff.Wager.ToDouble();
    };
    const auto pays = [&](const FieldTotal& total) {
        for (int k = 0; k < total.Count; ++k) {
            if (ratio(total.Combinations[k]) > 0)
                return true;
        }
        return false;
    };
    int paying = 0;
    for (const FieldTotal& total : FieldTotals)
        paying += pays(total) ? 1 : 0;
    if (paying == 0)
        return;
    // With seven paying totals 240 / 7 rounds to a spacing of 34, and the row starts at 17 + 175 =
    // 192 and ends at 396.
    const int spacing = RoundHalfEven(240.0 / paying);
    const int start = RoundHalfEven(spacing / 2.0 + 175);

    // The Field numerals, rings and the run-time swatch take the Field colour.
    const uint32_t fieldColor = PictureColor(state.Settings.TableColor[5]);
    Tools.FillRect(-1, 412, 237, 42, fieldColor);
    constexpr int Recolored[5][4] = {
        {0, 351, 235, 19}, {0, 390, 193, 18}, {253, 253, 39, 40}, {253, 293, 39, 40}, {253, 333, 39, 21}};
    for (const auto& region : Recolored)
        Tools.Blit(region[0], region[1], Tools, 0, 413, region[2], region[3], Mode::And);
    FillRuntimeSwatch(fieldColor);

    RasterImage& picture = Background;
    int x = start;
    for (const FieldTotal& total : FieldTotals) {
        if (!pays(total))
            continue;
        const int y = CurveOffsetForX(x);
        // One numeral can stand for a total only if its combinations all pay alike. Ratios are
        // compared, so 2 to 1 equals 4 to 2; a total with a single combination passes without a
        // comparison.
        bool sameRatio = true;
        for (int k = 1; k < total.Count; ++k)
            sameRatio = sameRatio && ratio(total.Combinations[k]) == ratio(total.Combinations[0]);
        if (sameRatio) {
            const int n = total.Total;
            picture.Blit(x, y, Tools, atlas::FieldNumeralX[n], atlas::FieldMaskY, atlas::FieldNumeralWidth[n],
                         atlas::FieldNumeralHeight, Mode::And);
            picture.Blit(x, y, Tools, atlas::FieldNumeralX[n], atlas::FieldImageY,
                         atlas::FieldNumeralWidth[n], atlas::FieldNumeralHeight, Mode::Xor);
        } else {
            // Each paying combination is named by its dice instead. The row depends on k, so if
            // 1-3 pays nothing and 2-2 does, "22" still stands on the second row, 10 pixels down.
            for (int k = 0; k < total.Count; ++k) {
                if (ratio(total.Combinations[k]) > 0)
                    DrawSmallDigits(picture, x, y + 10 * k, 3, GlyphColorRuntime,
                                    CombinationLabel[total.Combinations[k]]);
            }
        }
        // Rings mark a 2 or 12 that pays exactly double or triple, and only in a row of seven;
        // another ratio leaves the numeral plain.
        if ((total.Total == 2 || total.Total == 12) && paying == 7) {
            const double r = ratio(total.Combinations[0]);
            const int left = total.Total == 2 ? x - 14 : x - 8;
            if (r == 2) {
                picture.Blit(left, y - 21, Tools, atlas::RingMaskX, atlas::DoubleRingY, atlas::RingWidth,
                             atlas::DoubleRingHeight, Mode::And);
                picture.Blit(left, y - 21, Tools, atlas::RingImageX, atlas::DoubleRingY, atlas::RingWidth,
                             atlas::DoubleRingHeight, Mode::Xor);
            } else if (r == 3) {
                picture.Blit(left, y - 22, Tools, atlas::RingMaskX, atlas::TripleRingY, atlas::RingWidth,
                             atlas::TripleRingHeight, Mode::And);
                picture.Blit(left, y - 22, Tools, atlas::RingImageX, atlas::TripleRingY, atlas::RingWidth,
                             atlas::TripleRingHeight, Mode::Xor);
            }
        }
        // Reached only for paying totals, so a skipped one leaves no gap.
        x += spacing;
    }
}

// Draws digits, ".", "t" and "f" from left to right; another character is skipped without moving
// the pen. A size outside 1 to 3 gives digits no width, so they neither show nor advance.
void TablePicture::DrawSmallDigits(RasterImage& target, int x, int y, int size, int colorCode,
                                   std::string_view text) {
    const int width = size >= 1 && size <= 3 ? atlas::GlyphWidth[size] : 0;
    const int height = width > 0 ? atlas::GlyphHeight : 0;
    const int maskRow = width > 0 ? atlas::GlyphMaskRow[size] : 0;
    int swatch = atlas::ScratchX;
    switch (colorCode) {
        case 0:
            swatch = atlas::BlackSwatchX;
            break;
        case 1:
            swatch = atlas::BlueSwatchX;
            break;
        case 2:
            swatch = atlas::GreenSwatchX;
            break;
        case 4:
            swatch = atlas::RedSwatchX;
            break;
        case 11:
            swatch = atlas::CyanSwatchX;
            break;
        case 13:
            swatch = atlas::MagentaSwatchX;
            break;
        case 14:
            swatch = atlas::YellowSwatchX;
            break;
        case 15:
            swatch = atlas::WhiteSwatchX;
            break;
        case GlyphColorRuntime:
            swatch = atlas::RuntimeSwatchX;
            break;
        default:
            break;
    }
    // A glyph is coloured in the scratch cell, then cut into the target with its mask.
    const auto write = [&](int sourceX, int maskY, int imageY, int glyphWidth, int glyphHeight, int at) {
        // Copy wipes the previous glyph from the shared scratch cell before the colour is applied.
        Tools.Blit(atlas::ScratchX, atlas::ScratchY, Tools, sourceX, imageY, glyphWidth, glyphHeight,
                   Mode::Copy);
        Tools.Blit(atlas::ScratchX, atlas::ScratchY, Tools, swatch, atlas::SwatchY, glyphWidth, glyphHeight,
                   Mode::And);
        // The mask must clear the glyph's shape in the target first, so that the Xor below leaves
        // the pure colour.
        target.Blit(at, y, Tools, sourceX, maskY, glyphWidth, glyphHeight, Mode::And);
        target.Blit(at, y, Tools, atlas::ScratchX, atlas::ScratchY, glyphWidth, glyphHeight, Mode::Xor);
    };
    int pen = x;
    for (const char character : text) {
        if (character >= '0' && character <= '9') {
            write((character - '0') * width, maskRow, maskRow + atlas::GlyphImageOffset, width, height, pen);
            pen += width;
        } else if (character == 't') {
            write(atlas::WordToX, atlas::WordMaskY, atlas::WordImageY, atlas::WordToWidth, atlas::GlyphHeight,
                  pen + 3);
            // The word starts 3 pixels in, and this advance covers it with its margins.
            // DrawPayoffLabels measures its text from this 13 and the 16 for "f", so they must
            // change together.
            pen += 13;
        } else if (character == 'f') {
            write(atlas::WordForX, atlas::WordMaskY, atlas::WordImageY, atlas::WordForWidth,
                  atlas::GlyphHeight, pen + 3);
            pen += 16;
        } else if (character == '.') {
            write(10 * width, maskRow, maskRow + atlas::GlyphImageOffset, width, height, pen);
            pen += 4;
        }
    }
}

void TablePicture::DrawPayoffLabels(const GameState& state, bool hopGrid) {
    const uint32_t propColor = PictureColor(state.Settings.TableColor[4]);
    const uint32_t pairColor = PictureColor(state.Settings.TableColor[2]);
    const auto write = [&](const PayoffLabelPlace& place) {
        const std::string text = PayoffLabelText(state, place.Bet);
        const bool isTo = text.find('t') != std::string::npos;
        // Each character counts 4 pixels, and the word adds the rest of its advance: "9t1" is 12 +
        // 9 = 21 wide, so centred on 542 it starts at 532.
        const int width = 4 * static_cast<int>(text.size()) + (isTo ? 9 : 12);
        DrawSmallDigits(Background, place.CenterX - RoundHalfEven(width / 2.0), place.Top, 1,
                        GlyphColorRuntime, text);
    };
    if (!hopGrid) {
        FillRuntimeSwatch(propColor);
        for (const PayoffLabelPlace& place : PropositionLabels)
            write(place);
        return;
    }
    for (const PayoffLabelPlace& place : HopLabels) {
        const bool overUnder = place.Bet == bet::Over7 || place.Bet == bet::Under7;
        // Five characters such as "100t1" are still drawn, while six such as "100t10" leave the
        // cell without a label; Over 7 and Under 7 are exempt from this limit.
        if (!overUnder && PayoffLabelText(state, place.Bet).size() > 5)
            continue;
        // These four labels stand under the dice 2-2, 3-3, 4-4 and 5-5 and take the colour of
        // element 2. The swatch is refilled for each label because the two colours alternate down
        // the list.
        const bool pair = place.Bet == 71 || place.Bet == 76 || place.Bet == 80 || place.Bet == 83;
        FillRuntimeSwatch(pair ? pairColor : propColor);
        write(place);
    }
}

// Draws on Picture alone, so the next DrawLayout removes the banner. The shadow goes first, 3
// pixels right and down, and the black caption then covers part of it.
void TablePicture::ShowTableBanner(std::string_view caption) {
    const TextRenderer::Style style{.Points = 30, .Bold = true, .Smooth = true};
    const int width = m_text.TextWidth(caption, style);
    const int left = (640 - width) / 2;
    m_text.DrawText(Picture, left, 188, caption, PaletteColor(8).Packed(), style);
    m_text.DrawText(Picture, left - 3, 185, caption, 0, style);
}

}  // namespace rv
