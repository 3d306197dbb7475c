#include "common/amount_box.h"

#include "common/money_text.h"

namespace rv {

int FilterNumericKeyPress(const AmountBoxState& box, int keyCode, int decimalsAllowed, bool minusAllowed) {
    constexpr int Refused = 0;
    if (keyCode == BackspaceKey)
        return keyCode;

    // R: the text as it will be once the selection is replaced; S: the caret position.
    const int selectionStart = std::min<int>(std::max(box.SelectionStart, 0), box.Text.size());
    const int selectionLength =
        std::min<int>(std::max(box.SelectionLength, 0), box.Text.size() - selectionStart);
    const std::string rest =
        box.Text.substr(0, selectionStart) + box.Text.substr(selectionStart + selectionLength);
    const int caret = selectionStart;
    const int restLength = static_cast<int>(rest.size());
    const bool restHasMinus = rest.find('-') != std::string::npos;
    const size_t restPoint = rest.find('.');

    if (box.MaxLength >= 1 && restLength >= box.MaxLength)
        return Refused;
    if (keyCode == '-' && minusAllowed && caret == 0 && !restHasMinus)
        return keyCode;
    // Nothing may be typed in front of a minus sign.
    if (caret == 0 && restHasMinus)
        return Refused;
    if (keyCode == '.' && decimalsAllowed > 0 && restPoint == std::string::npos &&
        restLength - caret <= decimalsAllowed)
        return keyCode;
    if (restPoint != std::string::npos) {
        const int pointPosition = static_cast<int>(restPoint) + 1;  // 1-based, as the caret counts
        if (pointPosition == restLength - decimalsAllowed && caret >= pointPosition)
            return Refused;
    }
    if (keyCode < '0' || keyCode > '9')
        return Refused;

    std::string integerPart = restHasMinus ? rest.substr(1) : rest;
    if (const size_t point = integerPart.find('.'); point != std::string::npos)
        integerPart.resize(point);
    if (static_cast<int>(integerPart.size()) >= MaxIntegerDigits) {
        // A full integer part still takes digits typed into the decimals.
        const size_t boxPoint = box.Text.find('.');
        if (boxPoint == std::string::npos || caret < static_cast<int>(boxPoint) + 1)
            return Refused;
    }
    return keyCode;
}

Rgb ColorBySign(const std::string& text) {
    const double leading = LeadingNumber(text);
    if (leading < 0)
        return {255, 0, 0};
    if (leading > 0)
        return {0, 0, 255};
    return {0, 0, 0};
}

}  // namespace rv
