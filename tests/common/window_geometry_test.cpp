/*
 * Checks the window arithmetic on plain numbers, with no window opened: scaling a form's layout to
 * the screen's twips per pixel, bringing frames onto a screen, choosing a screen, drawing bevel
 * lines, and placing and animating the about box. Expected values are written out by hand, so each
 * one fixes a rounding rule, a limit or an order of lines. Form sizes and the about box are in
 * twips, frames and screens in pixels.
 */
#include "kit/window_geometry.h"

#include <gtest/gtest.h>

#include "kit/form_geometry.h"

namespace rv {
namespace {

// Fifteen twips per pixel is the design scale, so the factor is 15/15 and the layout must come
// through unchanged.
TEST(ScaleFormForDpi, ChangesNothingAtFifteenTwipsPerPixel) {
    FormGeometry form{6000, 4000, 240, 8.25};
    std::vector<ControlGeometry> controls{{ControlGeometry::Kind::Plain, 100, 50, 80, 20, 9}};
    const FormGeometry formBefore = form;
    ScaleFormForDpi(form, controls, 15, 15);
    EXPECT_EQ(form.OuterWidth, formBefore.OuterWidth);
    EXPECT_EQ(controls[0].Left, 100);
}

TEST(ScaleFormForDpi, KeepsTheDesignedPixelLayoutAtTwelve) {
    FormGeometry form{6000, 4000, 240, 10};
    using Kind = ControlGeometry::Kind;
    std::vector<ControlGeometry> controls{{Kind::Plain, 100, 50, 80, 20, 9},
                                          {Kind::VerticalScrollBar, 10, 10, 17, 100, 0},
                                          {Kind::PictureWithImage, 20, 30, 32, 32, 8},
                                          {Kind::NoGeometry, 5, 5, 5, 5, 0}};
    // The factor is 12/15 = 0.8, so a left of 100 becomes 80 and a font of 9 becomes 7.2. Two
    // kinds keep part of their size: a vertical scroll bar its width of 17, and a picture with an
    // image its width of 32, though its left still goes from 20 to 16. NoGeometry entries are left
    // alone.
    ScaleFormForDpi(form, controls, 12, 12);
    EXPECT_DOUBLE_EQ(controls[0].Left, 80);
    EXPECT_DOUBLE_EQ(controls[0].Top, 40);
    EXPECT_DOUBLE_EQ(controls[0].Width, 64);
    EXPECT_DOUBLE_EQ(controls[0].Height, 16);
    EXPECT_DOUBLE_EQ(controls[0].FontSize, 7.2);
    EXPECT_DOUBLE_EQ(controls[1].Width, 17);
    EXPECT_DOUBLE_EQ(controls[1].Height, 80);
    EXPECT_DOUBLE_EQ(controls[2].Width, 32);
    EXPECT_DOUBLE_EQ(controls[2].Left, 16);
    EXPECT_DOUBLE_EQ(controls[3].Left, 5);
    EXPECT_DOUBLE_EQ(form.OuterWidth, 4800);
    // Just the inner height is scaled; the rest of the outer height is kept. The inner part is 240
    // * 12 = 2880 twips, leaving 1120; it shrinks to 192 pixels, or 2304 twips, so the result is
    // 3424.
    EXPECT_DOUBLE_EQ(form.OuterHeight, 4000 - 240 * 12 + 12 * (12 * 240 / 15.0));
    EXPECT_DOUBLE_EQ(form.FontSize, 8);
}

TEST(FitFrameOnScreen, BringsTheWholeFrameOntoTheAvailableArea) {
    // An available area that does not start at the screen's corner, as beside a panel.
    const PixelRect area{0, 30, 1400, 970};
    struct Case {
        PixelRect Frame;
        bool Sizable;
        PixelRect Expected;
    };
    // The area's right edge is 1400 and its bottom edge 30 + 970 = 1000, so a 200x150 frame can
    // start no further than 1200,850. When a fixed frame is too large, the top left corner wins
    // and the rest hangs over. A sizable frame is cut per axis: in the last case the width shrinks
    // to 1400, while the height of 100 fits and the top stays at 50.
    for (const Case& c : {
             Case{{100, 100, 200, 150}, false, {100, 100, 200, 150}},     // on the screen: unchanged
             Case{{0, 30, 200, 150}, false, {0, 30, 200, 150}},           // at the top left corner
             Case{{1200, 900, 200, 100}, false, {1200, 900, 200, 100}},   // at the bottom right corner
             Case{{100, -85, 200, 150}, false, {100, 30, 200, 150}},      // title bar above the top
             Case{{-150, 100, 200, 150}, false, {0, 100, 200, 150}},      // partly off the left
             Case{{1300, 950, 200, 150}, false, {1200, 850, 200, 150}},   // partly off the bottom right
             Case{{5000, -5000, 200, 150}, false, {1200, 30, 200, 150}},  // far away
             Case{{50, 50, 1600, 1200}, false, {0, 30, 1600, 1200}},      // too large: corner inside
             Case{{50, 50, 1600, 1200}, true, {0, 30, 1400, 970}},        // sizable: made to fit
             Case{{50, 50, 1600, 100}, true, {0, 50, 1400, 100}},
         }) {
        EXPECT_EQ(FitFrameOnScreen(c.Frame, area, c.Sizable), c.Expected)
            << c.Frame.Left << "," << c.Frame.Top << " " << c.Frame.Width << "x" << c.Frame.Height;
    }
}

TEST(ScreenIndexFor, TakesTheScreenThatHoldsMostOfTheFrame) {
    const std::vector<PixelRect> screens{{0, 0, 1000, 800}, {1000, 0, 1280, 1024}};
    EXPECT_EQ(ScreenIndexFor({100, 100, 200, 100}, screens), 0u);
    EXPECT_EQ(ScreenIndexFor({1100, 100, 200, 100}, screens), 1u);
    // The frame spans 950 to 1150, so 50 pixels lie on the first screen and 150 on the second.
    EXPECT_EQ(ScreenIndexFor({950, 100, 200, 100}, screens), 1u);   // more of it on the second
    EXPECT_EQ(ScreenIndexFor({-900, 100, 200, 100}, screens), 0u);  // on none: the primary one
    // With no screens at all the answer is still 0, so a caller must check the list before
    // indexing it.
    EXPECT_EQ(ScreenIndexFor({100, 100, 200, 100}, {}), 0u);
}

TEST(TwipsToPixels, RoundsToTheNearestPixel) {
    EXPECT_EQ(TwipsToPixels(1500), 100);
    // 1507 / 15 is 100.47 and 1508 / 15 is 100.53, so these two values sit on either side of the
    // rounding point.
    EXPECT_EQ(TwipsToPixels(1507), 100);
    EXPECT_EQ(TwipsToPixels(1508), 101);
    EXPECT_EQ(TwipsToPixels(-300), -20);
    EXPECT_EQ(TwipsToPixels(0), 0);
}

TEST(BevelBoxLines, DrawsRingsOutsideTheRectangle) {
    EXPECT_TRUE(BevelBoxLines(false, 0, 10, 50, 20, 30).empty());
    // The arguments after the ring count are left 10, width 50, top 20 and height 30, which puts
    // the right edge at 60 and the bottom at 50. Each ring adds four lines, the bottom at index 0
    // and the top at index 2, so lines[6] is the second ring's top.
    const auto lines = BevelBoxLines(false, 2, 10, 50, 20, 30);
    ASSERT_EQ(lines.size(), 8u);
    const Rgb white{255, 255, 255}, grey{128, 128, 128};
    EXPECT_EQ(lines[0], (FrameLine{10, 50, 60, 50, white}));  // ring 0 bottom touches the rectangle
    EXPECT_EQ(lines[6].Y1, 20 - 2);                           // ring 1 top is two pixels above it
    EXPECT_EQ(lines[6].Color, grey);
    // The flag swaps the colours: the bottom line, white above, turns grey.
    EXPECT_EQ(BevelBoxLines(true, 1, 0, 5, 0, 5)[0].Color, grey);
}

TEST(FormBorder3DLines, WhiteTopLeftGreyBottomRight) {
    const auto lines = FormBorder3DLines(100, 50);
    ASSERT_EQ(lines.size(), 4u);
    // The white left line starts at row 48, one short of the last row, leaving the bottom left
    // corner to the grey line along row 49.
    EXPECT_EQ(lines[0], (FrameLine{0, 48, 0, 0, {255, 255, 255}}));
    EXPECT_EQ(lines[3], (FrameLine{99, 49, 0, 49, {128, 128, 128}}));
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// The box is centred on the table: left is 1500 + (12000 - 4710) / 2 = 5145. The vertical centring
// uses 4920, giving 1500 + (9000 - 4920) / 2 = 3540, whereas the limit at the screen's bottom uses
// the height of 5295.
TEST(AboutBox, PlacedOnTheTableWithRoomBelow) {
    EXPECT_EQ(PlaceAboutBox(1500, 1500, 12000, 9000, 4710, 5295, 4920, 19200, 14400),
              (TwipsPoint{5145, 3540}));
    // A table near the bottom of the screen: the box moves up so 500 twips stay free below it.
    EXPECT_EQ(PlaceAboutBox(0, 12000, 6000, 4000, 4710, 5295, 4920, 19200, 14400).Top, 14400 - 5295 - 500);
    // Centring would give negative coordinates here, so both are held at 0.
    EXPECT_EQ(PlaceAboutBox(-9000, -9000, 100, 100, 4710, 5295, 4920, 19200, 14400), (TwipsPoint{0, 0}));
}

// The expected values fit steps of 20 held between 20 and 200. Going up from 160, the last two of
// four clicks change nothing; going down from 80, the limit is reached after three of the five.
TEST(AboutBox, ClicksOnTheDiceChangeTheSpeedWithinLimits) {
    int interval = 80;
    for (int click = 0; click < 4; ++click)
        interval = AboutAnimationInterval(interval, true);
    EXPECT_EQ(interval, 160);
    for (int click = 0; click < 4; ++click)
        interval = AboutAnimationInterval(interval, true);
    EXPECT_EQ(interval, 200);
    interval = 80;
    for (int click = 0; click < 5; ++click)
        interval = AboutAnimationInterval(interval, false);
    EXPECT_EQ(interval, 20);
}

}  // namespace
}  // namespace rv
