/*
 * Shows the scrolling bet list beside the fixed Field table and edits their cells through a single
 * line edit that moves from cell to cell. The model holds the chosen cell, its text and the list's
 * top row; clicks, keys and the scroll bar change the model first, and ShowEditor then brings the
 * scroll bar and the line edit into line with it. All other cells are painted directly from the
 * game state, so a change of rows or amounts also needs update(). Restoring defaults and setting a
 * preset replace the tables past the model, which must then reload its cell.
 */
#include "config/ui/payoffs_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVariant>

#include "common/amount_box.h"
#include "common/color.h"
#include "common/money_text.h"
#include "common/ui/amount_box_keys.h"
#include "common/ui/amount_box_paste.h"
#include "common/ui/window_helpers.h"
#include "game/game.h"
#include "game/message_box.h"
#include "game/settlement_input_setters.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "kit/ui/list_wheel.h"
#include "payoffs/field_presets.h"

namespace rv {
namespace {

constexpr int ScrollBarLeft = 258, ScrollBarWidth = 17;
constexpr int MaxEditorLength = 5;
constexpr int EditorHeight = 16;
// The names under which the editor's place is kept as dynamic properties; saving and reading must
// use the same ones.
constexpr const char* PayoffEditorLeftProperty = "PayoffEditorLeft";
constexpr const char* PayoffEditorTopProperty = "PayoffEditorTop";

QColor Palette(int index) {
    const Rgb c = PaletteColor(index);
    return QColor(c.Red, c.Green, c.Blue);
}

int SignColour(Money amount) {
    return amount < Money() ? 12 : amount > Money() ? 9 : 0;
}

// One row of either table: the label cell, then Win, to/for and Wager, from the label cell's left.
void DrawPayoffRow(QPainter& p, int left, int y, const QString& label, const Payoff& payoff) {
    // The offsets leave one pixel for the column lines paintEvent draws. For the bet list, left is
    // 5 and the cells start at 137, 187 and 209, just right of the lines at 136, 186 and 208; for
    // the Field table, left is 307 and they start at 439, 489 and 511.
    const int winLeft = left + 132, toForLeft = left + 182, wagerLeft = left + 204;
    p.fillRect(QRect(left, y, 131, 13), Palette(11));
    p.setPen(Palette(0));
    p.drawText(QRect(left + 2, y, 129, 15), Qt::AlignLeft | Qt::AlignTop, label);
    p.fillRect(QRect(winLeft, y, 49, 13), Palette(15));
    // The colour comes from the amount shown, not from a stored field, so text and colour agree.
    const Money shown = ShownWin(payoff);
    p.setPen(Palette(SignColour(shown)));
    p.drawText(QRect(winLeft + 5, y, 44, 15), Qt::AlignLeft | Qt::AlignTop,
               QString::fromStdString(FormatNumberWithCommas(shown)));
    p.fillRect(QRect(toForLeft, y, 21, 13), Palette(15));
    p.setPen(Palette(payoff.IsTo ? 0 : 13));
    p.drawText(QRect(toForLeft + 3, y, 18, 15), Qt::AlignLeft | Qt::AlignTop, payoff.IsTo ? "to" : "for");
    p.fillRect(QRect(wagerLeft, y, 49, 13), Palette(15));
    p.setPen(Palette(SignColour(payoff.Wager)));
    p.drawText(QRect(wagerLeft + 5, y, 44, 15), Qt::AlignLeft | Qt::AlignTop,
               QString::fromStdString(FormatNumberWithCommas(payoff.Wager)));
    p.setPen(Palette(0));
}

}  // namespace

// The size is taken from the parent once, so the parent must have its own size before the page is
// made.
PayoffsPage::PayoffsPage(QWidget* page, Game& game) : QWidget(page), Model(game), m_game(game) {
    setObjectName("PayoffsSurface");
    setGeometry(0, 0, page->width(), page->height());
    FillGreyBackground(*this);
    setFont(ArialFont(8.25));
    // The page takes the focus from a click beside the cells and from Tab, which so leaves the editor
    // (committing its cell) as the keys of every other tab leave their boxes; the arrow keys on the page
    // bring the editor back.
    setFocusPolicy(Qt::StrongFocus);

    static constexpr const char* Captions[4] = {"Bet", "Payoff", "Field", "Payoff"};
    static constexpr int From[4] = {5, 142, 307, 444}, To[4] = {142, 257, 444, 559};
    for (int i = 0; i < 4; ++i) {
        Label52[i] = new QLabel(Captions[i], this);
        Label52[i]->setObjectName(QString("Label52_%1").arg(i));
        Label52[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label52[i]->setGeometry(From[i], 8, To[i] - From[i], 17);
    }

    vsbPayoffs = new QScrollBar(Qt::Vertical, this);
    vsbPayoffs->setObjectName("vsbPayoffs");
    vsbPayoffs->setGeometry(ScrollBarLeft, 25, ScrollBarWidth, 314);
    vsbPayoffs->setRange(1, PayoffListMaxTop);
    vsbPayoffs->setPageStep(PayoffListLargeChange);
    // Set before the connection below, so the first value does not run the scroll handler.
    vsbPayoffs->setValue(Model.TopRow());
    // ShowEditor moves the bar too; with m_syncing set, the model already has the new row and
    // there is nothing to do.
    connect(vsbPayoffs, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_syncing)
            return;
        Model.Scroll(value);
        ShowEditor();
        update();
    });
    // The wheel over the bet list, inside its frame, steps it as the bar's arrows do; the Field table
    // beside it never scrolls.
    ListWheel::Attach(*this, *vsbPayoffs, QRect(QPoint(4, 24), vsbPayoffs->geometry().bottomRight()));

    txtPayoffs = new QLineEdit(this);
    txtPayoffs->setObjectName("txtPayoffs");
    txtPayoffs->setFrame(false);
    txtPayoffs->setContextMenuPolicy(Qt::NoContextMenu);
    // Waits hidden above the page's top edge until ShowEditor gives it the place of a cell.
    txtPayoffs->setGeometry(0, -20, 44, EditorHeight);
    QPalette white = txtPayoffs->palette();
    white.setColor(QPalette::Base, Palette(15));
    txtPayoffs->setPalette(white);
    txtPayoffs->hide();
    txtPayoffs->installEventFilter(this);
    // The guard gets a function instead of fixed rules, because what a cell accepts depends on the
    // column the editor is in.
    new AmountPasteGuard(txtPayoffs, [this] { return EditorRules(); });
    // Sent for the user's typing but not for setText, so the refresh in ShowEditor does not come
    // back here.
    connect(txtPayoffs, &QLineEdit::textEdited, this, [this](const QString& text) {
        Model.SetText(text.toStdString());
        ShowEditor();
    });

    // Edits report through this hook; the restore and the presets call TablesChanged themselves.
    Model.Stored = [this] { TablesChanged(); };
}

void PayoffsPage::TablesChanged() {
    update();
    m_game.Ports.Table.TableReloaded();
    m_game.Ports.Table.RedrawTable();
}

// Has to follow each change to the model. Without a chosen cell, when Tag is 0 or less, only the
// scroll bar is brought up to date. It does not repaint the tables.
void PayoffsPage::ShowEditor() {
    // The bar sends valueChanged during setValue, so without the flag the handler would scroll the
    // model and enter this method again.
    m_syncing = true;
    vsbPayoffs->setValue(Model.TopRow());
    m_syncing = false;
    if (Model.Tag() <= 0)
        return;
    const QString text = QString::fromStdString(Model.Text());
    // setText drops the selection and sends the cursor to the end; skipping it for equal text lets
    // the user type in the middle of an amount.
    if (txtPayoffs->text() != text)
        txtPayoffs->setText(text);
    // The same colour as DrawPayoffRow uses for "for", so the cell looks alike with and without
    // the editor over it.
    const Rgb colour = Model.Text() == "for" ? PaletteColor(13) : ColorBySign(Model.Text());
    QPalette p = txtPayoffs->palette();
    p.setColor(QPalette::Text, QColor(colour.Red, colour.Green, colour.Blue));
    txtPayoffs->setPalette(p);
    txtPayoffs->setGeometry(Model.Left(), Model.Top(), Model.Width(), EditorHeight);
    // The focus is taken only when the editor comes back from being hidden. A refresh of a visible
    // editor, such as the one after it loses the focus, leaves the focus where it went.
    const bool wasVisible = txtPayoffs->isVisible();
    txtPayoffs->setVisible(Model.Visible());
    if (Model.Visible() && !wasVisible && isVisible())
        txtPayoffs->setFocus();
}

// Takes a point in page pixels. If the model finds no cell there, the editor, its text and the
// focus stay as they are.
void PayoffsPage::SelectPayoffCell(double x, double y) {
    if (!Model.Select(x, y))
        return;
    ShowEditor();
    if (isVisible())
        txtPayoffs->setFocus();
    // With the whole text selected, the next typed character replaces the old amount.
    txtPayoffs->selectAll();
}

// The place outlives the Configure window but not the run, and no file keeps it: it is held on the
// table window, which lives as long as the run.
void PayoffsPage::PlaceEditorAtStart(QObject* keeper) {
    // A property never set reads as 0, so on the first opening the test below fails and the editor
    // starts at the first row's Win cell.
    const int left = keeper ? keeper->property(PayoffEditorLeftProperty).toInt() : 0;
    const int top = keeper ? keeper->property(PayoffEditorTopProperty).toInt() : 0;
    if (left >= 1 && top >= PayoffFirstRowTop && top <= PayoffLastRowTop)
        SelectPayoffCell(left, top);
    else
        SelectPayoffCell(ListWinX, PayoffFirstRowTop);
}

// Keeps a spot on the page, not a bet: the list's top row is not saved, so after reopening the
// same spot may belong to another row.
void PayoffsPage::RememberEditorPlace(QObject* keeper) {
    if (!keeper)
        return;
    keeper->setProperty(PayoffEditorLeftProperty, Model.Left());
    keeper->setProperty(PayoffEditorTopProperty, Model.Top());
}

// May run from a timer after the tab has changed again, hence the check that page and editor are
// still visible.
void PayoffsPage::FocusEditor() {
    if (isVisible() && txtPayoffs->isVisible())
        txtPayoffs->setFocus();
}

// Ends an edit without moving the editor or the focus, and then shows the text the model holds
// after the commit.
void PayoffsPage::CommitPendingEdit() {
    Model.Commit();
    ShowEditor();
}

void PayoffsPage::ShowProblem(const PayoffProblem& problem) {
    const PayoffProblemPlace place = PlaceOfPayoffProblem(problem);
    // The list scrolls first, because X and Y are places on the page and Y meets the right row
    // only once that row is in view. A TopRow of 0 or less leaves the list where it is.
    if (place.TopRow > 0) {
        Model.Scroll(place.TopRow);
        ShowEditor();
    }
    SelectPayoffCell(place.X, place.Y);
    update();
    // Asked for even if the page is still hidden; Qt then gives the editor the focus when it
    // appears.
    txtPayoffs->setFocus();
}

void PayoffsPage::RestoreDefaultPayoffs() {
    const MessageBoxResult answer = ShowMessageBox(
        m_game, {.Text = "Do you want to restore all payoffs to \rtheir original Rolvenna settings?",
                 .Title = "Confirm?",
                 .HelpId = 0,
                 .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    if (answer.Answer == MessageBoxAnswer::No)
        return;
    // Changes are made to a copy and handed over in one call, so the game never holds
    // half-restored tables.
    PayoffTables tables = m_game.State.Payoffs;
    SetDefaultPayoffs(tables, m_game.State.Roll.Point);
    SetPayoffTables(m_game, tables);
    // Comes after the new tables are in; otherwise the editor would go on showing the old amount
    // over the restored cell.
    Model.Reload();
    ShowEditor();
    TablesChanged();
}

// The same steps as RestoreDefaultPayoffs, but with no question first.
void PayoffsPage::SetFieldPreset(int preset) {
    PayoffTables tables = m_game.State.Payoffs;
    ApplyFieldPreset(tables, preset);
    SetPayoffTables(m_game, tables);
    Model.Reload();
    ShowEditor();
    TablesChanged();
}

void PayoffsPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(Palette(3));
    // Twenty lines part 21 rows. The rows start 15 pixels apart and their cells fill 13: the first
    // covers 25 to 37, its line is at 39, and the second starts at 40.
    for (int i = 1; i <= 20; ++i) {
        const int y = 24 + 15 * i;
        p.drawLine(4, y, ScrollBarLeft, y);
        p.drawLine(307, y, 560, y);
    }
    for (const int x : {136, 186, 208, 438, 488, 510})
        p.drawLine(x, 24, x, 338);

    // The width is 258 - 3 + 17 = 272, so the bevel runs from x 4 to 275 and takes in the scroll
    // bar, with the same corners as the rectangle below.
    DrawBevelBox(p, false, 2, 4, ScrollBarLeft - 3 + ScrollBarWidth, 24, 316);
    p.setPen(Palette(0));
    p.drawRect(QRect(QPoint(4, 24), QPoint(ScrollBarLeft + ScrollBarWidth, 339)));
    const GameState& state = m_game.State;
    const auto& list = PayoffListBets();
    // Draws one row more than the page step, so paging down by a full step keeps the last row in
    // view as the new first one.
    for (int k = 0; k <= PayoffListLargeChange; ++k) {
        const int row = Model.TopRow() + k;
        if (row > PayoffListRows)
            break;
        // A row of the list is not a bet number: the list translates it, and names and payoffs are
        // looked up by bet.
        const int32_t bet = list[static_cast<size_t>(row)];
        DrawPayoffRow(
            p, 5, 25 + 15 * k,
            QString::fromStdString(PayoffListLabel(bet, state.Bets.BetName[static_cast<size_t>(bet)])),
            state.Payoffs.BetPayoff[static_cast<size_t>(bet)]);
    }

    DrawBevelBox(p, false, 2, 306, 255, 24, 316);
    p.setPen(Palette(0));
    p.drawRect(QRect(QPoint(306, 24), QPoint(560, 339)));
    for (int c = 1; c <= FieldCombinations; ++c)
        DrawPayoffRow(p, 307, 25 + 15 * (c - 1), FieldCombinationLabel(c),
                      state.Payoffs.FieldPayoff[static_cast<size_t>(c)]);
}

// A press on the editor itself goes to the line edit and its event filter, so this sees presses on
// the rest of the page.
void PayoffsPage::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    SelectPayoffCell(at.x(), at.y());
}

// Serves both the page and the editor, and returns false for a key it does not use, so the caller
// can pass it on. Left and Right change the cell; they do not move the cursor within the text.
bool PayoffsPage::HandleNavigationKey(int key) {
    using K = PayoffEditorModel::Key;
    K move;
    switch (key) {
        case Qt::Key_Left:
            move = K::Left;
            break;
        case Qt::Key_Right:
            move = K::Right;
            break;
        case Qt::Key_Up:
            move = K::Up;
            break;
        case Qt::Key_Down:
            move = K::Down;
            break;
        case Qt::Key_PageUp:
            move = K::PageUp;
            break;
        case Qt::Key_PageDown:
            move = K::PageDown;
            break;
        default:
            return false;
    }
    Model.Navigate(move);
    ShowEditor();
    // The move may have scrolled the list, so the painted rows are drawn again.
    update();
    if (Model.Visible())
        txtPayoffs->setFocus();
    txtPayoffs->selectAll();
    return true;
}

void PayoffsPage::keyPressEvent(QKeyEvent* event) {
    if (!HandleNavigationKey(event->key()))
        QWidget::keyPressEvent(event);
}

// Returning true keeps the key from the line edit. The order counts: movement and Enter work in
// every column, then a to/for cell takes its keys, and only number cells reach the amount rules.
bool PayoffsPage::HandleEditorKey(QKeyEvent* event) {
    // Shift is left out on purpose of the test: Shift with an arrow still moves the cell, and a
    // capital letter still reaches a to/for cell.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && HandleNavigationKey(event->key()))
        return true;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        CommitPendingEdit();
        txtPayoffs->selectAll();
        return true;
    }
    if (Model.IsToForColumn()) {
        // Tab, Shift+Tab and Esc leave the cell, and the window, as they do from a number cell.
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape)
            return false;
        // Every other key of a to/for cell is taken; only t, f and the blank, typed as such, change it.
        if (plain && !event->text().isEmpty() && event->text().at(0).unicode() < 128)
            Model.TypeToFor(static_cast<char>(event->text().at(0).unicode()));
        ShowEditor();
        return true;
    }
    // EditorRules is empty only for a to/for cell, which has returned above, so there is a value
    // to dereference.
    return TakeAmountBoxKey(*txtPayoffs, *event, *EditorRules());
}

std::optional<AmountBoxRules> PayoffsPage::EditorRules() const {
    // A to/for cell takes only "t", "f" and the blank, as typed keys: nothing is pasted into it.
    if (Model.IsToForColumn())
        return std::nullopt;
    // A Win cell takes two decimals, and a minus only in the Field table; a Wager cell takes whole
    // numbers without a sign.
    const bool win = Model.IsWinColumn();
    return AmountBoxRules{
        .MaxLength = MaxEditorLength, .DecimalsAllowed = win ? 2 : 0, .MinusAllowed = win && !Model.InList()};
}

bool PayoffsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtPayoffs)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            return HandleEditorKey(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
            // A click on a to/for cell swaps "to" and "for", as the blank does.
            if (Model.IsToForColumn()) {
                Model.TypeToFor(' ');
                ShowEditor();
                // The press is used up here, so the line edit does not place its cursor.
                return true;
            }
            return false;
        case QEvent::FocusOut:
            // Leaving the cell by Tab, a click or another window stores the edit; the event still
            // goes on to the line edit, which needs it for its own focus state.
            Model.Commit();
            ShowEditor();
            return false;
        case QEvent::FocusIn:
            // Put off to the event loop because the mouse press that brings the focus would
            // otherwise clear the selection right after it was made.
            QTimer::singleShot(0, txtPayoffs, &QLineEdit::selectAll);
            return false;
        default:
            return false;
    }
}

}  // namespace rv
