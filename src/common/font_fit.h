#pragma once

#include <functional>
#include <string_view>

namespace rv {

// Measures a text's width in pixels in the bold Arial face at the given point size.
using TextWidthMeasure = std::function<int(std::string_view text, int pointSize)>;

// The font size (6 to 11 points) for a label that must show a file name within a width: the first
// of 12, 11 .. 7 points at which the text fits, less one; 6 when even 7 points is too wide.
int FitFontSize(std::string_view text, int widthPixels, const TextWidthMeasure& measure);

}  // namespace rv
