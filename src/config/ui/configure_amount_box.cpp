#include "config/ui/configure_amount_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

#include "common/amount_box.h"
#include "config/pasted_amount.h"

namespace rv {

ConfigureAmountBox::ConfigureAmountBox(QWidget* parent, int maxLength, int decimalsAllowed, bool minusAllowed)
    : QLineEdit(parent),
      m_maxLength(maxLength),
      m_decimalsAllowed(decimalsAllowed),
      m_minusAllowed(minusAllowed) {
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        Recolour();
        emit Edited(text);
    });
}

void ConfigureAmountBox::Fill(const QString& text) {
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
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void ConfigureAmountBox::keyPressEvent(QKeyEvent* event) {
    // Escape is the window's, which closes on it: the box passes it on instead of filtering it away.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // A rate too small to show reads "<.0001": the first key typed replaces it.
    if (text().startsWith('<') && !event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier))
        clear();
    const AmountBoxState state{text().toStdString(), hasSelectedText() ? selectionStart() : cursorPosition(),
                               hasSelectedText() ? static_cast<int>(selectedText().size()) : 0, m_maxLength};
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_V) {
        const auto pasted = PasteIntoAmountBox(state, QApplication::clipboard()->text().toStdString(),
                                               m_decimalsAllowed, m_minusAllowed);
        if (pasted) {
            setText(QString::fromStdString(*pasted));
            Recolour();
            emit Edited(text());
        }
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_C) {
        QApplication::clipboard()->setText(selectedText());
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        if (FilterNumericKeyPress(state, BackspaceKey, m_decimalsAllowed, m_minusAllowed) == 0)
            return;
    } else if (!event->text().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
               event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        const QChar typed = event->text().at(0);
        const int code = typed.unicode() < 256 ? typed.unicode() : '?';
        if (FilterNumericKeyPress(state, code, m_decimalsAllowed, m_minusAllowed) == 0)
            return;
    } else if (event->modifiers() & Qt::ControlModifier) {
        // Other shortcuts of the line edit (cut, undo, select all) are not the box's to offer.
        if (event->key() != Qt::Key_A)
            return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace rv
