#pragma once

#include <QLineEdit>

#include "common/ui/amount_box_keys.h"

namespace rv {

// A Configure amount box: what is typed goes through the amount key filter, at most `maxLength`
// characters, and a pasted or dropped text only when typing it would have been let in. The length limits
// typing only, so a longer amount filled in from the settings shows whole and is not cut.
class ConfigureAmountBox : public QLineEdit {
    Q_OBJECT
public:
    ConfigureAmountBox(QWidget* parent, int maxLength, int decimalsAllowed, bool minusAllowed);
    // Shows text without taking it as the player's edit.
    void Fill(const QString& text);

signals:
    // The player changed the text (typing or a paste that was let in).
    void Edited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    AmountBoxRules Rules() const;
    void Recolour();
    int m_maxLength;
    int m_decimalsAllowed;
    bool m_minusAllowed;
};

}  // namespace rv
