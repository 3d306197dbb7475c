/*
 * Translates Qt's modifiers, mouse buttons and keys into the numbers the table's handlers work
 * with. The three functions keep no state, and input without a table code comes out as the "none"
 * value.
 */
#include "table/ui/table_key_codes.h"

#include "vocab/table_input.h"

namespace rv {

// The codes add up, so Shift with Ctrl gives 1 + 2 = 3; other modifiers, such as the keypad flag,
// are ignored.
int32_t TableShiftCode(Qt::KeyboardModifiers modifiers) {
    int32_t shift = NoModifier;
    if (modifiers & Qt::ShiftModifier)
        shift += ShiftModifier;
    if (modifiers & Qt::ControlModifier)
        shift += CtrlModifier;
    if (modifiers & Qt::AltModifier)
        shift += AltModifier;
    return shift;
}

int32_t TableButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return LeftButton;
        case Qt::RightButton:
            return RightButton;
        case Qt::MiddleButton:
            return MiddleButton;
        default:
            return NoButton;
    }
}

int32_t TableKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Left:
            return LeftKey;
        case Qt::Key_Up:
            return UpKey;
        case Qt::Key_Right:
            return RightKey;
        case Qt::Key_Down:
            return DownKey;
        case Qt::Key_Escape:
            return EscapeKey;
        case Qt::Key_F1:
            return HelpKey;
        default:
            break;
    }
    // The main block's 7 stays 55, its character code, while the keypad's 7 becomes 96 + 7 = 103.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (event.modifiers() & Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    // Qt's letter keys are the capitals' codes, whatever Shift and Caps Lock do.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    // Qt's codes below 0x100 are Latin-1 characters; its named keys, such as Enter, start far
    // higher and fall through to 0.
    if (key > 0 && key < 0x100)
        return key;
    return 0;
}

}  // namespace rv
