#include "common/ui/amount_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "common/amount_box.h"

namespace rv {

AmountKeyFilter::AmountKeyFilter(QLineEdit* box, int decimalsAllowed, bool minusAllowed)
    : QObject(box), m_box(box), m_decimalsAllowed(decimalsAllowed), m_minusAllowed(minusAllowed) {
    box->installEventFilter(this);
}

void AmountKeyFilter::SetRules(int decimalsAllowed, bool minusAllowed) {
    m_decimalsAllowed = decimalsAllowed;
    m_minusAllowed = minusAllowed;
}

bool AmountKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    int code = 0;
    if (key->key() == Qt::Key_Backspace) {
        code = BackspaceKey;
    } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->text().isEmpty() ||
               key->text().at(0).unicode() < 0x20 ||
               key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        // Not a typed character: editing keys, Enter, shortcuts and the control keys pass, so Tab
        // still moves the focus on and Esc still reaches the window.
        return false;
    } else {
        const QChar typed = key->text().at(0);
        code = typed.unicode() < 256 ? typed.unicode() : '?';
    }
    const bool hasSelection = m_box->hasSelectedText();
    const AmountBoxState state{m_box->text().toStdString(),
                               hasSelection ? m_box->selectionStart() : m_box->cursorPosition(),
                               hasSelection ? static_cast<int>(m_box->selectedText().size()) : 0,
                               m_box->maxLength() >= 32767 ? 0 : m_box->maxLength()};
    return FilterNumericKeyPress(state, code, m_decimalsAllowed, m_minusAllowed) == 0;
}

}  // namespace rv
