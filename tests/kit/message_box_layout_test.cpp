/*
 * Checks the pixel arithmetic that turns a flags word and a measured text size into a message box,
 * without opening a window. LayOutMessageBox yields the buttons, number boxes, picture and outer
 * size; PlaceMessageBox then sets that layout over a window, and PointerSnapPosition finds a
 * button's middle on the screen. Divisions are on integers, so the expected values repeat the same
 * rounding.
 */
#include "kit/message_box_layout.h"

#include <gtest/gtest.h>

#include "common/message_box_request.h"

namespace rv {
namespace {

TEST(MessageBoxLayout, OneButtonIsCentredOnTheBox) {
    const MessageBoxLayout layout = LayOutMessageBox(MsgOk, 200, 15);
    EXPECT_EQ(layout.OuterWidth, 200 + 137);
    // 2055 is 137 * 15, so this is half the outer width less 32: 5055 / 30 gives 168, the start is
    // 136 and the button's left edge is 140.
    const int start = (200 * 15 + 2055) / 30 - 32;
    EXPECT_EQ(layout.Buttons[0]->Left, start + 4);
    EXPECT_EQ(layout.Buttons[0]->Top, 16 + 15 + 25);
    EXPECT_EQ(layout.OuterHeight, 15 + 108);
    EXPECT_EQ(layout.DefaultButton, 0);
}

// 5134 is 0x140E: 0x0E shows buttons 1 to 3, 0x1000 makes button 1 the default and 0x400 picks the
// question picture. A button that is not shown leaves its slot empty, and the others keep their
// index.
TEST(MessageBoxLayout, ButtonsSitSixtyFivePixelsApartInIndexOrder) {
    const MessageBoxLayout layout = LayOutMessageBox(5134, 300, 30);  // Yes, No, Cancel, default Yes
    EXPECT_FALSE(layout.Buttons[0]);
    EXPECT_EQ(layout.Buttons[2]->Left - layout.Buttons[1]->Left, 65);
    EXPECT_EQ(layout.Buttons[3]->Left - layout.Buttons[2]->Left, 65);
    EXPECT_EQ(layout.DefaultButton, 1);
    EXPECT_EQ(layout.Picture, MessageBoxPicture::Question);
}

// Five buttons at 65 pixels need 325, against a text of 5, and 8 pixels must stay free at both
// ends.
TEST(MessageBoxLayout, TheBoxIsNeverNarrowerThanItsButtons) {
    const MessageBoxLayout layout = LayOutMessageBox(0x1F, 5, 15);  // five buttons, a tiny text
    EXPECT_GE(layout.Buttons[0]->Left, 8);
    EXPECT_LE(layout.Buttons[4]->Right() + 8, layout.InnerWidth);
}

// 0x80 asks for a number box and 0x40 adds a second; 0x40 alone gives none. 137 is 0x89 and 201 is
// 0xC9. One or two boxes cost the same 13 pixels of height.
TEST(MessageBoxLayout, NumberBoxes) {
    const MessageBoxLayout none = LayOutMessageBox(0x41, 200, 15);
    EXPECT_FALSE(none.NumberBoxes[0]);
    EXPECT_EQ(none.OuterHeight, 15 + 108);

    const MessageBoxLayout one = LayOutMessageBox(137, 200, 15);
    ASSERT_TRUE(one.NumberBoxes[0]);
    EXPECT_FALSE(one.NumberBoxes[1]);
    EXPECT_EQ(one.NumberBoxes[0]->Left + one.NumberBoxes[0]->Width / 2, one.OuterWidth / 2);
    EXPECT_EQ(one.NumberBoxes[0]->Top, 16 + 15);
    EXPECT_EQ(one.OuterHeight, 15 + 108 + 13);
    EXPECT_EQ(one.Buttons[0]->Top, 16 + 15 + 25 + 13);

    const MessageBoxLayout two = LayOutMessageBox(201, 300, 15);
    // Adding 40 gives the middle of a box, which lies at one third and two thirds of the outer
    // width.
    EXPECT_EQ(two.NumberBoxes[0]->Left + 40, two.OuterWidth / 3);
    EXPECT_EQ(two.NumberBoxes[1]->Left + 40, two.OuterWidth * 2 / 3);
    EXPECT_EQ(two.OuterHeight, 15 + 108 + 13);
}

TEST(MessageBoxLayout, PicturesAndDefaults) {
    EXPECT_EQ(LayOutMessageBox(0x301, 100, 15).Picture, MessageBoxPicture::Information);
    EXPECT_EQ(LayOutMessageBox(0x601, 100, 15).Picture, MessageBoxPicture::Stop);
    EXPECT_EQ(LayOutMessageBox(1, 100, 15).Picture, MessageBoxPicture::None);
    EXPECT_EQ(LayOutMessageBox(1030, 100, 15).DefaultButton, -1);  // default OK, but OK not shown
    EXPECT_EQ(LayOutMessageBox(9222, 100, 15).DefaultButton, 2);
    // 65537 is 0x10001; bit 16 lies above the default-button bits and must not disturb them.
    EXPECT_EQ(LayOutMessageBox(65537, 100, 15).DefaultButton, 0);
    EXPECT_EQ(LayOutMessageBox(1, 100, 15).KindPicture.Left, 64 + 100 + 15);
}

TEST(MessageBoxLayout, HideSitsUnderOkAndGrowsTheBox) {
    // 66049 is 65536 + 513, and the last check shows that 513 without that bit has no Hide.
    const MessageBoxLayout layout = LayOutMessageBox(66049, 200, 15);
    ASSERT_TRUE(layout.Hide);
    EXPECT_EQ(layout.Hide->Top, layout.Buttons[0]->Bottom());
    EXPECT_EQ(layout.OuterHeight, 15 + 108 + 22);
    EXPECT_LE(layout.Hide->Bottom(), layout.InnerHeight);
    EXPECT_FALSE(LayOutMessageBox(513, 200, 15).Hide);
}

TEST(MessageBoxLayout, PlacedOverTheActiveWindowAndKeptOnScreen) {
    const MessageBoxLayout layout = LayOutMessageBox(1, 200, 15);
    const PixelRect centred = PlaceMessageBox(layout, {100, 100, 800, 600}, 1920, 1080);
    EXPECT_EQ(centred.Left, 100 + 400 - layout.OuterWidth / 2);
    EXPECT_EQ(centred.Top, 100 + 300 - layout.InnerHeight / 2);
    // Centring would give a top of -450 and run past the right edge, so both are pulled back to
    // the screen.
    const PixelRect clamped = PlaceMessageBox(layout, {1800, -500, 400, 100}, 1920, 1080);
    EXPECT_EQ(clamped.Right(), 1920);
    EXPECT_EQ(clamped.Top, 0);
}

TEST(PointerSnapPosition, CountsTheCaptionAboveTheInnerArea) {
    const ScreenPoint point = PointerSnapPosition({100, 200, 306, 150}, 300, 125, {10, 20, 57, 25});
    // The box exceeds its inner area by 6 by 25: half of the 6 is the side border, 3, and all 25
    // lie above. The middle of the button adds 28 and 12, giving 141 and 257.
    EXPECT_EQ(point, (ScreenPoint{100 + 10 + 28 + 3, 200 + 20 + 25 + 12}));
}

}  // namespace
}  // namespace rv
