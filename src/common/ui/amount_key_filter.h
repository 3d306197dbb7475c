#pragma once

#include <QObject>
#include <optional>

#include "common/ui/amount_box_keys.h"

class QLineEdit;

namespace rv {

// Applies the amount-box key rules (TakeAmountBoxKey) to a line edit: every typed character goes
// through FilterNumericKeyPress before it is inserted, a paste (by key, context menu, middle button
// or drop: AmountPasteGuard) only when typing it would have been let in, and no Ctrl, Alt or Meta
// key types past the filter. Editing keys (arrows, Delete, Home,
// End), Enter and the control keys (Tab, Esc) pass untouched, as they never reach a key-press filter.
class AmountKeyFilter : public QObject {
    Q_OBJECT
public:
    AmountKeyFilter(QLineEdit* box, int decimalsAllowed, bool minusAllowed);

    void SetRules(int decimalsAllowed, bool minusAllowed);
    // Holds typing to maxLength characters instead of the box's own maximum length: for a box that
    // opens with a longer text than may be typed into it.
    void SetMaxLength(int maxLength);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AmountBoxRules Rules() const;

    QLineEdit* m_box;
    int m_decimalsAllowed;
    bool m_minusAllowed;
    std::optional<int> m_maxLength;
};

}  // namespace rv
