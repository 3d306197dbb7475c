/*
 * Keeps an amount box to its rules and colours its text by sign. A key goes first to the amount
 * filter and reaches QLineEdit only if the filter does not take it. A change by the player arrives
 * through textEdited, which recolours the box and sends Edited.
 */
#include "config/ui/configure_amount_box.h"

#include <QKeyEvent>
#include <QTimer>

#include "common/amount_box.h"
#include "common/ui/amount_box_keys.h"
#include "common/ui/amount_box_paste.h"

namespace rv {

ConfigureAmountBox::ConfigureAmountBox(QWidget* parent, int maxLength, int decimalsAllowed, bool minusAllowed)
    : QLineEdit(parent),
      m_maxLength(maxLength),
      m_decimalsAllowed(decimalsAllowed),
      m_minusAllowed(minusAllowed) {
    setContextMenuPolicy(Qt::NoContextMenu);
    new AmountPasteGuard(this, [this] { return std::optional(Rules()); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        Recolour();
        emit Edited(text);
    });
}

AmountBoxRules ConfigureAmountBox::Rules() const {
    return {m_maxLength, m_decimalsAllowed, m_minusAllowed};
}

void ConfigureAmountBox::Fill(const QString& text) {
    // setText does not send textEdited, so Edited stays silent and the colour must be set here.
    setText(text);
    Recolour();
}

void ConfigureAmountBox::Recolour() {
    const Rgb colour = ColorBySign(text().toStdString());
    QPalette p = palette();
    p.setColor(QPalette::Text, QColor(colour.Red, colour.Green, colour.Blue));
    setPalette(p);
}

void ConfigureAmountBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A mouse press that gives the focus also places the cursor, which would undo a selection made
    // now; the zero timer selects once that press is handled.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void ConfigureAmountBox::keyPressEvent(QKeyEvent* event) {
    // Escape is the window's, which closes on it: the box passes it on instead of filtering it away.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // A rate too small to show reads "<.0001": the first character typed replaces it.
    if (text().startsWith('<') && !event->text().isEmpty() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        clear();
    if (TakeAmountBoxKey(*this, *event, Rules()))
        return;
    QLineEdit::keyPressEvent(event);
}

}  // namespace rv
