#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/pixel_rect.h"

namespace rv {

// The message box's design, in pixels (15 twips each).
namespace msgbox {
inline constexpr int TextLeft = 64;
inline constexpr int TextTop = 16;
inline constexpr int TextWrapWidth = 329;  // a wider text wraps at this width
inline constexpr int ButtonWidth = 57;
inline constexpr int ButtonHeight = 25;
inline constexpr int ButtonPitch = 65;
inline constexpr int NumberBoxWidth = 81;
inline constexpr int NumberBoxHeight = 24;
inline constexpr int NumberBoxMaxLength = 19;
inline constexpr int KindPictureSize = 32;
inline constexpr PixelRect FixedPicture{16, 24, 32, 32};
inline constexpr int HideLeft = 16;
inline constexpr int HideHeight = 17;
// The frame and caption around the inner area: the box's outer sizes include them.
inline constexpr int FrameWidth = 6;
inline constexpr int FrameHeight = 25;
// Each side of the button row keeps at least this much of the box (outer pixels).
inline constexpr int MinimumRowMargin = 16;
}  // namespace msgbox

enum class MessageBoxPicture { None, Information, Stop, Question };

struct MessageBoxLayout {
    int OuterWidth = 0;  // pixels, frame and caption included
    int OuterHeight = 0;
    int InnerWidth = 0;
    int InnerHeight = 0;
    PixelRect Text;
    MessageBoxPicture Picture = MessageBoxPicture::None;
    PixelRect KindPicture;
    std::array<std::optional<PixelRect>, 5> Buttons;  // OK, Yes, No, Cancel, Help
    std::array<std::optional<PixelRect>, 2> NumberBoxes;
    std::optional<PixelRect> Hide;
    int DefaultButton = -1;  // index of the button Enter presses; -1 for none
    // The button that has the focus first: the default button, else the first button shown.
    int FirstFocus = -1;
    // The button Esc (or a close from the window manager) presses: Cancel where it is shown, else
    // the OK of a box that asks nothing (OK, perhaps Help); -1 where the box asks Yes or No
    // without Cancel, which waits for its answer.
    int EscapeButton = -1;
};

// Lays the box out for its flags and the size its text takes (pixels, already wrapped at
// TextWrapWidth when wider). The box is never narrower than its button row with margins.
MessageBoxLayout LayOutMessageBox(int32_t flags, int textWidth, int textHeight);

// Centres the box over the active window and keeps it on the screen (pixels).
PixelRect PlaceMessageBox(const MessageBoxLayout& layout, const PixelRect& activeWindow, int screenWidth,
                          int screenHeight);

// Where the pointer snaps to put it on a control's centre (screen pixels): the side frames split
// evenly, the whole caption and frame height counted above the inner area.
struct ScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};
ScreenPoint PointerSnapPosition(const PixelRect& window, int innerWidth, int innerHeight,
                                const PixelRect& control);

}  // namespace rv
