/*
 * Puts a line edit's key presses, and through a paste guard the text that reaches it by other
 * ways, under one set of amount rules, built afresh for each check so that a changed setting holds
 * from the next event.
 */
#include "common/ui/amount_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "common/ui/amount_box_keys.h"
#include "common/ui/amount_box_paste.h"

namespace rv {

AmountKeyFilter::AmountKeyFilter(QLineEdit* box, int decimalsAllowed, bool minusAllowed)
    : QObject(box), m_box(box), m_decimalsAllowed(decimalsAllowed), m_minusAllowed(minusAllowed) {
    box->installEventFilter(this);
    new AmountPasteGuard(
        box, [this] { return std::optional(Rules()); }, this);
}

AmountBoxRules AmountKeyFilter::Rules() const {
    // A maximum set here wins, even 0; otherwise the box's own counts, where 32767, QLineEdit's
    // default, becomes 0 for no maximum and 10 stays 10.
    const int maxLength = m_maxLength.value_or(m_box->maxLength() >= 32767 ? 0 : m_box->maxLength());
    return {maxLength, m_decimalsAllowed, m_minusAllowed};
}

void AmountKeyFilter::SetMaxLength(int maxLength) {
    m_maxLength = maxLength;
}

void AmountKeyFilter::SetRules(int decimalsAllowed, bool minusAllowed) {
    m_decimalsAllowed = decimalsAllowed;
    m_minusAllowed = minusAllowed;
}

bool AmountKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return false;
    // The same rule as every other amount box: no modifier types or pastes what the filter refuses.
    return TakeAmountBoxKey(*m_box, *static_cast<QKeyEvent*>(event), Rules());
}

}  // namespace rv
