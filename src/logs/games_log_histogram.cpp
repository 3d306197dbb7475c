/*
 * Draws the games histogram as layered fills on one picture and works out where the two band
 * markers land, what their boxes say and how many games lie between them. Arrow keys are turned
 * into a made-up pointer and go through the same move code as the mouse, so snapping and clamping
 * exist in one place. Drawing and counting share one rule: when marker 0 stands right of marker 1,
 * the band is the two outer parts instead of the middle. Nothing is kept here between calls; the
 * caller holds the band and the active slider and passes them in again.
 */
#include "logs/games_log_histogram.h"

#include <algorithm>
#include <cmath>

#include "common/color.h"
#include "common/money_text.h"
#include "logs/games_log_text.h"

namespace rv {
namespace {

constexpr uint32_t Black = 0x000000;
constexpr uint32_t DarkRed = 0xBB0000;
constexpr uint32_t Yellow = 0xFFFF00;
// An index for PaletteColor, unlike the packed 0xRRGGBB values above.
constexpr int BarOutlineColor = 10;
constexpr int TileSize = 56;

uint32_t PaletteRgb(int index) {
    const Rgb rgb = PaletteColor(index);
    return (static_cast<uint32_t>(rgb.Red) << 16) | (static_cast<uint32_t>(rgb.Green) << 8) | rgb.Blue;
}

// Fills the columns first..last (in either order, clipped to the picture) over every row.
void FillColumns(RasterImage& picture, int first, int last, uint32_t color) {
    // Both ends are clamped and both are painted, so a range wholly outside the picture still
    // colours the edge column.
    const int left = std::clamp(std::min(first, last), 0, HistogramLastColumn);
    const int right = std::clamp(std::max(first, last), 0, HistogramLastColumn);
    picture.FillRect(left, 0, right - left + 1, HistogramPictureHeight, color);
}

int Column(float x) {
    return static_cast<int>(x);
}

// A value box at column c: the lowest (marker 0) or highest (marker 1) value of the games in it, or the
// value the column stands for when it holds none.
std::string ValueAtColumn(int c, int marker, const GamesStatistics& f, const BandScale& scale) {
    const HistogramColumn& column = f.Histogram[static_cast<size_t>(c)];
    if (column.Games > 0)
        return PlainText(marker == 0 ? column.Low : column.High);
    // Column 0 gives Low and column 524 gives Low + Range: with Low -100 and Range 200, column 262
    // reads 0.
    return PlainText(scale.Low + Money::FromDouble(scale.Range.ToDouble() * c / HistogramLastColumn));
}

// Works from the box's text, so the value box must be filled first. With a mean of 10 and a
// deviation of 20, a value of 30 gives 1. Without a positive deviation there is nothing to divide
// by, and the box reads 0.
std::string DeviationsAt(const std::string& valueText, const BandScale& scale) {
    if (scale.StdDev <= Money())
        return "0";
    const Money value = LeadingAmount(valueText);
    return FormatDecimal(Ratio(value - scale.Mean, scale.StdDev), 0, 8, false);
}

void CountBand(const GamesStatistics& f, GamesBand& band) {
    const int s0 = Column(band.SliderX[0]);
    const int s1 = Column(band.SliderX[1]);
    int64_t n = 0;
    for (int k = 0; k < HistogramColumns; ++k) {
        // Markers at 400 and 100 count columns 400 to 524 and 0 to 100; markers on the same column
        // count that one column.
        const bool inside = s0 > s1 ? (k >= s0 || k <= s1) : (k >= s0 && k <= s1);
        if (inside)
            n += f.Histogram[static_cast<size_t>(k)].Games;
    }
    band.CountText = FormatCount(n) + (n == 1 ? " game" : " games");
    if (f.IncludedGameCount <= 0)
        band.ShareText = "0%";
    else
        band.ShareText =
            FormatDecimal(100.0 * static_cast<double>(n) / static_cast<double>(f.IncludedGameCount), 1, 2,
                          true) +
            "%";
}

}  // namespace

// The order of the layers matters, as each covers the one before: tinted felt, black band, mark
// lines, bars.
RasterImage ComposeGamesHistogram(const HistogramPictureInput& input, const RasterImage& feltTile) {
    RasterImage picture(HistogramPictureWidth, HistogramPictureHeight, Black);
    if (input.IncludedGameCount <= 0 || input.Histogram == nullptr)
        return picture;
    const GamesHistogram& histogram = *input.Histogram;
    picture.Fill(DarkRed);
    // Four tiles fill the 224 rows exactly; across, the tenth tile starts at column 504 and
    // reaches past the last column, 524.
    for (int y = 0; y < HistogramPictureHeight; y += TileSize) {
        for (int x = 0; x < HistogramPictureWidth; x += TileSize)
            picture.Blit(x, y, feltTile, 0, 0, TileSize, TileSize, RasterImage::BlitMode::And);
    }
    const int s0 = Column(input.SliderX[0]);
    const int s1 = Column(input.SliderX[1]);
    // Must choose the same columns as CountBand, or the black band would not match the count shown
    // beside it.
    if (s0 > s1) {
        FillColumns(picture, s0, HistogramLastColumn, Black);
        FillColumns(picture, 0, s1, Black);
    } else {
        FillColumns(picture, s0, s1, Black);
    }
    if (input.Deviates) {
        for (int k = 0; k < HistogramColumns; ++k) {
            // A mark of 0 means no line; any other is the palette index of its colour.
            const int32_t mark = histogram[static_cast<size_t>(k)].Mark;
            if (mark > 0)
                picture.FillRect(k, 0, 1, HistogramPictureHeight, PaletteRgb(mark));
        }
    }
    // A width of 0 would keep the bar loop from ever advancing.
    const int width = input.BarWidth > 0 ? input.BarWidth : 5;
    const uint32_t outline = PaletteRgb(BarOutlineColor);
    for (int c = 0; c <= HistogramLastColumn; c += width) {
        int64_t games = 0;
        for (int k = c; k < std::min(c + width, HistogramColumns); ++k)
            games += histogram[static_cast<size_t>(k)].Games;
        // TallestBar is the divisor below, and has to be figured at this same bar width; a smaller
        // one would put a bar's top above row 0.
        if (games <= 0 || input.TallestBar <= 0)
            continue;
        // 223 x g is exact in double for any count of games a file can hold.
        const int top =
            static_cast<int>(std::floor(HistogramBottomRow - HistogramBottomRow * static_cast<double>(games) /
                                                                 static_cast<double>(input.TallestBar)));
        // The last bar may be cut short: at a width of 10 it starts at 520 and keeps 5 columns.
        const int right = std::min(c + width - 1, HistogramLastColumn);
        // Counts the bottom row too. With 10 games and a tallest bar of 40, 223 - 55.75 is floored
        // to top 167, which makes 57 rows.
        const int height = HistogramBottomRow - top + 1;
        picture.FillRect(c, top, right - c + 1, height, outline);
        // The yellow goes inside a one-pixel outline, so a bar under 3 pixels wide or high stays
        // all outline.
        if (right - c >= 2 && height >= 3)
            picture.FillRect(c + 1, top + 1, right - c - 1, height - 2, Yellow);
    }
    return picture;
}

BandScale BandScaleOf(const GamesStatistics& figures) {
    return {figures.Low, figures.Range, figures.Mean, figures.StdDev};
}

bool MoveBandMarkers(const HistogramPointer& pointer, const GamesStatistics& f, int32_t barWidth,
                     int& activeSlider, GamesBand& band) {
    const int buttons = pointer.Buttons;
    const int shift = pointer.Shift;
    if (buttons == 0 && (shift == 0 || shift == HistogramCtrlKey))
        return false;
    if (f.IncludedGameCount <= 0)
        return false;
    const int w = barWidth > 0 ? barWidth : 5;
    const int x = std::clamp(pointer.Column, 0, HistogramLastColumn);
    const BandScale scale = BandScaleOf(f);
    const bool bothKeys = shift == (HistogramShiftKey | HistogramCtrlKey);
    if (buttons == HistogramLeftButton)
        activeSlider = 0;
    // With Shift this block and the marker 1 block below both run from the same column, which is
    // how one move sets both ends of the band.
    if (shift == HistogramShiftKey || bothKeys || buttons == HistogramLeftButton) {
        int c = x;
        // Snaps marker 0 to the first column of its bar: with bars of 5, column 13 becomes 10,
        // while marker 1 goes to 14.
        if (shift > 0)
            c = c / w * w;
        // Marker 0 goes just past the bar and marker 1 just before it: for column 13 they land on
        // 15 and 9, and crossed markers leave out 10 to 14. When the bar is the last one, marker 0
        // goes to column 0 instead, giving the uncrossed band 0 to 519.
        if (bothKeys) {
            c += w;
            if (c > HistogramLastColumn)
                c = 0;
        }
        band.SliderX[0] = static_cast<float>(c);
        band.Boxes.ValueCount[0] = ValueAtColumn(c, 0, f, scale);
        band.Boxes.SDCount[0] = DeviationsAt(band.Boxes.ValueCount[0], scale);
    }
    if (buttons == HistogramRightButton)
        activeSlider = 1;
    if (shift == HistogramShiftKey || bothKeys || buttons == HistogramRightButton) {
        int c = x;
        if (shift > 0)
            c = c / w * w + w - 1;
        // The mirror case: leaving out the first bar would put marker 1 at -1, so it goes to the
        // last column and the band runs from 5 to 524.
        if (bothKeys) {
            c -= w;
            if (c < 0)
                c = HistogramLastColumn;
        }
        band.SliderX[1] = static_cast<float>(c);
        band.Boxes.ValueCount[1] = ValueAtColumn(c, 1, f, scale);
        band.Boxes.SDCount[1] = DeviationsAt(band.Boxes.ValueCount[1], scale);
    }
    // Counted only after both blocks, since either marker may have moved.
    CountBand(f, band);
    return true;
}

bool MoveBandMarkersByKey(HistogramArrow arrow, int shift, const GamesStatistics& f, int32_t barWidth,
                          int& activeSlider, GamesBand& band) {
    const int w = barWidth > 0 ? barWidth : 5;
    const int step = shift == 0 ? 1 : w;
    if (shift == (HistogramShiftKey | HistogramCtrlKey)) {
        // The markers stand on the columns beside the excluded bar, so the one on the arrow's side
        // already points into the next bar to exclude. With 10 to 14 left out, Left takes marker 1
        // at 9 and excludes 5 to 9; Right takes marker 0 at 15 and excludes 15 to 19.
        const int column = Column(band.SliderX[arrow == HistogramArrow::Left ? 1 : 0]);
        return MoveBandMarkers({.Buttons = 0, .Shift = shift, .Column = column}, f, barWidth, activeSlider,
                               band);
    }
    const int active = activeSlider == 0 ? 0 : 1;
    // May fall outside the picture, such as -5 from column 0 with bars of 5; MoveBandMarkers
    // clamps it.
    const int column =
        Column(band.SliderX[static_cast<size_t>(active)]) + (arrow == HistogramArrow::Left ? -step : step);
    // Naming the active marker's button moves that marker and leaves the active slider unchanged;
    // with no button, a plain arrow would be turned away as no move.
    return MoveBandMarkers({.Buttons = active == 0 ? HistogramLeftButton : HistogramRightButton,
                            .Shift = shift,
                            .Column = column},
                           f, barWidth, activeSlider, band);
}

}  // namespace rv
