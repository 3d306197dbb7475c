/*
 * Computes where everything in the message box goes from its flags and the measured text, without
 * touching a window. LayOutMessageBox fixes the width first, since the number boxes and the button
 * row are centred by it, and measures heights from the text's bottom edge. PlaceMessageBox turns
 * the finished layout into a screen rectangle, and PointerSnapPosition combines such a rectangle
 * with a control's place into a pointer position.
 */
#include "kit/message_box_layout.h"

#include <algorithm>

#include "common/message_box_flags.h"

namespace rv {
namespace {
// The design measures the box in twips, 15 to the pixel.
constexpr int TwipsPerPixel = 15;
}  // namespace

MessageBoxLayout LayOutMessageBox(int32_t flags, int textWidth, int textHeight) {
    using namespace msgbox;
    MessageBoxLayout layout;
    layout.Text = {TextLeft, TextTop, textWidth, textHeight};

    int shownButtons = 0;
    for (int i = 0; i < 5; ++i)
        shownButtons += (flags >> i) & 1;
    const int rowWidth = shownButtons * ButtonPitch;

    // The design gives the box the text's width plus 2055 twips; it must also hold its buttons.
    int outerWidthTwips = textWidth * TwipsPerPixel + 2055;
    // With four buttons the row is 260 pixels and the minimum (260 + 32) * 15 = 4380 twips, which
    // beats the 3555 of a text 100 pixels wide; the box becomes 292 pixels wide.
    const int minimumTwips = (rowWidth + 2 * MinimumRowMargin) * TwipsPerPixel;
    if (shownButtons > 0)
        outerWidthTwips = std::max(outerWidthTwips, minimumTwips);
    layout.OuterWidth = outerWidthTwips / TwipsPerPixel;

    const int textBottom = TextTop + textHeight;
    int extra = 0;
    const int numberBits = flags & MsgNumberBoxBits;
    if (numberBits == MsgTwoNumberBoxes) {
        layout.NumberBoxes[0] = {layout.OuterWidth / 3 - NumberBoxWidth / 2, textBottom, NumberBoxWidth,
                                 NumberBoxHeight};
        layout.NumberBoxes[1] = {layout.OuterWidth * 2 / 3 - NumberBoxWidth / 2, textBottom, NumberBoxWidth,
                                 NumberBoxHeight};
    } else if (numberBits == MsgOneNumberBox) {
        layout.NumberBoxes[0] = {layout.OuterWidth / 2 - NumberBoxWidth / 2, textBottom, NumberBoxWidth,
                                 NumberBoxHeight};
    }
    // Number boxes are 24 high and start at the text's bottom; the extra 13 pixels put the buttons
    // 38 below it, clear of them.
    if (layout.NumberBoxes[0])
        extra = 13;
    layout.OuterHeight = textHeight + 108 + extra;

    if (flags & MsgInformation)
        layout.Picture = MessageBoxPicture::Information;
    else if (flags & MsgStop)
        layout.Picture = MessageBoxPicture::Stop;
    else if (flags & MsgQuestion)
        layout.Picture = MessageBoxPicture::Question;
    layout.KindPicture = {TextLeft + textWidth + 15, TextTop, KindPictureSize, KindPictureSize};

    const int buttonTop = textBottom + 25 + extra;
    // In the 292 pixel box this is 146 - 130 = 16, so the first buttons stand at 20 and 85, each
    // in the middle of its 65 pixel slot.
    int start = outerWidthTwips / (2 * TwipsPerPixel) - rowWidth / 2;
    for (int i = 0; i < 5; ++i) {
        if (!((flags >> i) & 1))
            continue;
        layout.Buttons[i] = PixelRect{start + 4, buttonTop, ButtonWidth, ButtonHeight};
        start += ButtonPitch;
    }

    if (flags & MsgNoticeClassBits) {
        // "Hide" sits directly under OK; the box grows by its height (counted in twips, as the
        // design always has) and 315 twips.
        layout.Hide = PixelRect{HideLeft, buttonTop + ButtonHeight, 60, HideHeight};
        layout.OuterHeight += (HideHeight + 315) / TwipsPerPixel;
    }

    // Bits 12 to 14 hold an index, and zero means OK; a Yes and No box with zero there has no
    // default button and starts its focus on Yes.
    const int defaultIndex = (flags >> 12) & 7;
    if (defaultIndex < 5 && layout.Buttons[defaultIndex])
        layout.DefaultButton = defaultIndex;
    layout.FirstFocus = layout.DefaultButton;
    for (int i = 0; i < 5 && layout.FirstFocus < 0; ++i) {
        if (layout.Buttons[i])
            layout.FirstFocus = i;
    }
    if (flags & MsgCancel)
        layout.EscapeButton = 3;
    else if ((flags & MsgOk) && !(flags & (MsgYes | MsgNo)))
        layout.EscapeButton = 0;

    layout.InnerWidth = layout.OuterWidth - FrameWidth;
    layout.InnerHeight = layout.OuterHeight - FrameHeight;
    return layout;
}

PixelRect PlaceMessageBox(const MessageBoxLayout& layout, const PixelRect& activeWindow, int screenWidth,
                          int screenHeight) {
    int left = activeWindow.Left + activeWindow.Width / 2 - layout.OuterWidth / 2;
    int top = activeWindow.Top + activeWindow.Height / 2 - layout.InnerHeight / 2;
    // The right and bottom edges are corrected before the left and top, so a box larger than the
    // screen keeps its top left corner in view.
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

ScreenPoint PointerSnapPosition(const PixelRect& window, int innerWidth, int innerHeight,
                                const PixelRect& control) {
    // A window at 100, 292 wide with 286 inside, and a button at 20, 57 wide, give X = 100 + 20 +
    // 28 + 3 = 151.
    return {window.Left + control.Left + control.Width / 2 + (window.Width - innerWidth) / 2,
            window.Top + control.Top + window.Height - innerHeight + control.Height / 2};
}

}  // namespace rv
