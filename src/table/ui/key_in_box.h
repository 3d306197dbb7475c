#pragma once

#include <QLineEdit>
#include <functional>

#include "common/ui/amount_box_keys.h"

namespace rv {

// The key-in box `txtEnterBet`: a small amount box lying on one spot of the table picture. Its keys
// go to the table's handlers, Del and Shift+Del to the table's menu, the others through the amount
// box rules (TakeAmountBoxKey), after the table's own hot-keys; the digits it takes follow its
// spot (a chip stack may go below 0 and keep four decimals, a bet two). Its font shrinks to fit a long
// amount and its colour follows the amount's sign.
class KeyInBox : public QLineEdit {
    Q_OBJECT
public:
    explicit KeyInBox(QWidget* parent);

    // An arrow key, or Ctrl with a hot-key, pressed in the box: key and shift codes of the table.
    std::function<void(int32_t keyCode, int32_t shift)> OnTableKey;
    // Enter: commit the typed amount.
    std::function<void()> OnEnter;
    // The pointer moved over the box.
    std::function<void()> OnPointerOver;

    void SetSpotRules(bool chipStack);
    // The program puts an amount in the box: what it held is no longer a typed entry, and the amount
    // is selected for the next one while the box is shown.
    void ShowAmount(const QString& amount);
    // The player has typed into the box since the program last put an amount there.
    bool HasTypedEntry() const { return isModified(); }
    // The font size the box's text now shows in (9 down to 4 points).
    int FittedFontSize() const { return m_fontSize; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FitText();
    AmountBoxRules m_rules{.DecimalsAllowed = 2};
    int m_fontSize = 9;
};

}  // namespace rv
