#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace rv::installer {

struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The bits of the installer's message box flag word (the installer itself shows 513 and 257).
enum MessageBoxFlag : int32_t {
    MsgOk = 0x1,
    MsgYes = 0x2,
    MsgNo = 0x4,
    MsgCancel = 0x8,
    MsgHelp = 0x10,
    MsgOneNumberBox = 0x80,
    MsgTwoNumberBoxes = 0xC0,
    MsgOkPicture = 0x100,
    MsgStop = 0x200,
    MsgQuestion = 0x400,
};

// The answers: 1 OK (and Help), 2 Cancel, 6 Yes, 7 No.
int32_t AnswerOfButton(int button);

// The box's design in pixels (15 twips each).
namespace msgbox {
inline constexpr int TextLeft = 64;
inline constexpr int TextTop = 16;
inline constexpr int TextWrapWidth = 329;
inline constexpr int ButtonWidth = 57;
inline constexpr int ButtonHeight = 25;
inline constexpr int ButtonPitch = 65;
inline constexpr int NumberBoxWidth = 81;
inline constexpr int NumberBoxHeight = 24;
inline constexpr int NumberBoxMaxLength = 19;
inline constexpr PixelRect DicePicture{16, 24, 32, 32};
inline constexpr int KindPictureSize = 32;
// The frame and caption that the outer sizes include.
inline constexpr int FrameWidth = 6;
inline constexpr int FrameHeight = 25;
}  // namespace msgbox

enum class KindPicture { None, Ok, Stop, Question };

struct MessageBoxLayout {
    int OuterWidth = 0;
    int OuterHeight = 0;
    int InnerWidth = 0;
    int InnerHeight = 0;
    PixelRect Text;
    KindPicture Picture = KindPicture::None;
    PixelRect Kind;
    std::array<std::optional<PixelRect>, 5> Buttons;  // OK, Yes, No, Cancel, Help
    std::array<std::optional<PixelRect>, 2> NumberBoxes;
    int DefaultButton = -1;
};

// Lays the box out for its flag word and the size its text takes (already wrapped at 329 pixels).
MessageBoxLayout LayOutMessageBox(int32_t flags, int textWidth, int textHeight);

// Centres the box on the active window, then moves it back onto the screen, never to a negative
// left or top (pixels, the screen's origin at 0, 0).
PixelRect PlaceMessageBox(const MessageBoxLayout& layout, const PixelRect& activeWindow, int screenWidth,
                          int screenHeight);

}  // namespace rv::installer
