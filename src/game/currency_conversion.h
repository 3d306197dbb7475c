#pragma once

#include <string_view>

#include "common/money.h"

namespace rv {

struct LastError;

// Typed text to Money as TypedAmount reads it; a text that is not an amount, or one outside the range
// of Money, gives 0 and records the LastErrorText. No message is shown.
Money CurrencyConversionFunction(LastError& lastError, std::string_view text);

}  // namespace rv
