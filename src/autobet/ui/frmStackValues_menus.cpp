/*
 * Fills the window's menu bar and runs the small panel that picks which chip-stacks are visible.
 * Menu entries act on the in-place editor, on the stored stacks or on the panel, and bulk changes
 * end in AfterBulkChange so that the editor and list catch up. The panel is built hidden, filled
 * from the game state each time it opens, and hidden again on acceptance or cancel. Its boxes are
 * indexed by slot 1 to 4, with slot 4 at the top, and that numbering is shared by filling, tabbing
 * and accepting.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <array>

#include "autobet/chip_stacks.h"
#include "autobet/ui/frmStackValues.h"
#include "common/amount_box.h"
#include "common/ui/amount_box_paste.h"
#include "common/ui/amount_key_filter.h"
#include "common/ui/menu_bar_keys.h"
#include "common/ui/window_helpers.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "vocab/bet_numbers.h"

// The Chip-Stacks window's menus and its "Set Visible Chip-Stacks" panel.
namespace rv {

// The bar has to exist before MenuBarKeys is made on it, and EditorHasKeys needs that object, so
// no edit entry can work until this has run.
void frmStackValues::BuildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    m_menuBarKeys = new MenuBarKeys(menuBar);
    const auto entry = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                              std::function<void()> run) {
        return AddMenuEntry(*menu, name, caption, key, this, std::move(run));
    };
    // The edit entries act on the in-place editor while it has the focus.
    mnuEdit = menuBar->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    mnuCut = entry(mnuEdit, "mnuCut", "C&ut", QKeySequence("Ctrl+X"), [this] { EditorCut(); });
    mnuCopy = entry(mnuEdit, "mnuCopy", "&Copy", QKeySequence("Ctrl+C"), [this] { EditorCopy(); });
    mnuPaste = entry(mnuEdit, "mnuPaste", "&Paste", QKeySequence("Ctrl+V"), [this] { EditorPaste(); });
    mnuDelete = entry(mnuEdit, "mnuDelete", "&Delete", Qt::Key_Delete, [this] { EditorDelete(); });
    // Makes the action for one kind of clearing. The inner lambda copies what, because the
    // parameter is gone by the time the player picks the entry.
    const auto clearing = [this](ChipStackClearing what) {
        return [this, what] {
            AskToClearChipStacks(TheGame(), what);
            AfterBulkChange();
        };
    };
    mnuDeleteAll = entry(mnuEdit, "mnuDeleteAll", "Delete &All", QKeySequence("Shift+Del"),
                         clearing(ChipStackClearing::All));
    mnuDeleteAllValues = entry(mnuEdit, "mnuDeleteAllValues", "Delete All Val&ues", QKeySequence("Ctrl+U"),
                               clearing(ChipStackClearing::Values));
    mnuDeleteAllNames = entry(mnuEdit, "mnuDeleteAllNames", "Delete All &Names", QKeySequence("Ctrl+N"),
                              clearing(ChipStackClearing::Names));
    // The four editor entries are enabled or greyed each time the menu opens. Their actions test
    // the focus again for themselves, since a shortcut can run them without the menu opening.
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { EnableEditMenu(); });

    mnuOptions = menuBar->addMenu("&Options");
    mnuOptions->setObjectName("mnuOptions");
    mnuDisplayZero =
        entry(mnuOptions, "mnuDisplayZero", "Display &Zero Amounts", QKeySequence("Ctrl+Z"), [this] {
            // A checkable QAction flips its tick before it signals triggered, so isChecked()
            // already gives the player's new choice.
            SetShowZeroStacks(TheGame().State.WindowSettings, mnuDisplayZero->isChecked());
            AfterBulkChange();
            // Selecting the whole value lets the next key typed replace it. A name being edited is
            // not selected.
            if (txtChipStackInput->hasFocus() && !EditingName())
                txtChipStackInput->selectAll();
        });
    mnuDisplayZero->setCheckable(true);
    mnuSetStacks = entry(mnuOptions, "mnuSetStacks", "&Set Visible Chip-Stacks", QKeySequence("Ctrl+S"),
                         [this] { ShowSetStacksPanel(); });

    // Print and Help stand on the bar as plain actions, so a click runs them at once and no menu
    // drops down.
    mnuPrint = menuBar->addAction("&Print");
    mnuPrint->setObjectName("mnuPrint");
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintChipStacks(TheGame()); });
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    mnuHelp->setObjectName("mnuHelp");
    connect(mnuHelp, &QAction::triggered, this, [this] { TheGame().Ports.Help.ShowTopic(ChipStacksHelpId); });
}

// The one test of whether the edit entries apply: it compares the control MenuBarKeys reports with
// the in-place editor.
bool frmStackValues::EditorHasKeys() const {
    return m_menuBarKeys->FocusedControl() == txtChipStackInput;
}

// Only the four entries that work on the editor's text are switched. The Delete All entries act on
// the game's stacks and stay enabled wherever the focus is.
void frmStackValues::EnableEditMenu() {
    const bool editing = EditorHasKeys();
    for (QAction* action : {mnuCut, mnuCopy, mnuPaste, mnuDelete})
        action->setEnabled(editing);
}

void frmStackValues::EditorCut() {
    if (EditorHasKeys())
        txtChipStackInput->cut();
}

// With nothing selected the copy is skipped and the clipboard keeps what it had.
void frmStackValues::EditorCopy() {
    if (EditorHasKeys() && txtChipStackInput->hasSelectedText())
        txtChipStackInput->copy();
}

// A name takes any text; a value cell only what typing there would have let in, as every amount box.
void frmStackValues::EditorPaste() {
    if (!EditorHasKeys())
        return;
    // EditingName() is tested first, so the clipboard is examined only for a value cell. A refused
    // paste leaves the cell as it was.
    if (EditingName() ||
        AmountPasteAllowed(*txtChipStackInput, QApplication::clipboard()->text(), ValueRules()))
        txtChipStackInput->paste();
}

// QLineEdit removes the selection if there is one, otherwise the character to the right of the
// cursor.
void frmStackValues::EditorDelete() {
    if (EditorHasKeys())
        txtChipStackInput->del();
}

// After a bulk change the list and the editor show the stacks again.
void frmStackValues::AfterBulkChange() {
    // The editor's text is renewed directly, while update() only queues a repaint of the list for
    // when control returns to the event loop.
    ShowEditorText(true);
    picChipStacks->update();
}

// Builds the panel and leaves it hidden. Everything in it is a child of picSetStacks, so moving,
// hiding or deleting the frame takes the labels, boxes and buttons along.
void frmStackValues::BuildSetStacksPanel() {
    picSetStacks = new QFrame(this);
    picSetStacks->setObjectName("picSetStacks");
    picSetStacks->setFrameShape(QFrame::Box);
    // Without this a child widget does not paint its own Window colour, and the cyan set below
    // would not appear.
    picSetStacks->setAutoFillBackground(true);
    QPalette cyan = picSetStacks->palette();
    cyan.setColor(QPalette::Window, QColor(0, 255, 255));
    picSetStacks->setPalette(cyan);
    picSetStacks->resize(225, 193);
    // Elements 0 to 3 of Label1 belong to the four rows made in the loop, so the heading takes
    // element 4.
    Label1[4] =
        new QLabel("The Chip-Stack #'s entered here will appear on the main game table.", picSetStacks);
    Label1[4]->setWordWrap(true);
    Label1[4]->setAlignment(Qt::AlignCenter);
    Label1[4]->setGeometry(8, 6, 209, 40);
    const char* const captions[] = {"Set Top Chip-Stack to #", "Set 2nd Chip-Stack to #",
                                    "Set 3rd Chip-Stack to #", "Set Bottom Chip-Stack to #"};
    // Rows stand 28 pixels apart: i = 0 gives slot 4 at y 52, and i = 3 gives slot 1 at y 136. The
    // last row ends at 156, just above the buttons at 160.
    for (int i = 0; i < 4; ++i) {
        Label1[static_cast<size_t>(i)] = new QLabel(captions[i], picSetStacks);
        Label1[static_cast<size_t>(i)]->setGeometry(8, 52 + i * 28, 170, 20);
        // Label i stands beside the box of slot 4 - i.
        auto* box = new QLineEdit(picSetStacks);
        // Slots run from 4 down to 1 and element 0 of txtStackNum is not filled here, so loops
        // over the boxes must start at 1.
        const size_t slot = static_cast<size_t>(4 - i);
        box->setObjectName(QString("txtStackNum%1").arg(slot));
        // The limit holds for typed, pasted and set text alike, so the number read back cannot
        // exceed 99.
        box->setMaxLength(2);
        box->setGeometry(180, 52 + i * 28, 32, 20);
        new AmountKeyFilter(box, 0, false);
        // textChanged is sent for setText() as well as for typing, so a number filled in by
        // ShowSetStacksPanel is coloured too. With the box as context, the connection ends when
        // the box is destroyed.
        connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            const Rgb color = ColorBySign(text.toStdString());
            QPalette palette = box->palette();
            palette.setColor(QPalette::Text, QColor(color.Red, color.Green, color.Blue));
            box->setPalette(palette);
        });
        // The window's event filter sees the box's events before the box itself does.
        box->installEventFilter(this);
        txtStackNum[slot] = box;
    }
    for (size_t i = 0; i < Label1.size(); ++i)
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    cmdOK = new QPushButton("&Accept", picSetStacks);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(20, 160, 85, 24);
    connect(cmdOK, &QPushButton::clicked, this, [this] { AcceptSetStacks(); });
    cmdCancel = new QPushButton("&Cancel", picSetStacks);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(120, 160, 85, 24);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { HideSetStacksPanel(); });
    // Keys a box or button of the panel leaves alone come here: Enter accepts, Escape cancels.
    picSetStacks->installEventFilter(this);
    // Qt shows child widgets together with their window unless they were hidden explicitly, so
    // without this the panel would appear at once.
    picSetStacks->hide();
}

// Returns whether the key was used up. The keypad's Enter carries KeypadModifier, so that flag is
// masked out before the test; Shift+Enter or Ctrl+Escape is left alone.
bool frmStackValues::SetStacksPanelKey(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The key counts as used even when a number is refused and the panel stays open.
            AcceptSetStacks();
            return true;
        case Qt::Key_Escape:
            HideSetStacksPanel();
            return true;
        default:
            return false;
    }
}

// While the panel is open Tab goes round its boxes and buttons, in the order they stand.
bool frmStackValues::focusNextPrevChild(bool next) {
    if (!picSetStacks->isVisible())
        return StatisticsWindow::focusNextPrevChild(next);
    // Slot 4 is the top box, so descending slots follow the panel from top to bottom.
    const std::array<QWidget*, 6> order{txtStackNum[4], txtStackNum[3], txtStackNum[2],
                                        txtStackNum[1], cmdOK,          cmdCancel};
    const auto at = std::find(order.begin(), order.end(), focusWidget());
    const int count = static_cast<int>(order.size());
    // When the focus is outside the six, the start is chosen so that the step lands on an end: Tab
    // goes from 5 to (5 + 1) % 6 = 0, the top box, and Shift+Tab from 0 to (0 + 5) % 6 = 5,
    // Cancel. Adding count - 1 instead of subtracting 1 keeps the remainder from going negative.
    const int from = at == order.end() ? (next ? count - 1 : 0) : static_cast<int>(at - order.begin());
    order[static_cast<size_t>((from + (next ? 1 : count - 1)) % count)]->setFocus(
        next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void frmStackValues::HideSetStacksPanel() {
    // This must be asked before hide(), because Qt moves the focus off a widget that is being
    // hidden.
    const bool hadKeys = picSetStacks->isAncestorOf(focusWidget());
    picSetStacks->hide();
    // The keys go back to the list's editor, not to whichever control follows the panel.
    if (hadKeys)
        txtChipStackInput->setFocus(Qt::OtherFocusReason);
}

// The state holds bet numbers while the boxes show the distance from FirstChipStack, so a slot
// holding FirstChipStack + 3 shows 3.
void frmStackValues::ShowSetStacksPanel() {
    const auto& visible = TheGame().State.Table.VisibleChipStack;
    for (size_t slot = 1; slot <= 4; ++slot)
        txtStackNum[slot]->setText(QString::number(visible[slot] - bet::FirstChipStack));
    // Centres the panel in the window as it is sized now: at a width of 625 the 225-pixel panel
    // gets x = 312 - 112 = 200.
    picSetStacks->move(width() / 2 - picSetStacks->width() / 2, height() / 2 - picSetStacks->height() / 2);
    picSetStacks->show();
    // Siblings overlap in stacking order, so the panel is lifted above the window's other
    // controls.
    picSetStacks->raise();
    txtStackNum[4]->setFocus();
    txtStackNum[4]->selectAll();
}

void frmStackValues::AcceptSetStacks() {
    std::array<int32_t, 5> numbers{};
    // toInt() gives 0 for an empty box, and that 0 is passed on for SetVisibleChipStacks to judge.
    // Element 0 of numbers stays 0, as slots start at 1.
    for (size_t slot = 1; slot <= 4; ++slot)
        numbers[slot] = txtStackNum[slot]->text().toInt();
    // A result of 0 means the numbers were taken. Any other result is used as the slot of the box
    // to correct, and the panel then stays open.
    const int32_t refused = SetVisibleChipStacks(TheGame(), numbers);
    if (refused != 0) {
        // The box to correct takes the focus with its text selected, so that typing replaces it.
        QLineEdit* box = txtStackNum[static_cast<size_t>(refused)];
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }
    HideSetStacksPanel();
    picChipStacks->update();
}

}  // namespace rv
