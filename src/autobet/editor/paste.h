#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "autobet/editor/line_clipboard.h"
#include "autobet/editor/selection.h"
#include "vocab/script_store.h"

namespace rv {

// Paste on lines: the line clipboard's lines go in at the insertion mark and become the only
// selected lines; their labels and flags are registered (names already known are not added
// twice). The mark stays before the first pasted line and the view does not scroll, so pasting
// twice puts the second copy above the first. The script is marked changed and unsaved, also when
// the clipboard is empty.
void PasteLines(ScriptStore& store, ScriptViewState& view, const LineClipboard& clipboard);

// The six boxes that take a pasted number rather than pasted text, by control name.
enum class NumericBox {
    ConditionStackNum,  // "txtConditionStackNum"
    CompareStackNum,    // "txtCompareStackNum"
    ActionOfStackNum,   // "txtActionOfStackNum"
    ActionToStackNum,   // "txtActionToStackNum"
    ActionAmount,       // "txtActionAmount"
    ConditionAmount,    // "txtConditionAmount"
};
std::optional<NumericBox> NumericBoxNamed(std::string_view controlName);

// What a numeric box accepts when typed into, which a pasted number must meet as well.
struct NumericBoxRules {
    bool Amount = false;        // an amount box: up to 14 whole digits and 4 decimals
    int MaxDigits = 2;          // a number box: whole numbers of at most this many digits
    bool MinusAllowed = false;  // an amount box that takes a minus sign
};
// A chip-stack or roll-count box holding at most `maxDigits` digits (2, or 3 for a bankroll average).
inline NumericBoxRules StackNumberRules(int maxDigits) {
    return {.Amount = false, .MaxDigits = maxDigits};
}
// An amount box; the action amount of "Round" is a rounding unit and takes no minus sign.
inline NumericBoxRules AmountRules(bool minusAllowed) {
    return {.Amount = true, .MinusAllowed = minusAllowed};
}

// The whole new text of a numeric box when the system clipboard's text is pasted into it: the
// number the text begins with (leading blanks skipped; 0 when it begins with no number) as a plain
// decimal number, without its sign where the box takes none. A number the box could not hold
// (too many digits or decimals, a fraction in a number box) is refused: no value, and the box
// keeps its text. The box's own change handling then runs as for any change of its text.
std::optional<std::string> NumericPasteText(std::string_view clipboardText, const NumericBoxRules& rules);

}  // namespace rv
