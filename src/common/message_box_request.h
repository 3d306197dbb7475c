#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/message_box_flags.h"
#include "common/money.h"

namespace rv {

enum class MessageBoxAnswer : int32_t { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// What may be typed into the number boxes. A seed prompt takes whole positive numbers of at most
// 6 digits (RNG #3) or 10 digits (the other generators); every other box takes amounts.
enum class NumberBoxRule { Amount, SeedUpTo6Digits, SeedUpTo10Digits };

struct MessageBoxRequest {
    std::string Text;  // a carriage return starts a new line; "&" shows as itself, underlining nothing
    std::string Title;
    // The help topic; without one the box keeps the topic of the previous box.
    std::optional<int32_t> HelpId;
    int32_t Flags = MsgOk;
    NumberBoxRule NumberRule = NumberBoxRule::Amount;
    // The texts the number boxes start with (the seed prompt offers the last seed).
    std::string FirstNumberText;
    std::string SecondNumberText;
    // The answer when nobody can give one (the table window minimised, an ending): the one that keeps
    // what the player has, named by a question whose buttons alone do not tell it. Without one: Cancel
    // where shown, else No, else OK.
    std::optional<MessageBoxAnswer> UnaskedAnswer;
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
