#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>

namespace rv {

// Qt's modifier keys as the table handlers count them: Shift 1, Ctrl 2, Alt 4, added.
int32_t TableShiftCode(Qt::KeyboardModifiers modifiers);

// Qt's mouse buttons as the table handlers number them: left 1, right 2, middle 4; 0 for others.
int32_t TableButtonCode(Qt::MouseButton button);

// A key as the table handlers know it: the arrows 37..40, Esc 27, letters as capitals, the main
// block's digits as "0".."9" and the keypad's as 96..105; 0 for keys the table has no use for.
int32_t TableKeyCode(const QKeyEvent& event);

}  // namespace rv
