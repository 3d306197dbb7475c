#pragma once

class QKeyEvent;
class QLineEdit;

namespace rv {

// The typing rules of one amount box or cell editor.
struct AmountBoxRules {
    int MaxLength = 0;  // 0 = no maximum
    int DecimalsAllowed = 0;
    bool MinusAllowed = false;
};

// What a key does in an amount box or cell editor. A typed character goes in only when the
// amount key filter lets it; the copy key puts the selection on the clipboard, the cut key moves it
// there and the paste key puts the clipboard in only when typing it would have been let in; every
// other key held with Ctrl, Alt
// or Meta is used up, so that no modifier gets a character past the filter (the window's Alt keys
// are shortcuts and have run before the box sees the key). Returns true when the key is used up
// here, false when the line edit is to handle it: an accepted character, Backspace, an editing key,
// Enter, Tab, Esc or select-all.
bool TakeAmountBoxKey(QLineEdit& box, const QKeyEvent& event, const AmountBoxRules& rules);

}  // namespace rv
