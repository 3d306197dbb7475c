#pragma once

#include <string>
#include <string_view>

#include "common/money.h"

namespace rv {

// The leading number of a text: leading blanks skipped, an optional sign, digits with at most one
// decimal point; reading stops at the first character that cannot continue the number. A text
// without a number gives 0.
double LeadingNumber(std::string_view text);

// The same leading number as an amount, read exactly (a double holds only about 15 digits, fewer than
// an amount's 19): decimals beyond the fourth are rounded half to even, and a number beyond the range
// of Money throws TrappedError (Overflow).
Money LeadingAmount(std::string_view text);

// Typed text to Money. A text whose leading number is 0 gives 0 at once. Otherwise the whole text
// must be an amount (blanks around it, an optional leading minus, digits with grouping commas and
// one decimal point); it is rounded to four decimals. A text that is not an amount throws
// TrappedError (TypeMismatch), one outside the range of Money TrappedError (Overflow).
Money TypedAmount(std::string_view text);

// Money to text with the picture formats "#,#;-#,#;0" for whole amounts and
// "#,#.00##;-#,#.00##;0.00" for the others: 1,234  -1,234  0  1,234.50  .25  -.50  12.3456.
std::string FormatNumberWithCommas(Money amount);

// A whole number of any size to text with the picture format "#,#;-#,#;0", for counts that are no
// amounts (a roll number read from a file may lie far beyond the range of Money).
std::string FormatCountWithCommas(int64_t count);

}  // namespace rv
