#pragma once

class QWidget;

namespace rv {

// Return and the keypad's Enter on a focused push button of `window` press it, as Space does. Qt
// gives Enter to a button only as a dialog's default button; this leaves the default-button rules
// alone, so Enter in a text box of the window still presses nothing. Call it once the window's
// buttons exist.
void EnterPressesFocusedButtons(QWidget& window);

}  // namespace rv
