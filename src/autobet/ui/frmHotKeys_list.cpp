#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "autobet/ui/frmHotKeys.h"
#include "common/ui/window_helpers.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

// The Hot-Keys window's list editing: presses, keys, drag-move, the Edit menu, Print and Help.
namespace rv {

void frmHotKeys::BuildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    const auto entry = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                              EditCommand command) {
        return AddMenuEntry(*menu, name, caption, key, this, [this, command] { Edit(command); });
    };
    mnuEdit = menuBar->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    mnuCut = entry(mnuEdit, "mnuCut", "C&ut", QKeySequence("Ctrl+X"), EditCommand::Cut);
    mnuCopy = entry(mnuEdit, "mnuCopy", "&Copy", QKeySequence("Ctrl+C"), EditCommand::Copy);
    mnuPaste = entry(mnuEdit, "mnuPaste", "&Paste", QKeySequence("Ctrl+V"), EditCommand::Paste);
    mnuDelete = entry(mnuEdit, "mnuDelete", "&Delete", Qt::Key_Delete, EditCommand::Delete);
    mnuSelectAll = entry(mnuEdit, "mnuSelectAll", "&Select All", {}, EditCommand::SelectAll);
    mnuPrint = menuBar->addAction("&Print");
    mnuPrint->setObjectName("mnuPrint");
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintHotKeys(m_game); });
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    mnuHelp->setObjectName("mnuHelp");
    connect(mnuHelp, &QAction::triggered, this, [this] {
        CancelInsert();
        m_game.Ports.Help.ShowTopic(HotKeysHelpId);
    });
}

void frmHotKeys::PutOnClipboard(const std::string& text) {
    if (!text.empty())
        QApplication::clipboard()->setText(QString::fromStdString(text));
}

// The Edit commands work on the rows while the list has the focus, on the text of the file or the
// description box while one of them has it, and do nothing elsewhere.
void frmHotKeys::Edit(EditCommand command) {
    if (picHotKeys->hasFocus()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        switch (command) {
            case EditCommand::Cut:
                PutOnClipboard(m_list.Cut());
                break;
            case EditCommand::Copy:
                PutOnClipboard(m_list.Copy());
                break;
            case EditCommand::Paste:
                if (!m_list.Paste()) {
                    QApplication::restoreOverrideCursor();
                    TellListFull();
                    return;
                }
                break;
            case EditCommand::Delete:
                m_list.Delete();
                break;
            case EditCommand::SelectAll:
                m_list.SelectAll();
                break;
        }
        QApplication::restoreOverrideCursor();
        AfterRowsChanged();
        return;
    }
    QLineEdit* box = txtAutoBetFile->hasFocus()   ? txtAutoBetFile
                     : txtDescription->hasFocus() ? txtDescription
                                                  : nullptr;
    if (box == nullptr)
        return;
    switch (command) {
        case EditCommand::Cut:
            if (box->hasSelectedText())
                box->cut();
            break;
        case EditCommand::Copy:
            if (box->hasSelectedText())
                box->copy();
            break;
        case EditCommand::Paste:
            box->paste();
            break;
        case EditCommand::Delete:
            box->del();
            break;
        case EditCommand::SelectAll:
            box->selectAll();
            break;
    }
}

void frmHotKeys::InsertFromEditBoxes(int32_t row) {
    // The press that inserts is the list's last press: a move with the button still down may only
    // drag from this row, never the rows selected before it.
    m_list.PressToInsert(row);
    // The file box may have taken a dropped text since Add.
    if (RefuseUnkeptPath()) {
        CancelInsert();
        return;
    }
    const bool inserted = m_list.Insert(
        row, {cmbKey->currentText().right(1).toStdString(), txtAutoBetFile->text().toStdString(),
              txtDescription->text().toStdString(), false});
    CancelInsert();
    AfterRowsChanged();
    if (!inserted)
        TellListFull();
}

// The hot-keys file names at most MaxHotKeyBindings; a longer list could not be read back.
void frmHotKeys::TellListFull() {
    static_assert(MaxHotKeyBindings == 32767, "the message names the limit");
    ShowMessageBox(m_game, {.Text = "The Hot-Keys list is full: it holds at most 32,767 Hot-Keys. "
                                    "Delete some before adding more.",
                            .Title = "Hot-Key",
                            .HelpId = HotKeysHelpId,
                            .Flags = MsgOk});
}

void frmHotKeys::ListPressed(QMouseEvent& event) {
    const int32_t row = RowAt(event.position().y());
    if (m_insertPending) {
        InsertFromEditBoxes(row);
        return;
    }
    const bool right = event.button() == Qt::RightButton;
    const Qt::KeyboardModifiers keys = event.modifiers();
    m_list.Press(row, !right && (keys & Qt::ShiftModifier), right || (keys & Qt::ControlModifier));
    picHotKeys->update();
}

// Leaving the pressed row with a button down starts moving the selected rows, when the pressed row
// is one of them.
void frmHotKeys::ListMoved(QMouseEvent& event) {
    const Qt::MouseButtons buttons = event.buttons();
    if (m_dragging || (buttons != Qt::LeftButton && buttons != Qt::RightButton) || m_list.DragRow() == 0)
        return;
    const QPointF at = event.position();
    const bool overPressedRow = at.x() >= 1 && at.x() <= picHotKeys->width() - vscrHotKeys->width() &&
                                at.y() >= 0 && RowAt(at.y()) == m_list.DragRow();
    if (overPressedRow || !m_list.CanDrag())
        return;
    m_dragging = true;
    picHotKeys->setCursor(Qt::DragMoveCursor);
    m_autoScroll.start();
}

// While rows are dragged above or below the list, it scrolls one row at a time.
void frmHotKeys::AutoScroll() {
    if (!m_dragging) {
        m_autoScroll.stop();
        return;
    }
    const int y = picHotKeys->mapFromGlobal(QCursor::pos()).y();
    if (y < 0 && m_list.TopRow() > 1)
        m_list.SetTopRow(m_list.TopRow() - 1);
    else if (y > picHotKeys->height() && m_list.TopRow() < m_list.Count())
        m_list.SetTopRow(m_list.TopRow() + 1);
    else
        return;
    AfterRowsChanged();
}

// The drop: on the list the rows move to the row under the pointer; on one of the three boxes the
// pressed row is loaded into them; anywhere else nothing happens.
void frmHotKeys::ListReleased(QMouseEvent& event) {
    if (!m_dragging)
        return;
    m_dragging = false;
    m_autoScroll.stop();
    picHotKeys->unsetCursor();
    const QPoint inWindow = picHotKeys->mapTo(this, event.position().toPoint());
    QWidget* target = childAt(inWindow);
    while (target != nullptr && target != picHotKeys && target != cmbKey && target != txtAutoBetFile &&
           target != txtDescription)
        target = target->parentWidget();
    if (target == picHotKeys) {
        PutOnClipboard(m_list.Drop(RowAt(event.position().y())));
        AfterRowsChanged();
    } else if (target != nullptr) {
        LoadHotKeyRowIntoEditBoxes();
    }
}

void frmHotKeys::ListKey(QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const int32_t row = m_list.CursorRow();
            if (m_insertPending) {
                InsertFromEditBoxes(row);
            } else {
                const Qt::KeyboardModifiers keys = event.modifiers();
                m_list.Press(row, keys & Qt::ShiftModifier, keys & Qt::ControlModifier);
            }
            break;
        }
        case Qt::Key_Up:
            m_list.CursorUp();
            break;
        case Qt::Key_Down:
            m_list.CursorDown();
            break;
        case Qt::Key_PageUp:
            m_list.PageUp();
            break;
        case Qt::Key_PageDown:
            m_list.PageDown();
            break;
        default:
            // Other keys go on to the window: Escape closes it.
            event.ignore();
            return;
    }
    AfterRowsChanged();
}

void frmHotKeys::LoadHotKeyRowIntoEditBoxes() {
    const int32_t row = m_list.CursorRow();
    if (row > m_list.Count())
        return;
    const HotKeyBinding& binding = m_list.Row(row);
    for (int i = 0; i < cmbKey->count(); ++i) {
        if (cmbKey->itemText(i).right(1).toStdString() == binding.Key) {
            cmbKey->setCurrentIndex(i);
            break;
        }
    }
    txtAutoBetFile->setText(QString::fromStdString(binding.AutoBetPath));
    txtDescription->setText(QString::fromStdString(binding.Description));
    picHotKeys->setFocus(Qt::OtherFocusReason);
}

}  // namespace rv
