#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/money.h"

namespace rv {

// A number as a picture format of up to three sections, positive;negative;zero, shows it: "#" a
// digit shown only when significant, "0" a digit always shown, "," grouping by thousands in the
// whole part, "." the decimal point, "%" the value times 100; every other character is shown as it
// stands. The negative section shows the size of the value (its own "-" is a literal); without one
// the positive section is used after a minus sign. A value that the picture would show without any
// digit (0.3 under "#,#") is shown by the zero section, so a figure never reads as an empty text.
// Halves are rounded away from zero.
std::string FormatPicture(double value, std::string_view picture);
std::string FormatPicture(Money value, std::string_view picture);

// The pictures the statistics windows show their figures in.
namespace picture {
inline constexpr std::string_view Whole = "#,#;-#,#;0";
inline constexpr std::string_view Rate = "#,#.0###;-#,#;0";
inline constexpr std::string_view Average = "#,#.##;-#,#.##;0";
inline constexpr std::string_view Percent = "#,#.00%;-#,#.00%;0%";
inline constexpr std::string_view NetFraction = "#,#.###;-#,#.###;0";
inline constexpr std::string_view NetPercent = "#,#.00 %;-#,#.00 %;0 %";
inline constexpr std::string_view ValuePercent = "0.0# %;-0.0# %;0 %";
}  // namespace picture

// A rate or a count of hours: whole when it has no fraction, else with up to four decimals.
std::string WholeOrRateText(Money value);

// The palette colours figures take by their sign.
inline constexpr int32_t PaletteBlack = 0;
inline constexpr int32_t PaletteDarkBlue = 1;
inline constexpr int32_t PaletteLightBlue = 9;
inline constexpr int32_t PaletteLightRed = 12;

// Light red below 0, else the given colour.
inline int32_t SignColor(double value, int32_t nonNegative = PaletteLightBlue) {
    return value < 0 ? PaletteLightRed : nonNegative;
}

}  // namespace rv
