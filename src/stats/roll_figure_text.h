#pragma once

#include <cstdint>
#include <string>

#include "common/money.h"

namespace rv {

// The number texts of the Roll Totals and Roll Frequencies windows and their printouts. Each is
// named for the picture it follows.

// "#,#;-#,#;0": 1,234  -1,234  0.
std::string GroupedWholeText(int64_t value);

// "#,#.00;-#,#;0": two decimals without a digit before the point below 1 (.50, 16.67, 1,234.50),
// a negative value as a grouped whole number, exactly 0 as "0".
std::string PercentFigureText(double value);

// "Standard": grouped, two decimals, a digit before the point (0.50, 1,234.00, -3.25).
std::string StandardText(double value);

// A number without a picture: no grouping, only the decimals needed (5, 2.5, 1.25, 0).
std::string GeneralNumberText(Money value);

// A single-precision number as plain text: at most seven significant digits, no trailing zeros
// (2.78, 16.67, 50, 2.778).
std::string SevenDigitText(float value);

}  // namespace rv
