#include "common/ui/amount_box_paste.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "common/pasted_amount.h"

namespace rv {

bool AmountPasteAllowed(const QLineEdit& box, const QString& text, const AmountBoxRules& rules,
                        std::optional<int> position) {
    AmountBoxState state{box.text().toStdString(), box.cursorPosition(), 0, rules.MaxLength};
    if (position) {
        state.SelectionStart = *position;
    } else if (box.hasSelectedText()) {
        state.SelectionStart = box.selectionStart();
        state.SelectionLength = static_cast<int>(box.selectedText().size());
    }
    return PasteIntoAmountBox(state, text.toStdString(), rules.DecimalsAllowed, rules.MinusAllowed)
        .has_value();
}

AmountPasteGuard::AmountPasteGuard(QLineEdit* box, RulesNow rules, QObject* owner)
    : QObject(owner ? owner : box), m_box(box), m_rules(std::move(rules)) {
    box->installEventFilter(this);
}

namespace {

// The events that can put text into a box other than through its keys.
bool CanBringText(QEvent::Type type) {
    return type == QEvent::ContextMenu || type == QEvent::MouseButtonRelease || type == QEvent::DragMove ||
           type == QEvent::Drop || type == QEvent::InputMethod;
}

}  // namespace

bool AmountPasteGuard::eventFilter(QObject* watched, QEvent* event) {
    // The owner's answers are asked only for an event that may bring text: the box also hears of its
    // window going away, by when the owner that answers may be gone.
    if (watched != m_box || !CanBringText(event->type()) || (HoldsAmount && !HoldsAmount()))
        return false;
    switch (event->type()) {
        case QEvent::ContextMenu:
            // A box without the line edit's own menu keeps to what it has.
            if (m_box->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            // The line edit pastes the selection at the caret, where the press put it.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QApplication::clipboard()->supportsSelection())
                return false;
            const auto rules = m_rules();
            return !rules ||
                   !AmountPasteAllowed(*m_box, QApplication::clipboard()->text(QClipboard::Selection), *rules,
                                       m_box->cursorPosition());
        }
        case QEvent::DragMove:
        case QEvent::Drop: {
            // A drop goes in where it lands, with nothing replaced.
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasText())
                return false;
            const auto rules = m_rules();
            if (rules && AmountPasteAllowed(*m_box, drop->mimeData()->text(), *rules,
                                            m_box->cursorPositionAt(drop->position().toPoint())))
                return false;
            drop->ignore();
            return true;
        }
        case QEvent::InputMethod: {
            const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
            if (committed.isEmpty())
                return false;
            const auto rules = m_rules();
            return !rules || !AmountPasteAllowed(*m_box, committed, *rules);
        }
        default:
            return false;
    }
}

void AmountPasteGuard::ShowContextMenu(const QPoint& globalPosition) {
    QMenu* menu = m_box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : menu->actions()) {
        // The line edit's own Paste item, known by the caption it gives it.
        if (item->text().section('\t', 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        const auto rules = m_rules();
        item->setEnabled(item->isEnabled() && rules &&
                         AmountPasteAllowed(*m_box, QApplication::clipboard()->text(), *rules));
        QObject::disconnect(item, &QAction::triggered, m_box, nullptr);
        connect(item, &QAction::triggered, this, &AmountPasteGuard::PasteIfAllowed);
    }
    menu->popup(globalPosition);
}

void AmountPasteGuard::PasteIfAllowed() {
    // The clipboard may have changed while the menu was open.
    const auto rules = m_rules();
    if (rules && AmountPasteAllowed(*m_box, QApplication::clipboard()->text(), *rules))
        m_box->paste();
}

}  // namespace rv
