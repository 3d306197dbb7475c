#include "autobet/ui/frmStackValues.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "autobet/chip_stacks.h"
#include "common/amount_box.h"
#include "common/color.h"
#include "common/money_text.h"
#include "common/ui/amount_box_keys.h"
#include "common/ui/amount_box_paste.h"
#include "common/ui/menu_bar_keys.h"
#include "common/ui/window_helpers.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "game/game_modified.h"
#include "kit/ui/bevels.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "kit/ui/list_wheel.h"
#include "kit/ui/normal_window_state.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

constexpr int DesignWidth = 640;
constexpr int DesignHeight = 440;
constexpr int ListLeft = 16;
constexpr int ValueLeft = 29;
constexpr int ValueWidth = 122;
constexpr int NameLeft = 156;
constexpr int NameWidth = 2000;
// The editor is in the name column when its left edge lies here or further right.
constexpr int NameColumnEdge = 152;

QColor Palette(int32_t index) {
    const Rgb rgb = PaletteColor(index);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

QLabel* Heading(QWidget* parent, const char* name, const char* text, int left, int right) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(left, 0, right - left, 18);
    return label;
}

}  // namespace

frmStackValues::frmStackValues(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::ChipStacks, game.State.Windows.ChipStacksWindow,
                       table) {
    SetUpFrame("frmStackValues", "Chip-Stacks", 9);
    FillGreyBackground(*this);
    BuildMenus();
    BuildList();
    BuildSetStacksPanel();
    EnterPressesFocusedButtons(*this);
    resize(DesignWidth, DesignHeight + ListTop() - 24);
    setMinimumSize(120, ListTop() + 40);
    m_placeWhenActivated = game.State.Windows.ChipStacksWindow;
    // No minimise or maximise button: opened from the Steps window it is modal, and must stay in view.
    KeepWindowStateNormal(*this);
    ReapplySettings();
    // The window counts as a change of the game as soon as it opens.
    MarkGameModified(game.State.Roll);
}

int frmStackValues::ListTop() const {
    return menuBar->sizeHint().height() + 24;
}

void frmStackValues::BuildList() {
    const int top = ListTop();
    Label2 = Heading(this, "Label2", "#", 16, 43);
    Label3 = Heading(this, "Label3", "Value", 42, 169);
    Label4 = Heading(this, "Label4", "Name", 168, 625);
    for (QLabel* label : {Label2, Label3, Label4})
        label->move(label->x(), top - 20);

    picChipStacks = new DrawnSurface(this);
    picChipStacks->setObjectName("picChipStacks");
    picChipStacks->setFont(ArialFont(8.25));
    picChipStacks->setGeometry(ListLeft, top, 609, 400);
    picChipStacks->Paint = [this](QPainter& painter) { PaintList(painter); };
    picChipStacks->Pressed = [this](QMouseEvent& event) {
        PlaceEditor(static_cast<int>(event.position().x()), static_cast<int>(event.position().y()));
    };
    picChipStacks->DoubleClicked = [this] { ShowSetStacksPanel(); };

    txtChipStackInput = new QLineEdit(picChipStacks);
    txtChipStackInput->setObjectName("txtChipStackInput");
    txtChipStackInput->setFrame(false);
    txtChipStackInput->setFont(ArialFont(8.25));
    txtChipStackInput->setMaxLength(80);
    txtChipStackInput->setTextMargins(0, 0, 0, 0);
    txtChipStackInput->setGeometry(ValueLeft, 0, ValueWidth, 14);
    txtChipStackInput->installEventFilter(this);
    connect(txtChipStackInput, &QLineEdit::textChanged, this, [this] { EditorChanged(); });
    // The box's context menu, the middle button and a drop put in a value only what typing would.
    auto* guard = new AmountPasteGuard(txtChipStackInput, [this] { return std::optional(ValueRules()); });
    guard->HoldsAmount = [this] { return !EditingName(); };

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setMinimum(0);
    VScroll1->setSingleStep(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        SetStackValuesTopRow(TheGame().State.WindowSettings, value);
        txtChipStackInput->move(txtChipStackInput->x(), (m_stack - value) * RowHeight);
        picChipStacks->update();
    });
    ListWheel::Attach(*picChipStacks, *VScroll1);
}

void frmStackValues::resizeEvent(QResizeEvent* event) {
    StatisticsWindow::resizeEvent(event);
    const int top = ListTop();
    const int h = height() - (top - 24);
    const int w = width();
    const int listHeight = h > 57 ? h - 40 : 16;
    const int listWidth = w > 76 ? w - 30 : picChipStacks->width();
    picChipStacks->resize(listWidth, listHeight);
    const int barWidth = VScroll1->sizeHint().width();
    VScroll1->setGeometry(ListLeft + listWidth - barWidth - 1, top + 1, barWidth, listHeight - 2);
    VScroll1->raise();
    const int page = listHeight / RowHeight;
    VScroll1->setPageStep(page < 2 ? 1 : page - 1);
    VScroll1->setMaximum(std::max(0, 100 - page));
    // The saved scroll position holds once the range allows it.
    const int32_t saved = TheGame().State.WindowSettings.StackValuesTopRow;
    if (saved >= VScroll1->minimum() && saved <= VScroll1->maximum())
        VScroll1->setValue(saved);
    update();
}

void frmStackValues::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawFormBorder3D(painter, *this);
    DrawBevelBox(painter, false, 2, picChipStacks->x(), picChipStacks->width(), picChipStacks->y(),
                 picChipStacks->height());
}

// The grid, the numbers and the cells of the rows in view; the numbers of the stacks the table shows
// stand out in light magenta.
void frmStackValues::PaintList(QPainter& painter) {
    const GameState& state = TheGame().State;
    const int width = picChipStacks->width();
    const int height = picChipStacks->height();
    const int topRow = VScroll1->value();
    painter.fillRect(0, 0, width, height, Qt::white);
    int y = 0;
    for (int32_t stack = topRow; stack <= 99 && y < height; ++stack, y += RowHeight) {
        painter.setPen(Palette(7));
        painter.drawLine(26, y + 14, width, y + 14);
        painter.setPen(Palette(8));
        painter.drawLine(25, y, 25, y + 14);
        painter.setPen(Palette(3));
        painter.drawLine(25, y + 14, -1, y + 14);
        painter.drawLine(24, y + 1, 24, y + 13);
        painter.fillRect(QRect(QPoint(1, y + 1), QPoint(23, y + 13)), Palette(11));
        const auto& visible = state.Table.VisibleChipStack;
        const bool shown =
            std::find(visible.begin() + 1, visible.end(), bet::FirstChipStack + stack) != visible.end();
        painter.setPen(shown ? Palette(13) : Qt::black);
        painter.drawText(QRect(3, y, 22, 14), Qt::AlignLeft | Qt::AlignVCenter,
                         QString(stack < 10 ? "  %1" : " %1").arg(stack));
        const Money value = state.Bets.BetAmount[bet::FirstChipStack + stack];
        const std::string valueText = ChipStackValueText(value, state.WindowSettings.ShowZeroStacksOn);
        painter.setPen(Palette(ChipStackValueColor(value)));
        painter.drawText(QRect(ValueLeft, y, 150 - ValueLeft, 14), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(valueText));
        painter.setPen(Qt::black);
        painter.drawText(QRect(NameLeft, y, width - NameLeft, 14), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(state.Script.ChipStackName[static_cast<size_t>(stack)]));
    }
    painter.setPen(Palette(8));
    painter.drawLine(151, -1, 151, height);
}

frmStackValues::ListFigures frmStackValues::FiguresNow() const {
    const GameState& state = TheGame().State;
    ListFigures figures;
    std::copy_n(state.Bets.BetAmount.begin() + bet::FirstChipStack, ChipStackCount, figures.Values.begin());
    figures.Names = state.Script.ChipStackName;
    figures.Visible = state.Table.VisibleChipStack;
    figures.ShowZero = state.WindowSettings.ShowZeroStacksOn;
    return figures;
}

void frmStackValues::UpdateAfterRolls() {
    ListFigures now = FiguresNow();
    if (now != m_listShown) {
        m_listShown = std::move(now);
        picChipStacks->update();
    }
    ShowEditorText();
}

void frmStackValues::ReapplySettings() {
    const WindowOptions& options = TheGame().State.WindowSettings;
    mnuDisplayZero->setChecked(options.ShowZeroStacksOn);
    if (options.StackValuesTopRow >= VScroll1->minimum() && options.StackValuesTopRow <= VScroll1->maximum())
        VScroll1->setValue(options.StackValuesTopRow);
    picChipStacks->update();
    UpdateAfterRolls();
}

// The editor's text follows its stack, unless it already says the same: a value being typed ("12.")
// keeps its text and caret.
void frmStackValues::ShowEditorText(bool always) {
    Game& game = TheGame();
    const GameState& state = game.State;
    std::string text;
    if (m_nameColumn) {
        text = state.Script.ChipStackName[static_cast<size_t>(m_stack)];
        if (!always && txtChipStackInput->text().toStdString() == text)
            return;
    } else {
        const Money value = state.Bets.BetAmount[bet::FirstChipStack + m_stack];
        if (!always && !txtChipStackInput->text().isEmpty() &&
            CurrencyConversionFunction(game.Session.Errors, txtChipStackInput->text().toStdString()) == value)
            return;
        text = ChipStackValueText(value, state.WindowSettings.ShowZeroStacksOn);
        // A stack shown as an empty box (a zero hidden) stays so without drawing the list again.
        if (!always && txtChipStackInput->text().toStdString() == text)
            return;
    }
    // Showing the stack's own text stores nothing back; it only colours the text.
    m_showingText = true;
    txtChipStackInput->setText(QString::fromStdString(text));
    EditorChanged();
    m_showingText = false;
}

void frmStackValues::PlaceEditor(int x, int y) {
    m_nameColumn = x >= NameColumnEdge;
    const int topRow = VScroll1->value();
    m_stack = std::clamp(topRow + y / RowHeight, 0, 99);
    txtChipStackInput->setGeometry(m_nameColumn ? NameLeft : ValueLeft, (m_stack - topRow) * RowHeight,
                                   m_nameColumn ? NameWidth : ValueWidth, 14);
    ShowEditorText(true);
    txtChipStackInput->setFocus();
    txtChipStackInput->selectAll();
}

// Every change of the box's text is stored at once: the name as typed, or the value the text reads
// as (0 for a text that is no amount). After Cut and Delete too, the stack holds what the box shows.
void frmStackValues::EditorChanged() {
    Game& game = TheGame();
    const std::string text = txtChipStackInput->text().toStdString();
    QPalette palette = txtChipStackInput->palette();
    if (m_nameColumn) {
        palette.setColor(QPalette::Text, Qt::black);
        if (!m_showingText)
            SetChipStackName(game.State.Script, m_stack, text);
    } else {
        const Rgb color = ColorBySign(text);
        palette.setColor(QPalette::Text, QColor(color.Red, color.Green, color.Blue));
        if (!m_showingText) {
            const Money value = CurrencyConversionFunction(game.Session.Errors, text);
            if (value != game.State.Bets.BetAmount[bet::FirstChipStack + m_stack])
                SetChipStackValue(game, m_stack, value);
        }
    }
    txtChipStackInput->setPalette(palette);
    picChipStacks->update();
}

bool frmStackValues::eventFilter(QObject* watched, QEvent* event) {
    // The window's own shortcuts win over the editing keys the box would otherwise claim.
    if (watched == txtChipStackInput && event->type() == QEvent::ShortcutOverride) {
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        for (const QKeySequence& own :
             {mnuDeleteAll->shortcut(), mnuDeleteAllValues->shortcut(), mnuDeleteAllNames->shortcut(),
              mnuDisplayZero->shortcut(), mnuSetStacks->shortcut()}) {
            if (own[0] == key) {
                event->ignore();
                return true;
            }
        }
    }
    if (watched == txtChipStackInput && event->type() == QEvent::KeyPress)
        return EditorKeyPressed(*static_cast<QKeyEvent*>(event));
    if (watched == picSetStacks && event->type() == QEvent::KeyPress)
        return SetStacksPanelKey(*static_cast<QKeyEvent*>(event));
    if (watched == txtChipStackInput && event->type() == QEvent::FocusOut)
        KeepSelectionForMenuBar(*txtChipStackInput, *static_cast<QFocusEvent*>(event));
    // Every box of the window selects its whole text when it takes the focus; coming back from a
    // menu, a message box or another program keeps its selection.
    if (auto* box = qobject_cast<QLineEdit*>(watched);
        box && event->type() == QEvent::FocusIn && FocusMovesWithinWindow(*static_cast<QFocusEvent*>(event)))
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    return StatisticsWindow::eventFilter(watched, event);
}

bool frmStackValues::EditorKeyPressed(const QKeyEvent& key) {
    // The clipboard keys do what the Edit menu's commands do, in both columns.
    if (key.matches(QKeySequence::Paste)) {
        EditorPaste();
        return true;
    }
    if (key.matches(QKeySequence::Cut)) {
        EditorCut();
        return true;
    }
    if (key.matches(QKeySequence::Copy)) {
        EditorCopy();
        return true;
    }
    if (!(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && EditorKey(key.key())) {
        txtChipStackInput->selectAll();
        return true;
    }
    // A name takes every key; a value only what makes an amount.
    if (m_nameColumn)
        return false;
    return TakeAmountBoxKey(*txtChipStackInput, key, ValueRules());
}

AmountBoxRules frmStackValues::ValueRules() const {
    return {.MaxLength = txtChipStackInput->maxLength(), .DecimalsAllowed = 4, .MinusAllowed = true};
}

// The six navigation keys of the editor; true when the key was one of them.
bool frmStackValues::EditorKey(int key) {
    const int boxTop = txtChipStackInput->y();
    const int boxLeft = txtChipStackInput->x();
    const int listHeight = picChipStacks->height();
    switch (key) {
        case Qt::Key_PageUp:
            ScrollTo(std::max(0, VScroll1->value() - VScroll1->pageStep()));
            return true;
        case Qt::Key_PageDown:
            ScrollTo(std::min(VScroll1->maximum(), VScroll1->value() + VScroll1->pageStep()));
            return true;
        case Qt::Key_Left:
            if (m_nameColumn)
                PlaceEditor(boxLeft - 133, boxTop);
            return true;
        case Qt::Key_Right:
            if (!m_nameColumn)
                PlaceEditor(boxLeft + 133, boxTop);
            return true;
        case Qt::Key_Up:
            if (boxTop > 0) {
                PlaceEditor(boxLeft, boxTop - RowHeight);
            } else if (VScroll1->value() > 0) {
                ScrollTo(VScroll1->value() - 1);
                PlaceEditor(boxLeft, txtChipStackInput->y() - RowHeight);
            }
            return true;
        case Qt::Key_Down:
            if (boxTop < listHeight - RowHeight) {
                PlaceEditor(boxLeft, boxTop + RowHeight);
            } else if (VScroll1->value() < VScroll1->maximum()) {
                ScrollTo(VScroll1->value() + 1);
                PlaceEditor(boxLeft, txtChipStackInput->y() + RowHeight);
            }
            return true;
        default:
            return false;
    }
}

void frmStackValues::ScrollTo(int value) {
    VScroll1->setValue(value);
}

void frmStackValues::changeEvent(QEvent* event) {
    StatisticsWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // A window moved or sized since it was activated makes the game changed when it loses the focus.
    const WindowPlace& place = TheGame().State.Windows.ChipStacksWindow;
    if (isActiveWindow()) {
        m_placeWhenActivated = place;
    } else if (place.Left != m_placeWhenActivated.Left || place.Top != m_placeWhenActivated.Top ||
               place.Width != m_placeWhenActivated.Width || place.Height != m_placeWhenActivated.Height) {
        MarkGameModified(TheGame().State.Roll);
        m_placeWhenActivated = place;
    }
}

void frmStackValues::closeEvent(QCloseEvent* event) {
    StatisticsWindow::closeEvent(event);
    MarkGameModified(TheGame().State.Roll);
}

}  // namespace rv
