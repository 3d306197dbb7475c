#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/money.h"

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

enum class MessageBoxAnswer : int32_t { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// What may be typed into the number boxes. A seed prompt takes whole positive numbers of at most
// 6 digits (RNG #3) or 10 digits (the other generators); every other box takes amounts.
enum class NumberBoxRule { Amount, SeedUpTo6Digits, SeedUpTo10Digits };

struct MessageBoxRequest {
    std::string Text;  // a carriage return starts a new line; a single "&" underlines the next character
    std::string Title;
    // The help topic; without one the box keeps the topic of the previous box.
    std::optional<int32_t> HelpId;
    int32_t Flags = MsgOk;
    NumberBoxRule NumberRule = NumberBoxRule::Amount;
    // The texts the number boxes start with (the seed prompt offers the last seed).
    std::string FirstNumberText;
    std::string SecondNumberText;
};

// What the player did in the box, as the window reports it.
struct MessageBoxReply {
    // Index of the button pressed (0 OK, 1 Yes, 2 No, 3 Cancel, 4 Help); -1 when the box was
    // closed without a button.
    int Button = 0;
    bool HideTicked = false;
    std::string FirstNumberText;
    std::string SecondNumberText;
};

// What the caller reads back.
struct MessageBoxResult {
    MessageBoxAnswer Answer = MessageBoxAnswer::Ok;
    Money InputAmount;
    Money InputAmount2;
};

}  // namespace rv
