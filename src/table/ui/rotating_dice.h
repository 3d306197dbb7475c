#pragma once

#include <QPixmap>

namespace rv {

inline constexpr int RotatingDiceFrameWidth = 47;
inline constexpr int RotatingDiceFrameHeight = 41;
inline constexpr int RotatingDiceFrameCount = 16;

// The table's hidden strip of a pair of dice turning in 16 steps: frame k at x = 47 × k.
QPixmap DrawRotatingDiceFrames();

}  // namespace rv
