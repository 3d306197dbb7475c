#include "logs/games_log_histogram.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

// A run whose columns stand for their own number: Low 0 and Range 524, so a column's value box reads as
// the column, and a mean of 262 with a standard deviation of 100.
GamesStatistics SpreadRun() {
    GamesStatistics f;
    f.IncludedGameCount = 10;
    f.Low = Money();
    f.High = 524_m;
    f.Range = 524_m;
    f.Mean = 262_m;
    f.StdDev = 100_m;
    f.Histogram[50].Games = 3;
    f.Histogram[200].Games = 5;
    f.Histogram[450].Games = 2;
    f.Histogram[450].Low = 449.5_m;
    f.Histogram[450].High = 450.25_m;
    return f;
}

struct PointerCase {
    const char* Name;
    HistogramPointer Pointer;
    int BarWidth;
    std::array<float, 2> Expected;
    int ActiveSlider;
};

TEST(GamesHistogramMarkers, PointerMovesTheMarkersAsTheButtonsAndKeysSay) {
    const GamesStatistics f = SpreadRun();
    const PointerCase cases[] = {
        {"left button", {1, 0, 100}, 5, {100, 524}, 0},
        {"right button", {2, 0, 100}, 5, {0, 100}, 1},
        {"left beyond the picture", {1, 0, 600}, 5, {524, 524}, 0},
        {"left before the picture", {1, 0, -9}, 5, {0, 524}, 0},
        {"Ctrl snaps marker 0 to its bar's start", {1, 2, 60}, 25, {50, 524}, 0},
        {"Ctrl snaps marker 1 to its bar's end", {2, 2, 60}, 25, {0, 74}, 1},
        {"Shift makes the band one bar", {0, 1, 60}, 25, {50, 74}, 0},
        {"Shift and Ctrl over the last bar", {0, 3, 450}, 105, {0, 419}, 0},
        {"Shift and Ctrl over the first bar", {0, 3, 10}, 105, {105, 524}, 0},
        {"Fine bars", {0, 1, 77}, 1, {77, 77}, 0},
    };
    for (const PointerCase& c : cases) {
        GamesBand band;
        int active = 0;
        EXPECT_TRUE(MoveBandMarkers(c.Pointer, f, c.BarWidth, active, band)) << c.Name;
        EXPECT_EQ(band.SliderX, c.Expected) << c.Name;
        EXPECT_EQ(active, c.ActiveSlider) << c.Name;
    }
}

TEST(GamesHistogramMarkers, NothingMovesWithoutAButtonOrShiftOrWithoutGames) {
    GamesStatistics f = SpreadRun();
    GamesBand band;
    int active = 0;
    EXPECT_FALSE(MoveBandMarkers({0, 0, 100}, f, 5, active, band));
    EXPECT_FALSE(MoveBandMarkers({0, 2, 100}, f, 5, active, band));
    f.IncludedGameCount = 0;
    EXPECT_FALSE(MoveBandMarkers({1, 0, 100}, f, 5, active, band));
    EXPECT_FALSE(MoveBandMarkersByKey(HistogramArrow::Right, 0, f, 5, active, band));
    EXPECT_EQ(band.SliderX, (std::array<float, 2>{0, 524}));
}

TEST(GamesHistogramMarkers, BoxesTakeTheColumnsValueOrTheGamesInItAndCountTheBand) {
    const GamesStatistics f = SpreadRun();
    GamesBand band;
    band.SliderX = {0, 100};
    int active = 0;
    ASSERT_TRUE(MoveBandMarkers({1, 0, 400}, f, 5, active, band));
    // Marker 0 right of marker 1: the band wraps, columns 400..524 and 0..100.
    EXPECT_EQ(band.Boxes.ValueCount[0], "400");
    EXPECT_EQ(band.Boxes.SDCount[0], "1.38");
    EXPECT_EQ(band.CountText, "5 games");
    EXPECT_EQ(band.ShareText, "50.0%");
    // A column holding games gives their lowest value to marker 0 and their highest to marker 1.
    ASSERT_TRUE(MoveBandMarkers({1, 0, 450}, f, 5, active, band));
    EXPECT_EQ(band.Boxes.ValueCount[0], "449.5");
    ASSERT_TRUE(MoveBandMarkers({2, 0, 450}, f, 5, active, band));
    EXPECT_EQ(band.Boxes.ValueCount[1], "450.25");
    EXPECT_EQ(band.Boxes.SDCount[1], "1.8825");
    EXPECT_EQ(band.CountText, "2 games");
    ASSERT_TRUE(MoveBandMarkers({2, 0, 460}, f, 5, active, band));
    ASSERT_TRUE(MoveBandMarkers({1, 0, 451}, f, 5, active, band));
    EXPECT_EQ(band.CountText, "0 games");
    EXPECT_EQ(band.ShareText, "0%");
    // With no spread the standard-deviation boxes read 0.
    GamesStatistics flat = f;
    flat.StdDev = Money();
    ASSERT_TRUE(MoveBandMarkers({1, 0, 50}, flat, 5, active, band));
    EXPECT_EQ(band.Boxes.SDCount[0], "0");
    EXPECT_EQ(band.CountText, "10 games");
    // An amount with more digits than a double holds is read back from its box exactly.
    GamesStatistics large = f;
    large.Histogram[450].Low = Money::FromUnits(12'345'678'901'234'567);
    large.Mean = large.Histogram[450].Low + 0.0002_m;
    large.StdDev = 0.0001_m;
    ASSERT_TRUE(MoveBandMarkers({1, 0, 450}, large, 5, active, band));
    EXPECT_EQ(band.Boxes.ValueCount[0], "1234567890123.4567");
    EXPECT_EQ(band.Boxes.SDCount[0], "-2");
}

TEST(GamesHistogramMarkers, ArrowKeysMoveTheActiveMarkerByAColumnOrABar) {
    const GamesStatistics f = SpreadRun();
    struct KeyCase {
        const char* Name;
        HistogramArrow Arrow;
        int Shift;
        int Active;
        std::array<float, 2> Expected;
    } const cases[] = {
        {"arrow alone moves marker 0 a column", HistogramArrow::Right, 0, 0, {61, 300}},
        {"arrow alone moves marker 1 a column", HistogramArrow::Left, 0, 1, {60, 299}},
        {"Ctrl moves a bar and snaps", HistogramArrow::Right, 2, 0, {75, 300}},
        {"Ctrl moves marker 1 to the previous bar's end", HistogramArrow::Left, 2, 1, {60, 299}},
        {"Shift makes the band the next bar", HistogramArrow::Right, 1, 0, {75, 99}},
        {"Shift and Ctrl with Right exclude the bar of marker 0", HistogramArrow::Right, 3, 0, {75, 49}},
        {"Shift and Ctrl with Left exclude the bar of marker 1", HistogramArrow::Left, 3, 0, {325, 299}},
    };
    for (const KeyCase& c : cases) {
        GamesBand band;
        band.SliderX = {60, 300};
        int active = c.Active;
        ASSERT_TRUE(MoveBandMarkersByKey(c.Arrow, c.Shift, f, 25, active, band)) << c.Name;
        EXPECT_EQ(band.SliderX, c.Expected) << c.Name;
    }
}

uint32_t Pixel(const RasterImage& picture, int x, int y) {
    return picture.Pixel(x, y);
}

TEST(GamesHistogramPicture, FeltOutsideTheBandBlackInsideBarsAndMarks) {
    GamesStatistics f = SpreadRun();
    f.Histogram[262].Mark = 9;
    f.Histogram[362].Mark = 8;
    const RasterImage felt(56, 56, 0xFFFFFF);
    HistogramPictureInput input{.Histogram = &f.Histogram,
                                .IncludedGameCount = 10,
                                .TallestBar = 5,
                                .Deviates = true,
                                .BarWidth = 105,
                                .SliderX = {100, 300}};
    RasterImage picture = ComposeGamesHistogram(input, felt);
    ASSERT_EQ(picture.Width(), 525);
    ASSERT_EQ(picture.Height(), 224);
    EXPECT_EQ(Pixel(picture, 99, 5), 0xBB0000u);   // felt tinted red outside the band
    EXPECT_EQ(Pixel(picture, 100, 5), 0u);         // the band is black
    EXPECT_EQ(Pixel(picture, 362, 5), 0x808080u);  // a whole deviation in grey, outside the band too
    EXPECT_EQ(Pixel(picture, 262, 5), 0x0000FFu);  // the mean in its colour
    // Bars of 105 columns: 0..104 holds 3 games of 5, so its top is row 223 - 133.8, rounded down.
    EXPECT_EQ(Pixel(picture, 0, 223), 0x00FF00u);
    EXPECT_EQ(Pixel(picture, 50, 89), 0x00FF00u);
    EXPECT_EQ(Pixel(picture, 50, 88), 0xBB0000u);
    EXPECT_EQ(Pixel(picture, 50, 150), 0xFFFF00u);
    // The tallest bar reaches the top row.
    EXPECT_EQ(Pixel(picture, 160, 0), 0x00FF00u);
    EXPECT_EQ(Pixel(picture, 160, 1), 0xFFFF00u);
    // Markers crossed: the band is 300..524 and 0..100.
    input.SliderX = {300, 100};
    input.Deviates = false;
    picture = ComposeGamesHistogram(input, felt);
    EXPECT_EQ(Pixel(picture, 230, 1), 0xBB0000u);
    EXPECT_EQ(Pixel(picture, 520, 1), 0u);
    EXPECT_EQ(Pixel(picture, 362, 5), 0u);  // no marks without a spread
    // No included game: all black.
    input.IncludedGameCount = 0;
    picture = ComposeGamesHistogram(input, felt);
    EXPECT_EQ(picture, RasterImage(525, 224, 0));
}

}  // namespace
}  // namespace rv
