#pragma once

#include <cstdint>

namespace rv {

// The bits of a message box's flag word. Callers pass whole words such as 9222 (Yes, No, question
// picture, default No); these names spell them out.
enum MessageBoxFlag : int32_t {
    MsgOk = 0x1,
    MsgYes = 0x2,
    MsgNo = 0x4,
    MsgCancel = 0x8,
    MsgHelp = 0x10,
    MsgOneNumberBox = 0x80,
    MsgTwoNumberBoxes = 0xC0,
    MsgInformation = 0x100,
    MsgStop = 0x200,
    MsgQuestion = 0x400,
    MsgDefaultYes = 0x1000,
    MsgDefaultNo = 0x2000,
    MsgDefaultCancel = 0x3000,
    MsgDefaultHelp = 0x4000,
    MsgClassActionsNotAllowed = 0x10000,
    MsgClassBettingLimits = 0x20000,
    MsgClassCharges = 0x40000,
    MsgClassAutoBet = 0x80000,
};

inline constexpr int32_t MsgNumberBoxBits = 0xC0;
inline constexpr int32_t MsgNoticeClassBits = 0xF0000;

}  // namespace rv
