/*
 * Shows the dice probabilities as a painted grid with a single line edit, txtPercent, laid over
 * whichever cell is selected. The selection lives in the probability matrix itself, so the page
 * asks Selected() for it each time. Clicks and arrow keys meet in SelectProbabilityCell, which
 * commits a pending edit, stores the new selection and loads the editor. A commit writes to the
 * dice state and returns through DrawProbabilityGrid, which schedules a repaint and reloads the
 * editor. An edit is pending while the editor's text differs from m_loadedText, so every load must
 * set both together.
 */
#include "config/ui/probability_page.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/amount_box.h"
#include "common/color.h"
#include "common/font_fit.h"
#include "common/money_text.h"
#include "common/ui/amount_box_keys.h"
#include "common/ui/amount_box_paste.h"
#include "common/ui/window_helpers.h"
#include "config/ui/configure_amount_box.h"
#include "dice/probability_file_commands.h"
#include "dice/set_probability_cell.h"
#include "game/game.h"
#include "kit/ui/fonts.h"
#include "printouts/probability_printout.h"
#include "vocab/dice_state.h"

namespace rv {
namespace {

// At 15 twips to the pixel, 8535 / 15 = 569. The label's width and the font fitting in
// ShowFileName both use this figure, so a name measured to fit also fits the label.
constexpr int FileNameWidth = 569;  // 8535 twips

QColor Palette(int index) {
    const Rgb c = PaletteColor(index);
    return QColor(c.Red, c.Green, c.Blue);
}

// Twelve significant digits without trailing zeros: 36 reads "36" and 37.5 reads "37.5".
QString RollsOutOfText(double n) {
    return QString::number(n, 'g', 12);
}

// Draws a filled, outlined box with centred text. The painter's font is put back afterwards
// because drawCell measures and draws with whatever font the painter holds.
void LabelBox(QPainter& p, const QRect& box, const QString& text, int pointSize) {
    p.fillRect(box, Palette(11));
    p.setPen(Palette(0));
    p.drawRect(box);
    QFont font = p.font();
    const QFont kept = font;
    font.setPointSize(pointSize);
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
    p.setFont(kept);
}

}  // namespace

// Builds every control and shows the state's values in them. Stored values are set before the
// matching signal is connected, so filling the page does not write back to the state.
ProbabilityPage::ProbabilityPage(QWidget* page, Game& game) : QWidget(page), m_game(game) {
    setObjectName("ProbabilitySurface");
    // The size is read once, here, so the page passed in must already have its size.
    setGeometry(0, 0, page->width(), page->height());
    FillGreyBackground(*this);
    setFont(ArialFont(8.25));
    const DiceState& dice = game.State.Dice;

    lblPrbFileName = new QLabel("untitled", this);
    lblPrbFileName->setObjectName("lblPrbFileName");
    lblPrbFileName->setGeometry(4, 2, FileNameWidth, 24);
    lblPrbFileName->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblPercentageDice = new QLabel(this);
    lblPercentageDice->setObjectName("lblPercentageDice");
    lblPercentageDice->setGeometry(420, 30, 150, 18);
    lblPercentageDice->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    cmdLock = new QPushButton("Unlock All Cells", this);
    cmdLock->setObjectName("cmdLock");
    cmdLock->setGeometry(430, 60, 130, 26);
    connect(cmdLock, &QPushButton::clicked, this, [this] {
        UnlockAllProbabilityCells(m_game.State.Dice);
        DrawProbabilityGrid();
    });

    chkUseSkewedProbability = new QCheckBox(" Use the probabilities depicted here.", this);
    chkUseSkewedProbability->setObjectName("chkUseSkewedProbability");
    chkUseSkewedProbability->setGeometry(345, 200, 228, 20);
    chkUseSkewedProbability->setChecked(dice.UseProbabilityMatrix);
    connect(chkUseSkewedProbability, &QCheckBox::toggled, this,
            [this](bool on) { SetUseProbabilityMatrix(m_game.State.Dice, on); });
    auto* note1 = new QLabel("Note:  If this box is UNchecked the", this);
    note1->setGeometry(362, 221, 210, 15);
    auto* note2 = new QLabel("true probabilities will be used.", this);
    note2->setGeometry(362, 236, 210, 15);

    static constexpr const char* Modes[4] = {
        " Show as percentage", " Show as +/- from true %",
        " Show as # rolls out of:", " Show as +/- from true rolls out of:"};
    static constexpr int ModeX[4] = {8, 8, 236, 236}, ModeY[4] = {268, 287, 268, 287};
    // The index i is both the button's place in the array and the display mode stored in the
    // state, so the order of Modes must match the mode numbers.
    for (int i = 0; i < 4; ++i) {
        optProbability[i] = new QRadioButton(Modes[i], this);
        optProbability[i]->setObjectName(QString("optProbability_%1").arg(i));
        optProbability[i]->setGeometry(ModeX[i], ModeY[i], i < 2 ? 220 : 236, 18);
        // Set before the connection below: the handler redraws the grid and reloads txtPercent,
        // which has not been created yet at this point.
        optProbability[i]->setChecked(dice.ProbabilityDisplayMode == i);
        connect(optProbability[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of mode signals twice, once from the button going off and once from the one
            // going on. Dropping the first leaves one state change and one redraw.
            if (!on)
                return;
            SetProbabilityDisplayMode(m_game.State.Dice, i);
            DrawProbabilityGrid();
        });
    }
    txtRollsOutOf = new ConfigureAmountBox(this, 7, 4, false);
    txtRollsOutOf->setObjectName("txtRollsOutOf");
    txtRollsOutOf->setGeometry(478, 277, 70, 14);
    txtRollsOutOf->Fill(RollsOutOfText(dice.RollsOutOf));
    txtRollsOutOf->installEventFilter(this);
    // Serves leaving the box. Return and Enter are taken by eventFilter before the box sees them,
    // and it calls ApplyRollsOutOf itself.
    connect(txtRollsOutOf, &QLineEdit::editingFinished, this, [this] { ApplyRollsOutOf(); });

    txtPercent = new QLineEdit(this);
    txtPercent->setObjectName("txtPercent");
    txtPercent->setFrame(false);
    // The right button toggles the cell's lock here, so the editor offers no menu of its own.
    txtPercent->setContextMenuPolicy(Qt::NoContextMenu);
    txtPercent->hide();
    txtPercent->installEventFilter(this);
    // The rules are handed over as a call and not as a value, because they depend on which cell is
    // selected and whether it is locked at the time.
    new AmountPasteGuard(txtPercent, [this] { return EditorRules(); });
    // This signal comes from the user's editing and not from setText, so the colour chosen by
    // LoadProbabilityEditor stands until something is typed.
    connect(txtPercent, &QLineEdit::textEdited, this, [this](const QString& text) {
        const Rgb colour = ColorBySign(text.toStdString());
        QPalette p = txtPercent->palette();
        p.setColor(QPalette::Text, QColor(colour.Red, colour.Green, colour.Blue));
        txtPercent->setPalette(p);
    });

    picAxisDie1 = BuildAxisPanel(1, txtDie1SE, optDie1Axis);
    picAxisDie1->setGeometry(300, 40, 135, 150);
    picAxisDie2 = BuildAxisPanel(2, txtDie2SE, optDie2Axis);
    picAxisDie2->setGeometry(437, 40, 135, 150);
    // Accept and Cancel serve both panels but are children of the first, so they appear and vanish
    // with it.
    cmdAxisOK = new QPushButton("Accept", picAxisDie1);
    cmdAxisOK->setObjectName("cmdAxisOK");
    cmdAxisOK->setGeometry(8, 120, 56, 24);
    cmdAxisCancel = new QPushButton("Cancel", picAxisDie1);
    cmdAxisCancel->setObjectName("cmdAxisCancel");
    cmdAxisCancel->setGeometry(70, 120, 56, 24);
    connect(cmdAxisOK, &QPushButton::clicked, this, [this] { AcceptAxes(); });
    // Cancel hides the panels without resetting them: the figures and axes entered are still there
    // at the next showing.
    connect(cmdAxisCancel, &QPushButton::clicked, this, [this] {
        picAxisDie1->hide();
        picAxisDie2->hide();
    });

    ShowFileName();
    ShowKind();
    // Comes last because it loads txtPercent. While the page is not yet visible, the selection is
    // made without taking the focus.
    SelectStoredCell();
}

// Builds one die's panel, hidden, and hands its amount box and axis buttons back through the
// reference parameters. Radio buttons exclude each other within one parent, so making them
// children of the panel keeps the two dice's choices apart, and apart from the display modes.
QFrame* ProbabilityPage::BuildAxisPanel(int die, ConfigureAmountBox*& box,
                                        std::array<QRadioButton*, 3>& axes) {
    auto* panel = new QFrame(this);
    panel->setObjectName(die == 1 ? "picAxisDie1" : "picAxisDie2");
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    auto* title = new QLabel(die == 1 ? "1st Die" : "2nd Die", panel);
    title->setGeometry(4, 4, 127, 16);
    title->setAlignment(Qt::AlignHCenter);
    auto* caption = new QLabel("Shooter's effectiveness:", panel);
    caption->setGeometry(4, 22, 127, 16);
    box = new ConfigureAmountBox(panel, 6, 2, false);
    box->setObjectName(die == 1 ? "txtDie1SE" : "txtDie2SE");
    box->setGeometry(20, 40, 60, 16);
    box->Fill("0");
    auto* percent = new QLabel("%", panel);
    percent->setGeometry(84, 40, 20, 16);
    static constexpr const char* Axes[3] = {" About the 1-6 axis", " About the 2-5 axis",
                                            " About the 3-4 axis"};
    for (int i = 0; i < 3; ++i) {
        axes[i] = new QRadioButton(Axes[i], panel);
        axes[i]->setObjectName(QString(die == 1 ? "optDie1Axis_%1" : "optDie2Axis_%1").arg(i));
        axes[i]->setGeometry(4, 60 + 18 * i, 127, 18);
    }
    axes[0]->setChecked(true);
    panel->hide();
    return panel;
}

// Being a child of the bar gives the menu an owner but does not insert it there; the returned
// pointer leaves that to the caller. The mnu pointers stay null until this has run.
QMenu* ProbabilityPage::BuildFileMenu(QMenuBar* bar) {
    auto* menu = new QMenu("&File", bar);
    menu->setObjectName("mnuFile");
    mnuNew = menu->addAction("&New");
    mnuNew->setObjectName("mnuNew");
    mnuOpen = menu->addAction("&Open ...");
    mnuOpen->setObjectName("mnuOpen");
    mnuSave = menu->addAction("&Save");
    mnuSave->setObjectName("mnuSave");
    mnuSaveAs = menu->addAction("Save &As ...");
    mnuSaveAs->setObjectName("mnuSaveAs");
    mnuPrint = menu->addAction("&Print");
    mnuPrint->setObjectName("mnuPrint");
    connect(mnuNew, &QAction::triggered, this, [this] { CommandNew(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { CommandOpen(); });
    connect(mnuSave, &QAction::triggered, this, [this] { CommandSave(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { CommandSaveAs(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { CommandPrint(); });
    return menu;
}

QMenu* ProbabilityPage::BuildOptionsMenu(QMenuBar* bar) {
    auto* menu = new QMenu("&Options", bar);
    menu->setObjectName("mnuOptionsProbability");
    mnuAxes = menu->addAction("Compute percentage dice about an a&xis");
    mnuAxes->setObjectName("mnuAxes");
    connect(mnuAxes, &QAction::triggered, this, [this] { ShowAxisPanels(); });
    return menu;
}

// A stored pair that is not a cell of the grid counts as no selection.
bool ProbabilityPage::HasSelection() const {
    const ProbabilityGridCell cell = Selected();
    return IsProbabilityCell(cell.Column, cell.Row);
}

// The matrix keeps the selected column in its entry (0, 0, 1) and the row in (0, 0, 2). A matrix
// that is replaced therefore brings its own selection, which is why CommandOpen selects again.
ProbabilityGridCell ProbabilityPage::Selected() const {
    const ProbabilityMatrix& m = m_game.State.Dice.DiceProbability;
    return {m.Values[ProbabilityMatrix::Index(0, 0, 1)], m.Values[ProbabilityMatrix::Index(0, 0, 2)]};
}

void ProbabilityPage::ShowFileName() {
    const QString name = QString::fromStdString(ProbabilityFileLabel(m_game.State.Dice.ProbabilityFilePath));
    lblPrbFileName->setText(name);
    QFont font("Arial");
    font.setBold(true);
    // Measures in bold, as the label is drawn, since bold text is usually wider than plain.
    const int size = FitFontSize(name.toStdString(), FileNameWidth, [](std::string_view text, int points) {
        QFont measured("Arial", points);
        measured.setBold(true);
        return QFontMetrics(measured).horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    });
    // Twelve points is the ceiling: a fit of 20 becomes 12, while a fit of 9 stays 9.
    font.setPointSize(std::min(size, 12));
    lblPrbFileName->setFont(font);
}

void ProbabilityPage::ShowKind() {
    lblPercentageDice->setText(ProbabilityKindLabel(m_game.State.Dice));
}

// The repaint is scheduled for later but the editor is reloaded at once, replacing its text. An
// edit that is to be kept must be committed before this call.
void ProbabilityPage::DrawProbabilityGrid() {
    ShowKind();
    update();
    LoadProbabilityEditor();
}

void ProbabilityPage::LoadProbabilityEditor() {
    if (!HasSelection()) {
        txtPercent->hide();
        return;
    }
    const ProbabilityGridCell cell = Selected();
    const ProbabilityCellText shown = FormatProbabilityCell(m_game.State.Dice, cell.Column, cell.Row);
    // Remembered so that a later difference means an edit. Without it, leaving an untouched cell
    // would write its rounded figure back over the exact value.
    m_loadedText = QString::fromStdString(shown.Text);
    txtPercent->setText(m_loadedText);
    QPalette p = txtPercent->palette();
    p.setColor(QPalette::Text, Palette(shown.ForeColor));
    p.setColor(QPalette::Base, Palette(shown.BackColor));
    txtPercent->setPalette(p);
    txtPercent->setGeometry(ProbabilityEditorLeft(cell.Column), ProbabilityEditorTop(cell.Row), 42, 14);
    txtPercent->show();
}

void ProbabilityPage::SelectProbabilityCell(bool rightButton, double x, double y) {
    const std::optional<ProbabilityGridCell> cell = ProbabilityCellAt(x, y);
    // A press between cells changes nothing: the selection and any pending edit stay as they are.
    if (!cell)
        return;
    // Must come before the selection moves, because CommitCellEditor writes to the cell that
    // Selected() names. Done later, it would put the old cell's text into the new one.
    if (HasSelection() && txtPercent->text() != m_loadedText)
        CommitCellEditor();
    // The rv:: is needed: the member of the same name would otherwise hide the free function that
    // stores the selection.
    rv::SelectProbabilityCell(m_game.State.Dice, cell->Column, cell->Row);
    LoadProbabilityEditor();
    // Comes after the load, since the toggle acts on the stored selection and recolours the
    // editor, and a later load would set the colours again.
    if (rightButton)
        ToggleSelectedLock();
    if (isVisible())
        txtPercent->setFocus();
    txtPercent->selectAll();
}

void ProbabilityPage::SelectStoredCell() {
    const ProbabilityGridCell cell = Selected();
    // The stored cell is turned into a point and sent down the path of a click, so
    // ProbabilityCellAt must map that point back to the same cell.
    if (IsProbabilityCell(cell.Column, cell.Row))
        SelectProbabilityCell(false, ProbabilityCellX(cell.Column), ProbabilityCellY(cell.Row));
    else
        txtPercent->hide();
}

void ProbabilityPage::FocusEditor() {
    if (isVisible() && txtPercent->isVisible())
        txtPercent->setFocus();
}

void ProbabilityPage::CommitCellEditor() {
    if (!HasSelection())
        return;
    const ProbabilityGridCell cell = Selected();
    // The typed figure is clamped before it is turned into thousandths, so a long row of digits
    // cannot overflow the cell. A figure left as shown keeps its thousands: "1,666.700" is not 1.
    const int32_t value = TypedProbabilityValue(ProbabilityCellFigure(txtPercent->text().toStdString()));
    SetProbabilityCell(m_game.State.Dice, cell.Column, cell.Row, value, ProbabilityValueSource::Typed);
    // Setting one cell can move others, so the whole grid is drawn again. The reload also renews
    // m_loadedText, so the focus leaving afterwards does not commit the same edit twice.
    DrawProbabilityGrid();
}

void ProbabilityPage::ToggleSelectedLock() {
    if (!HasSelection())
        return;
    const ProbabilityGridCell cell = Selected();
    const int32_t flag = ToggleProbabilityCellLock(m_game.State.Dice, cell.Column, cell.Row);
    // Repaints without DrawProbabilityGrid, so the editor keeps its text and takes just a new
    // background. A flag above 0 means locked, the same test as in EditorRules.
    update();
    QPalette p = txtPercent->palette();
    p.setColor(QPalette::Base, Palette(flag > 0 ? 14 : 15));
    txtPercent->setPalette(p);
}

void ProbabilityPage::ApplyRollsOutOf() {
    // N divides every figure of the rolls-out-of modes: a figure of 0 or less is refused and the box
    // shows the N in force again.
    if (!SetRollsOutOf(m_game.State.Dice, LeadingNumber(txtRollsOutOf->text().toStdString())))
        txtRollsOutOf->Fill(RollsOutOfText(m_game.State.Dice.RollsOutOf));
    // Runs for a refused figure too; the grid then comes out with the N still in force.
    DrawProbabilityGrid();
}

void ProbabilityPage::ShowAxisPanels() {
    picAxisDie1->show();
    picAxisDie2->show();
    // The panels lie over part of the grid and over cmdLock, so they are brought to the front.
    picAxisDie1->raise();
    picAxisDie2->raise();
    // Taking the focus from the cell editor also commits an edit pending there, through its
    // FocusOut.
    txtDie1SE->setFocus();
}

void ProbabilityPage::AcceptAxes() {
    // The cap is written into the box itself, so 250 turns into "100" and the player sees the
    // figure that is used.
    for (ConfigureAmountBox* box : {txtDie1SE, txtDie2SE})
        if (LeadingNumber(box->text().toStdString()) > 100)
            box->Fill("100");
    // Gives the index of the checked button: 0 for the 1-6 axis, 1 for 2-5, 2 for 3-4. With none
    // checked it falls back to 0.
    auto axisOf = [](const std::array<QRadioButton*, 3>& axes) {
        for (int i = 0; i < 3; ++i)
            if (axes[i]->isChecked())
                return i;
        return 0;
    };
    ComputeProbabilityAxis(m_game.State.Dice, LeadingNumber(txtDie1SE->text().toStdString()),
                           axisOf(optDie1Axis), LeadingNumber(txtDie2SE->text().toStdString()),
                           axisOf(optDie2Axis));
    picAxisDie1->hide();
    picAxisDie2->hide();
    DrawProbabilityGrid();
}

void ProbabilityPage::CommandNew() {
    if (!NewProbabilities(m_game))
        return;
    ShowFileName();
    DrawProbabilityGrid();
}

void ProbabilityPage::CommandOpen() {
    if (!OpenProbabilities(m_game))
        return;
    ShowFileName();
    // Must run before SelectStoredCell. It loads the opened matrix's figure into the editor, so no
    // edit looks pending; otherwise old text could be committed into the new matrix.
    DrawProbabilityGrid();
    SelectStoredCell();
}

void ProbabilityPage::CommandSave() {
    if (SaveProbabilities(m_game))
        ShowFileName();
}

void ProbabilityPage::CommandSaveAs() {
    if (SaveProbabilitiesAs(m_game.Ports.Dialogs))
        ShowFileName();
}

void ProbabilityPage::CommandPrint() {
    // N is passed as the text standing in the box, not as the value in the state.
    PrintProbabilities(m_game, txtRollsOutOf->text().toStdString());
}

// Paints the whole grid from the dice state on each call and keeps no copy, so a change of state
// needs just an update() to show. The cell positions must agree with those ProbabilityCellAt uses
// for clicks.
void ProbabilityPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const DiceState& dice = m_game.State.Dice;
    // Both corners belong to the box, so it is 47 pixels wide and 18 high. Column 1 spans x 40 to
    // 86 and column 2 spans 120 to 166, which leaves room between them for the next label.
    auto valueBox = [](int c, int r) {
        const int y = ProbabilityRowTop(r);
        return QRect(QPoint(80 * c - 40, y + 16), QPoint(80 * c + 6, y + 33));
    };
    auto drawCell = [&](int c, int r) {
        const ProbabilityCellText cell = FormatProbabilityCell(dice, c, r);
        const QRect box = valueBox(c, r);
        p.setPen(Palette(0));
        p.drawRect(box.adjusted(-1, -1, 1, 1));
        p.fillRect(box, Palette(cell.BackColor));
        p.setPen(Palette(cell.ForeColor));
        const QFontMetrics metrics(p.font());
        QString text = QString::fromStdString(cell.Text);
        // Characters are dropped from the right until the text is narrower than its 44 pixels, so
        // a long figure is cut short, not rounded.
        while (!text.isEmpty() && metrics.horizontalAdvance(text) >= 44)
            text.chop(1);
        p.drawText(QRect(80 * c - 37, ProbabilityRowTop(r) + 18, 44, 15), Qt::AlignLeft | Qt::AlignTop, text);
    };
    // Row r holds the total r + 1, so rows 1 to 11 show totals 2 to 12. Column 1 is the total's
    // own cell and the columns after it are its combinations.
    for (int r = 1; r <= 11; ++r) {
        const int total = r + 1;
        LabelBox(p, QRect(QPoint(9, 21 * total - 6), QPoint(39, 21 * total + 13)), QString::number(total),
                 12);
        drawCell(1, r);
        // The grid model decides how long each row is: the loop ends at the first column it does
        // not accept.
        for (int c = 2; IsProbabilityCell(c, r); ++c) {
            const CombinationCell combination = CombinationCellAt(c, r);
            // The label ends one pixel before its value box. For column 3 it runs from 169 to 199
            // and the value box starts at 200.
            const int right = 119 + 80 * (c - 2);
            const int y = ProbabilityRowTop(r);
            LabelBox(p, QRect(QPoint(right - 30, y + 15), QPoint(right, y + 34)),
                     QString("%1-%2").arg(combination.Dice.Die1).arg(combination.Dice.Die2), 8);
            drawCell(c, r);
        }
    }
    // Rows 12 and 13 hold the single faces of each die. Face f sits in column f + 1, because the
    // wide die label covers the place of column 1: face 6 is in column 7, with its label ending at
    // x 519 and its value starting at 520.
    for (int r = 12; r <= 13; ++r) {
        const int y = r == 12 ? 310 : 331;
        LabelBox(p, QRect(QPoint(9, y), QPoint(87, y + 19)), r == 12 ? "1st Die" : "2nd Die", 12);
        for (int face = 1; face <= 6; ++face) {
            const int right = 119 + 80 * (face - 1);
            LabelBox(p, QRect(QPoint(right - 30, y), QPoint(right, y + 19)), QString::number(face), 8);
            drawCell(face + 1, r);
        }
    }
}

void ProbabilityPage::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Any button but the right one acts as the left. Presses on the editor itself go to
    // eventFilter instead.
    SelectProbabilityCell(event->button() == Qt::RightButton, at.x(), at.y());
}

// Returns true when the key is used up and false when the editor or the window should still have
// it. Arrows move between cells and not within the text, and L toggles the lock, so neither
// reaches the line edit.
bool ProbabilityPage::EditorKey(QKeyEvent* event) {
    // Shift is left out on purpose of the test: Shift+L still toggles the lock and Shift with an
    // arrow still moves.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    std::optional<GridKey> move;
    if (plain) {
        switch (event->key()) {
            case Qt::Key_Left:
                move = GridKey::Left;
                break;
            case Qt::Key_Right:
                move = GridKey::Right;
                break;
            case Qt::Key_Up:
                move = GridKey::Up;
                break;
            case Qt::Key_Down:
                move = GridKey::Down;
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // A locked cell takes no key, Enter included: its text is its value rounded to the
                // figure shown, which committed would move the locked value and every other cell.
                if (EditorRules())
                    CommitCellEditor();
                // With the whole figure selected, the next digit typed replaces it.
                txtPercent->selectAll();
                return true;
            case Qt::Key_L:
                ToggleSelectedLock();
                return true;
            default:
                break;
        }
    }
    if (move) {
        // Goes by way of the cell's point, like a click, so the move commits a pending edit first.
        const ProbabilityGridCell next = ProbabilityCellAfterKey(Selected(), *move);
        SelectProbabilityCell(false, ProbabilityCellX(next.Column), ProbabilityCellY(next.Row));
        return true;
    }
    if (!HasSelection())
        return true;
    // A locked cell takes nothing in until it is unlocked; its text may still be copied, and Tab and
    // Esc still reach the window.
    if (!EditorRules() && !event->matches(QKeySequence::Copy)) {
        const QString typed = event->text();
        // Tab's text is 0x09 and Esc's is 0x1B, both below 0x20, so they give false and pass on,
        // while a digit is swallowed. Paste and Cut are tested by themselves because they can also
        // come from keys without Ctrl, such as Shift+Insert.
        return !plain || event->key() == Qt::Key_Backspace ||
               (!typed.isEmpty() && typed.at(0).unicode() >= 0x20) || event->matches(QKeySequence::Paste) ||
               event->matches(QKeySequence::Cut);
    }
    return TakeAmountBoxKey(*txtPercent, *event, *EditorRules());
}

// An empty result doubles as the test for a locked cell in EditorKey, and it reaches the paste
// guard as well.
std::optional<AmountBoxRules> ProbabilityPage::EditorRules() const {
    if (!HasSelection())
        return std::nullopt;
    const ProbabilityGridCell cell = Selected();
    if (m_game.State.Dice.DiceProbability.Flag(cell.Column, cell.Row) > 0)
        return std::nullopt;
    // Three decimals match the thousandths in which a cell's value is kept; the minus is needed by
    // the two display modes that show a difference from the true figure.
    return AmountBoxRules{.MaxLength = 0, .DecimalsAllowed = 3, .MinusAllowed = true};
}

bool ProbabilityPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRollsOutOf && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Taking the key here applies the figure once; passed on, it would also make the box
        // signal editingFinished.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplyRollsOutOf();
            return true;
        }
        return false;
    }
    if (watched != txtPercent)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            return EditorKey(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                ToggleSelectedLock();
                return true;
            }
            return false;
        case QEvent::FocusOut:
            // Losing the focus commits only a visible editor whose text was changed, so passing
            // through a cell leaves its exact value alone.
            if (txtPercent->isVisible() && txtPercent->text() != m_loadedText)
                CommitCellEditor();
            return false;
        case QEvent::FocusIn:
            // Delayed until the event loop runs again: the mouse press that gave the focus is
            // handled after this event and would place the caret, undoing a selection made now.
            QTimer::singleShot(0, txtPercent, &QLineEdit::selectAll);
            return false;
        default:
            return false;
    }
}

}  // namespace rv
