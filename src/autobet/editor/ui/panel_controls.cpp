/*
 * Builds the widgets of a one-line panel in which a phrase is put together from pieces: labels
 * that open drop-down lists, edit boxes, and hidden-looking buttons that hold the keyboard focus
 * for a label. A press or a typed key reaches a `Pressed` handler, a LinePanel method places and
 * shows a list, and the list reports the row through `Picked`. Focus drives the rest: losing it
 * closes a list, and gaining or losing it colours a label. A list's `Opener` must therefore be set
 * before it can lose the focus. BoxEvents filters the keys of an edit box before the box sees
 * them.
 */
#include "autobet/editor/ui/panel_controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include "common/amount_box.h"
#include "common/ui/menu_bar_keys.h"
#include "kit/ui/fonts.h"

namespace rv {

namespace {

// Both role pairs are set because labels paint with Window and WindowText, while edit boxes and
// lists paint with Base and Text.
void SetColors(QWidget& widget, const QColor& background, const QColor& text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    widget.setPalette(palette);
}

// A separator row is a line of hyphens: cut at the list's edge like a rule, never closed with the "…"
// a cut phrase gets, which would make it read as text.
class SeparatorRowsUncut : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills in the view's own elide mode, so the override has to come after it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(PhraseListBox::SeparatorRole).toBool())
            option->textElideMode = Qt::ElideNone;
    }
};

}  // namespace

PhraseListBox::PhraseListBox(const char* name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    setFont(ArialFont(8.25));
    setStyleSheet("QListWidget { background: rgb(255, 255, 0); color: black; }");
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // deleted with the list.
    setItemDelegate(new SeparatorRowsUncut(this));
    hide();
}

// Replaces all rows. A `chosenRow` outside the rows, such as -1, makes no row current here.
void PhraseListBox::Fill(const editor::ListRows& rows, int32_t chosenRow) {
    clear();
    for (const editor::ListRow& row : rows) {
        // Passing the list as parent appends the item and hands its ownership to the list, so
        // `clear` deletes it.
        auto* item = new QListWidgetItem(QString::fromStdString(row.Text), this);
        item->setData(Qt::UserRole, row.Code);
        item->setData(SeparatorRole, row.Separator);
    }
    if (chosenRow >= 0 && chosenRow < count())
        setCurrentRow(chosenRow);
}

// These rows carry neither a code nor a separator mark, so the delegate treats them as ordinary
// text and may shorten them with an ellipsis.
void PhraseListBox::FillNames(const std::vector<std::string>& names, int32_t chosenRow) {
    clear();
    for (const std::string& name : names)
        addItem(QString::fromStdString(name));
    if (chosenRow >= 0 && chosenRow < count())
        setCurrentRow(chosenRow);
}

// Rows are uniform, so the first one stands for the rest. An empty list has no row to measure, and
// the font height keeps the result usable for placing.
int PhraseListBox::RowHeight() const {
    const int row = count() > 0 ? sizeHintForRow(0) : -1;
    return row > 0 ? row : fontMetrics().height();
}

// A row is picked on release, after the base class has dealt with the selection. A release below
// the last row has no valid index and picks nothing.
void PhraseListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && Picked)
        Picked(index.row());
}

void PhraseListBox::keyPressEvent(QKeyEvent* event) {
    // Escape closes the list and picks nothing; it never reaches the window.
    if (event->key() == Qt::Key_Escape) {
        // Moving the focus already runs `focusOutEvent`; the `hide` below still closes the list
        // when there is no visible opener to take the focus.
        if (Opener != nullptr && Opener->isVisible())
            Opener->setFocus(Qt::OtherFocusReason);
        hide();
        return;
    }
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        Picked) {
        // `currentRow` is -1 when no row is current, so a handler can get -1 from the keyboard,
        // though not from the mouse.
        Picked(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void PhraseListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    if (!FocusMovesWithinWindow(*event))
        return;
    // A press on the control that opened the list (its panel, its flag box) takes the focus first;
    // the press itself then closes the list, as a second press does, rather than opening it again.
    if (event->reason() == Qt::MouseFocusReason && Opener != nullptr && QApplication::focusWidget() == Opener)
        return;
    // The list is hidden before `Left` runs, so that handler finds it closed.
    hide();
    if (Left)
        Left();
}

PieceLabel::PieceLabel(const char* name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setFont(ArialFont(8.25));
    setAutoFillBackground(true);
    // Every piece of a panel stands on the same top edge.
    move(0, 2);
    resize(1, 14);
    Highlight(false);
    hide();
}

// The added space leaves a gap before the next piece, unless a fixed width is set. PlacePieces
// adds up these widths, so captions must be set before the pieces are placed.
void PieceLabel::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    const int width = m_fixedWidth > 0 ? m_fixedWidth : fontMetrics().horizontalAdvance(text() + " ");
    resize(width, 14);
}

void PieceLabel::Highlight(bool on) {
    SetColors(*this, on ? QColor(0, 0, 128) : Qt::white, on ? Qt::white : Qt::black);
}

// The label watches the list's Show and Hide events to switch its focus proxy, and drops the proxy
// when the list is destroyed.
void PieceLabel::OpensList(PhraseListBox* list) {
    list->installEventFilter(this);
    connect(list, &QObject::destroyed, this, [this] { setFocusProxy(nullptr); });
}

// The list is the label's focus proxy only while it is open: a closed list behind a proxy would make
// the label a stop of Tab that cannot take the focus, and Tab would go no further.
bool PieceLabel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        setFocusProxy(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::Hide && focusProxy() == watched)
        setFocusProxy(nullptr);
    return QLabel::eventFilter(watched, event);
}

// The base class is not called, so the press stays accepted and does not go on to the parent
// widget, which may have a press handler of its own.
void PieceLabel::mousePressEvent(QMouseEvent*) {
    if (Pressed)
        Pressed();
}

FocusButton::FocusButton(const char* name, PieceLabel* label, QWidget* panel)
    : QPushButton(panel), m_label(label) {
    setObjectName(name);
    // Below the panel's visible height: never seen, but it takes the focus.
    setGeometry(0, 24, 8, 8);
    setAutoDefault(false);
    hide();
}

void FocusButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    m_label->Highlight(true);
}

void FocusButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    m_label->Highlight(false);
}

// Any key that yields text, Space and Enter included, acts as a press on the label. Arrows and
// bare modifiers yield none; Tab does, so it is tested by key to keep focus moving.
void FocusButton::keyPressEvent(QKeyEvent* event) {
    if (event->text().isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (m_label->Pressed)
        m_label->Pressed();
}

LinePanel::LinePanel(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFont(ArialFont(8.25));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void LinePanel::mousePressEvent(QMouseEvent*) {
    if (Pressed)
        Pressed();
}

void LinePanel::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (Lead)
        Lead->Highlight(true);
}

void LinePanel::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (Lead)
        Lead->Highlight(false);
}

// Sets only the top and height, from the current row count, so the list must be filled first. Its
// left edge and width stay as they were.
void LinePanel::PlaceList(PhraseListBox* list) const {
    const editor::DropDownPlace place =
        editor::PlaceAbovePanel(list->count(), list->RowHeight(), y(), list->Border());
    list->setGeometry(list->x(), place.Top, list->width(), place.Height);
}

void LinePanel::OpenLeadList(PhraseListBox* list) {
    if (list->isVisible()) {
        CloseListToFocus(list, this);
        return;
    }
    CloseDropDowns();
    PlaceList(list);
    list->Opener = this;
    list->show();
    list->raise();
    list->setFocus();
    // Giving the list the focus takes it from the panel, whose `focusOutEvent` turns the highlight
    // off; it is turned on again afterwards.
    Lead->Highlight(true);
}

void LinePanel::OpenPieceList(PhraseListBox* list, PieceLabel* label, FocusButton* button) {
    if (list->isVisible()) {
        CloseListToFocus(list, button);
        return;
    }
    CloseDropDowns();
    PlaceList(list);
    // The label's position is relative to the panel, so the panel's is added: a panel at 8 with a
    // label at 40 puts the list at 48.
    list->move(x() + label->x(), list->y());
    list->Opener = button;
    list->show();
    list->raise();
    list->setFocus();
    label->Highlight(true);
}

void LinePanel::CloseListToFocus(PhraseListBox* list, QWidget* focus) {
    // The focus moves first and the list closes on losing it: hiding the focused list first would
    // pass the keys to the next control of the window on the way.
    if (focus->isVisible())
        focus->setFocus();
    list->hide();
}

// Lays the pieces side by side from `x`: from 4, widths 30 and 50 put them at 4 and 34. Tab runs
// from the panel through the pieces that have `Keys`, in the same order.
void LinePanel::PlacePieces(int x, const std::vector<PlacedPiece>& pieces) {
    QWidget* previous = this;
    for (const PlacedPiece& piece : pieces) {
        piece.Widget->move(x, piece.Widget->y());
        // Pieces start at 2 and are 14 high, so row 16 lies directly under them.
        if (piece.Line)
            piece.Line->setGeometry(x, 16, piece.Widget->width(), 1);
        if (piece.Keys) {
            setTabOrder(previous, piece.Keys);
            previous = piece.Keys;
        }
        x += piece.Widget->width();
    }
}

void LinePanel::OpenFlagList(QLineEdit* box) {
    if (FlagList->isVisible()) {
        FlagList->hide();
        return;
    }
    CloseDropDowns();
    if (FlagList->count() == 0)
        return;
    const editor::DropDownPlace place =
        editor::PlaceAbovePanel(FlagList->count(), FlagList->RowHeight(), y(), FlagList->Border());
    FlagList->setGeometry(x() + box->x(), place.Top - 1, FlagList->width(), place.Height);
    // Unlike the other lists, this one opens without taking the focus, so typing goes on in the
    // box and Tab leads from there into the list.
    setTabOrder(box, FlagList);
    FlagList->Opener = box;
    FlagList->show();
    FlagList->raise();
}

// Returns true when the key is used up. Down or Up only moves the focus into the open list; with
// the list closed, every key is left to the box.
bool LinePanel::FlagBoxKeyDown(int key) {
    if (!FlagList->isVisible())
        return false;
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        FlagList->setFocus();
        return true;
    }
    if (key == Qt::Key_Escape) {
        FlagList->hide();
        return true;
    }
    return false;
}

void LinePanel::keyPressEvent(QKeyEvent* event) {
    // Only a key typed in the panel itself opens its list: one that a box of the panel left alone
    // (Escape, Enter) goes on to the window, which does nothing with it.
    if (!hasFocus() || event->text().isEmpty() || event->key() == Qt::Key_Tab ||
        event->key() == Qt::Key_Backtab || !Lead || !Lead->Pressed) {
        QWidget::keyPressEvent(event);
        return;
    }
    Lead->Pressed();
}

// The box is the parent, so this filter lives no longer than the box it points to.
BoxEvents::BoxEvents(QLineEdit* box) : QObject(box), m_box(box) {
    box->installEventFilter(this);
}

bool BoxEvents::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // `KeyDown` goes first and can swallow any key, including arrows, which never reach
            // `Key`.
            if (KeyDown && KeyDown(key->key()))
                return true;
            const bool backspace = key->key() == Qt::Key_Backspace;
            const bool escape = EscapeIsTyped && key->key() == Qt::Key_Escape;
            const QString text = key->text();
            // `Key` gets Backspace, Escape if wanted, and single printable characters. Others,
            // such as arrows or Ctrl+C, go straight to the box.
            if (!Key || (!backspace && !escape && (text.size() != 1 || !text[0].isPrint())))
                return false;
            // With "23" selected in "1234" the start is 1 and the length 2; with no selection the
            // start is the cursor and the length 0.
            editor::BoxKey box{m_box->text().toStdString(),
                               m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition(),
                               static_cast<int>(m_box->selectedText().size()), m_box->maxLength()};
            const std::string before = box.Text;
            const int accepted = Key(box, backspace ? BackspaceKey
                                          : escape  ? editor::EscapeKey
                                                    : text[0].unicode());
            // The handler may rewrite the text itself. `setText` moves the cursor to the end, so
            // it is put back where the handler left it.
            if (box.Text != before) {
                m_box->setText(QString::fromStdString(box.Text));
                m_box->setCursorPosition(box.SelectionStart);
            }
            // A zero answer swallows the key; with any other, the box still handles it.
            return accepted == 0;
        }
        // Only a move of the focus between the window's controls enters or leaves a box: coming
        // back from a menu or a prompt (Find selects its hit there) keeps the box's selection,
        // and going to one leaves the box's text as it is.
        case QEvent::FocusIn: {
            const auto* focus = static_cast<QFocusEvent*>(event);
            if (FocusMovesWithinWindow(*focus)) {
                // Selecting waits for the event loop, because a mouse press that brought the focus
                // would still place the cursor and undo the selection. The box as context cancels
                // the call if it is destroyed first.
                QTimer::singleShot(0, m_box, [box = m_box] {
                    box->setCursorPosition(0);
                    box->selectAll();
                });
            }
            return false;
        }
        case QEvent::FocusOut: {
            const auto* focus = static_cast<QFocusEvent*>(event);
            KeepSelectionForMenuBar(*m_box, *focus);
            if (Left && FocusMovesWithinWindow(*focus))
                Left();
            return false;
        }
        case QEvent::MouseButtonPress:
            if (Pressed)
                Pressed();
            return false;
        case QEvent::MouseButtonDblClick:
            if (DoubleClicked)
                DoubleClicked();
            return false;
        default:
            return false;
    }
}

PanelPiece PieceOf(const QWidget* widget) {
    PanelPiece piece;
    // Asks whether the piece would show if its window did, so a hidden panel counts but an unshown
    // window does not.
    piece.Visible = widget->isVisibleTo(widget->window());
    if (auto* label = qobject_cast<const PieceLabel*>(widget)) {
        piece.Text = label->text().toStdString();
        piece.Tag = label->Tag;
    } else if (auto* box = qobject_cast<const QLineEdit*>(widget)) {
        piece.Text = box->text().toStdString();
    }
    return piece;
}

QLineEdit* InLineBox(const char* name, QWidget* panel, int width, int maxLength) {
    auto* box = new QLineEdit(panel);
    box->setObjectName(name);
    box->setFont(ArialFont(8.25));
    box->setFrame(false);
    box->setMaxLength(maxLength);
    box->setGeometry(0, 2, width, 14);
    box->setTextMargins(0, 0, 0, 0);
    box->setStyleSheet("QLineEdit { background: white; padding: 0px; }");
    box->hide();
    return box;
}

QFrame* Underline(QWidget* panel) {
    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(128, 0, 0));
    line->setPalette(palette);
    line->setGeometry(0, 16, 1, 1);
    line->hide();
    return line;
}

void SetBoxText(QLineEdit* box, const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    // Setting equal text would still move the cursor and drop the selection.
    if (box->text() != wanted)
        box->setText(wanted);
}

// The new style sheet replaces the whole old one, so background and padding are repeated. The
// colour follows the text only at the time of the call.
void SetAmountColor(QLineEdit* box) {
    const Rgb color = ColorBySign(box->text().toStdString());
    box->setStyleSheet(QString("QLineEdit { background: white; padding: 0px; color: rgb(%1, %2, %3); }")
                           .arg(color.Red)
                           .arg(color.Green)
                           .arg(color.Blue));
}

// Five spare pixels are added: three digits of 6 pixels each give 23.
int DigitsWidth(const QWidget& box, int digits) {
    return box.fontMetrics().horizontalAdvance(QString(digits, '0')) + 5;
}

}  // namespace rv
