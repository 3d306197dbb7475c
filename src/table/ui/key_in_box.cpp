#include "table/ui/key_in_box.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>

#include "common/amount_box.h"
#include "common/ui/amount_box_paste.h"
#include "kit/ui/fonts.h"
#include "table/ui/table_key_codes.h"
#include "vocab/table_input.h"

namespace rv {

KeyInBox::KeyInBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName("txtEnterBet");
    setFixedSize(50, 22);
    setFrame(true);
    setTextMargins(0, 0, 0, 0);
    setMouseTracking(true);
    connect(this, &QLineEdit::textChanged, this, [this] { FitText(); });
    new AmountPasteGuard(this, [this] { return std::optional(m_rules); });
    FitText();
}

void KeyInBox::SetSpotRules(bool chipStack) {
    m_rules.DecimalsAllowed = chipStack ? 4 : 2;
    m_rules.MinusAllowed = chipStack;
}

void KeyInBox::ShowAmount(const QString& amount) {
    setText(amount);
    if (isVisible())
        selectAll();
}

void KeyInBox::FitText() {
    // The largest of 9 down to 4 points at which the amount fits with room to spare.
    for (m_fontSize = 9; m_fontSize > 4; --m_fontSize) {
        if (QFontMetrics(ArialFont(m_fontSize, m_fontSize > 7)).horizontalAdvance(text()) + 12 < width())
            break;
    }
    setFont(ArialFont(m_fontSize, m_fontSize > 7));
    const Rgb color = ColorBySign(text().toStdString());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, QColor(color.Red, color.Green, color.Blue));
    setPalette(palette);
}

bool KeyInBox::event(QEvent* event) {
    // Del and Shift+Del are the menu's "Remove bet" and "Remove all bets", as the menu shows; a line
    // edit would otherwise keep them for deleting and cutting text.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Delete && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void KeyInBox::keyPressEvent(QKeyEvent* event) {
    const int32_t key = TableKeyCode(*event);
    const int32_t shift = TableShiftCode(event->modifiers() & ~Qt::KeypadModifier);
    const bool arrow = key >= LeftKey && key <= DownKey;
    const bool hotKey = shift == CtrlModifier && key >= '0';
    if (arrow || key == HelpKey) {
        if (OnTableKey)
            OnTableKey(key, shift);
        event->accept();
        return;
    }
    // A Ctrl key is offered to the hot-keys first and then stays the box's own: Ctrl+V still pastes
    // an amount and Ctrl+C copies one.
    if (hotKey && OnTableKey)
        OnTableKey(key, shift);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (OnEnter)
            OnEnter();
        event->accept();
        return;
    }
    if (TakeAmountBoxKey(*this, *event, m_rules)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KeyInBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After the focus has settled, so that a click's caret does not undo the selection.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

void KeyInBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    selectAll();
}

void KeyInBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    if (OnPointerOver)
        OnPointerOver();
}

}  // namespace rv
