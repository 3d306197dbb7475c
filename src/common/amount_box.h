#pragma once

#include <string>

#include "common/color.h"

namespace rv {

// What the key filter needs to know of an amount box when a key is pressed.
struct AmountBoxState {
    std::string Text;
    int SelectionStart = 0;   // characters before the selection or caret
    int SelectionLength = 0;  // characters selected
    int MaxLength = 0;        // 0 = no maximum
};

inline constexpr int BackspaceKey = 8;
// An amount box holds at most this many integer digits.
inline constexpr int MaxIntegerDigits = 14;

// The key filter of every amount box, called before the typed character is inserted. Returns the
// character code when the key may go in, else 0 (refused).
int FilterNumericKeyPress(const AmountBoxState& box, int keyCode, int decimalsAllowed, bool minusAllowed);

// The text colour of an amount box from the sign of its leading number: red below 0, blue above,
// black for 0 (so a lone minus sign is black).
Rgb ColorBySign(const std::string& text);

}  // namespace rv
