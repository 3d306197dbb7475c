#include "common/ui/amount_box_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/amount_box.h"
#include "common/ui/amount_box_paste.h"

namespace rv {

bool TakeAmountBoxKey(QLineEdit& box, const QKeyEvent& event, const AmountBoxRules& rules) {
    const AmountBoxState state{
        box.text().toStdString(), box.hasSelectedText() ? box.selectionStart() : box.cursorPosition(),
        box.hasSelectedText() ? static_cast<int>(box.selectedText().size()) : 0, rules.MaxLength};
    if (event.matches(QKeySequence::Paste)) {
        // The line edit's own paste reports the change as the player's edit, as typing does.
        if (AmountPasteAllowed(box, QApplication::clipboard()->text(), rules))
            box.paste();
        return true;
    }
    if (event.matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(box.selectedText());
        return true;
    }
    // Taking the selection out leaves what Backspace would: the box never refuses it.
    if (event.matches(QKeySequence::Cut)) {
        if (box.hasSelectedText() && !box.isReadOnly())
            box.cut();
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return true;
    // Undo and the other shortcuts of the line edit are not the box's to offer.
    if (modifiers & Qt::ControlModifier)
        return !event.matches(QKeySequence::SelectAll);
    if (event.key() == Qt::Key_Backspace)
        return FilterNumericKeyPress(state, BackspaceKey, rules.DecimalsAllowed, rules.MinusAllowed) == 0;
    const QString text = event.text();
    // Keys that type nothing (arrows, Home, End, Delete, Enter, Tab, Esc) never reach the filter.
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f)
        return false;
    const int code = text.at(0).unicode() < 256 ? text.at(0).unicode() : '?';
    return FilterNumericKeyPress(state, code, rules.DecimalsAllowed, rules.MinusAllowed) == 0;
}

}  // namespace rv
