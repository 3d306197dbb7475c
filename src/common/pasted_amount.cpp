/*
 * Replays a paste as single key presses on a copy of the box, so one refused character drops the
 * whole paste and the caller's box stays unchanged.
 */
#include "common/pasted_amount.h"

namespace rv {

std::optional<std::string> PasteIntoAmountBox(const AmountBoxState& box, const std::string& pasted,
                                              int decimalsAllowed, bool minusAllowed) {
    AmountBoxState typing = box;
    for (const char c : pasted) {
        const int code = static_cast<unsigned char>(c);
        if (FilterNumericKeyPress(typing, code, decimalsAllowed, minusAllowed) == 0)
            return std::nullopt;
        typing.Text.replace(static_cast<size_t>(typing.SelectionStart),
                            static_cast<size_t>(typing.SelectionLength), 1, c);
        typing.SelectionStart += 1;
        // Only the first character replaces the selection; the later ones are inserted after it.
        typing.SelectionLength = 0;
    }
    return typing.Text;
}

}  // namespace rv
