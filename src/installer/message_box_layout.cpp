/*
 * Computes the message box's geometry from its flag word and the measured text, then its place on
 * the screen. Layout runs downward: text, optional number boxes, buttons. PlaceMessageBox needs
 * the finished layout, since it reads both the outer and inner sizes.
 */
#include "installer/message_box_layout.h"

namespace rv::installer {

namespace {
constexpr int TwipsPerPixel = 15;
}

int32_t AnswerOfButton(int button) {
    switch (button) {
        case 1:
            return 6;
        case 2:
            return 7;
        case 3:
            return 2;
        default:
            return 1;
    }
}

MessageBoxLayout LayOutMessageBox(int32_t flags, int textWidth, int textHeight) {
    using namespace msgbox;
    MessageBoxLayout layout;
    layout.Text = {TextLeft, TextTop, textWidth, textHeight};
    // The added 2055 twips are 137 pixels: a text 200 wide gives an outer width of 337.
    const int outerWidthTwips = textWidth * TwipsPerPixel + 2055;
    layout.OuterWidth = outerWidthTwips / TwipsPerPixel;

    const int textBottom = TextTop + textHeight;
    int extra = 0;
    // The two-box value 0xC0 contains the one-box bit 0x80, so it must be compared whole and
    // tested first.
    if ((flags & MsgTwoNumberBoxes) == MsgTwoNumberBoxes) {
        layout.NumberBoxes[0] = {layout.OuterWidth / 3 - NumberBoxWidth / 2, textBottom, NumberBoxWidth,
                                 NumberBoxHeight};
        layout.NumberBoxes[1] = {layout.OuterWidth * 2 / 3 - NumberBoxWidth / 2, textBottom, NumberBoxWidth,
                                 NumberBoxHeight};
        extra = 13;
    } else if (flags & MsgOneNumberBox) {
        layout.NumberBoxes[0] = {layout.OuterWidth / 2 - NumberBoxWidth / 2, textBottom, NumberBoxWidth,
                                 NumberBoxHeight};
        extra = 13;
    }
    layout.OuterHeight = textHeight + 108 + extra;

    // When several picture bits are set, the first match in this order wins.
    if (flags & MsgOkPicture)
        layout.Picture = KindPicture::Ok;
    else if (flags & MsgStop)
        layout.Picture = KindPicture::Stop;
    else if (flags & MsgQuestion)
        layout.Picture = KindPicture::Question;
    layout.Kind = {TextLeft + textWidth + 15, TextTop, KindPictureSize, KindPictureSize};

    int shown = 0;
    // Bits 0 to 4 match the indexes of Buttons.
    for (int n = 0; n < 5; ++n)
        shown += (flags >> n) & 1;
    const int top = textBottom + 25 + extra;
    // Centres the row of shown buttons. For a text 200 wide and one button, x is 168 - 32 = 136,
    // and the button starts at 140.
    int x = outerWidthTwips / (TwipsPerPixel * 2) - (shown * ButtonPitch) / 2;
    for (int n = 0; n < 5; ++n) {
        if (!((flags >> n) & 1))
            continue;
        layout.Buttons[n] = PixelRect{x + 4, top, ButtonWidth, ButtonHeight};
        x += ButtonPitch;
    }
    // Bits 12 to 15 hold the default button's index; if that button is not shown, DefaultButton
    // stays -1.
    const int defaultButton = (flags >> 12) & 0xF;
    if (defaultButton < 5 && layout.Buttons[defaultButton])
        layout.DefaultButton = defaultButton;

    layout.InnerWidth = layout.OuterWidth - FrameWidth;
    layout.InnerHeight = layout.OuterHeight - FrameHeight;
    return layout;
}

PixelRect PlaceMessageBox(const MessageBoxLayout& layout, const PixelRect& activeWindow, int screenWidth,
                          int screenHeight) {
    int left = activeWindow.Left + activeWindow.Width / 2 - layout.OuterWidth / 2;
    int top = activeWindow.Top + activeWindow.Height / 2 - layout.InnerHeight / 2;
    // The far edge is corrected before the near one, so a box larger than the screen ends up at 0.
    if (left + layout.OuterWidth > screenWidth)
        left = screenWidth - layout.OuterWidth;
    if (left < 0)
        left = 0;
    if (top + layout.OuterHeight > screenHeight)
        top = screenHeight - layout.OuterHeight;
    if (top < 0)
        top = 0;
    return {left, top, layout.OuterWidth, layout.OuterHeight};
}

}  // namespace rv::installer
