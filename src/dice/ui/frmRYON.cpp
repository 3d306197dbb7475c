/*
 * Shows a small pad of dice cells, turns a click on one into the next roll, and offers its display
 * choices in a menu. The stored WindowSettings link the parts: KeepOptions writes a menu change
 * there, and Relayout reads it back to work out m_layout. Painting and hit testing both use
 * m_layout, so a choice has to be stored before Relayout runs. A pick travels through the game
 * state to RollDice, and showing or closing the pad sets the matching entry of the table's menu.
 */
#include "dice/ui/frmRYON.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "commands/roll_dice.h"
#include "common/ui/window_helpers.h"
#include "dice/dice_window_options.h"
#include "game/game.h"
#include "game/game_modified.h"
#include "game/help_topics.h"
#include "kit/ui/bevels.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "kit/ui/normal_window_state.h"
#include "kit/ui/owned_tool_window.h"
#include "table/interrupt_question.h"

namespace rv {
namespace {

// The designed outer size, 1980 × 1350 twips.
constexpr int DesignWidth = 132;
// In pixels at 15 twips each: 1980 / 15 = 132 and 1350 / 15 = 90.
constexpr int DesignHeight = 90;
// The counter's strip at the top left. paintEvent writes inside it and UpdateAfterRolls repaints
// just this strip, so both must use the same size.
constexpr int CounterWidth = 99;
constexpr int CounterHeight = 14;

}  // namespace

frmRYON::frmRYON(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::RollPad, game.State.Windows.RollPadWindow, table) {
    setObjectName("frmRYON");
    setWindowTitle("Dice Rolls");
    // A small window of the table's without a place in the task bar.
    FrameAsOwnedToolWindow(*this);
    // The pad has no minimise or maximise box; a window manager that draws them anyway is refused.
    KeepWindowStateNormal(*this);
    setFont(ArialFont(8.25, false));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(DesignWidth, DesignHeight);

    const auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setFont(ArialFont(8.25, false));
        // Hidden until Relayout shows the buttons that the options ask for.
        button->hide();
        // The right button on either button offers the pad's menu.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        // mnuDisplay is not set yet at this point. The lambda reads it through this when the menu
        // is asked for, by which time BuildMenu has run.
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, button](const QPoint& at) { mnuDisplay->popup(button->mapToGlobal(at)); });
        return button;
    };
    cmdHyperDrive = makeButton("cmdHyperDrive", "Start Hyper-&Drive");
    cmdRandomRoll = makeButton("cmdRandomRoll", "&Random Roll");
    connect(cmdRandomRoll, &QPushButton::clicked, this, [this] { RandomRoll(); });
    connect(cmdHyperDrive, &QPushButton::clicked, this, [this] { HyperDriveClicked(); });

    EnterPressesFocusedButtons(*this);
    BuildMenu();
    // Needs the menu entries and both buttons to exist, since it checks the former and its
    // Relayout places the latter.
    TakeOptions();
    ShowHyperDriveCaption();
}

void frmRYON::BuildMenu() {
    mnuDisplay = new QMenu("&Display", this);
    mnuDisplay->setObjectName("mnuDisplay");
    mnuHide = mnuDisplay->addAction("Hide");
    mnuHide->setObjectName("mnuHide");
    mnuHide->setShortcut(Qt::Key_F12);
    connect(mnuHide, &QAction::triggered, this, &QWidget::close);
    // An action group is exclusive by default, so checking one mode unchecks the others and
    // KeepOptions finds a single one.
    auto* displays = new QActionGroup(this);
    const char* const displayCaptions[] = {"&11 Standard Numbers", "&36 Combos (triangle)",
                                           "&36 Combos (box)", "&Individual Dice Faces"};
    // The index of an entry is the PadDisplayMode value KeepOptions casts it to, so the captions
    // must stay in the order of that enum.
    for (size_t mode = 0; mode < mnuDisplayRYON.size(); ++mode) {
        QAction* entry = mnuDisplay->addAction(displayCaptions[mode]);
        entry->setObjectName(QString("mnuDisplayRYON%1").arg(mode));
        entry->setCheckable(true);
        displays->addAction(entry);
        // triggered comes from the user's choice and not from setChecked, so TakeOptions can set
        // the marks without writing the options back.
        connect(entry, &QAction::triggered, this, [this] {
            KeepOptions();
            Relayout();
        });
        mnuDisplayRYON[mode] = entry;
    }
    mnuDisplay->addSeparator();
    const auto addOption = [this](const char* name, const QString& caption) {
        QAction* entry = mnuDisplay->addAction(caption);
        entry->setObjectName(name);
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this] {
            KeepOptions();
            Relayout();
        });
        return entry;
    };
    mnuRollCounter = addOption("mnuRollCounter", "Roll &Counter");
    mnuHyperDriveButton = addOption("mnuHyperDriveButton", "&Hyper-Drive Button");
    mnuRandomButton = addOption("mnuRandomButton", "&Random Button");
    mnuSetColor = mnuDisplay->addMenu("Set &Button Color");
    mnuSetColor->setObjectName("mnuSetColor");
    auto* colors = new QActionGroup(this);
    const char* const colorCaptions[] = {"&Multi-color", "&Red and Cyan", "&Gray"};
    for (size_t scheme = 0; scheme < mnuColor.size(); ++scheme) {
        QAction* entry = mnuSetColor->addAction(colorCaptions[scheme]);
        entry->setObjectName(QString("mnuColor%1").arg(scheme));
        entry->setCheckable(true);
        colors->addAction(entry);
        // The scheme is stored here because KeepOptions does not cover the colours. It changes no
        // cell's place, so a repaint is enough.
        connect(entry, &QAction::triggered, this, [this, scheme] {
            SetRollPadColors(TheGame().State.WindowSettings, static_cast<int32_t>(scheme));
            update();
        });
        mnuColor[scheme] = entry;
    }
    // Hide is not added to the pad's own actions: the table's "Roll your own numbers" entry, whose key
    // is F12 as well, stays live in the pad, which belongs to the table window, and closes it the
    // same way. Two actions on one key would cancel each other out.
}

// Load: the menus show the saved choices; a colour scheme out of range becomes the first.
void frmRYON::TakeOptions() {
    const WindowOptions& options = TheGame().State.WindowSettings;
    // Must come before the colour is used as an index into the three entries of mnuColor. As
    // options is a reference to the same settings, the index below is the corrected value.
    SetRollPadColors(TheGame().State.WindowSettings, options.RollPadColors);
    const RollPadChoices choices = ReadRollPadOptions(options.RollPadOptions);
    mnuColor[static_cast<size_t>(options.RollPadColors)]->setChecked(true);
    mnuDisplayRYON[static_cast<size_t>(choices.Mode)]->setChecked(true);
    mnuRollCounter->setChecked(choices.CounterOn);
    mnuHyperDriveButton->setChecked(choices.HyperDriveButtonOn);
    mnuRandomButton->setChecked(choices.RandomButtonOn);
    Relayout();
}

// The menus' choices go back into the game's options as soon as they change.
void frmRYON::KeepOptions() {
    RollPadChoices choices;
    for (size_t mode = 0; mode < mnuDisplayRYON.size(); ++mode) {
        if (mnuDisplayRYON[mode]->isChecked())
            choices.Mode = static_cast<PadDisplayMode>(mode);
    }
    choices.CounterOn = mnuRollCounter->isChecked();
    choices.HyperDriveButtonOn = mnuHyperDriveButton->isChecked();
    choices.RandomButtonOn = mnuRandomButton->isChecked();
    SetRollPadChoices(TheGame().State.WindowSettings, choices);
}

// Works in the opposite direction to KeepOptions: the stored settings overwrite the marks in the
// menus.
void frmRYON::ReapplySettings() {
    TakeOptions();
}

void frmRYON::Relayout() {
    const RollPadChoices choices = ReadRollPadOptions(TheGame().State.WindowSettings.RollPadOptions);
    // Before the window is first shown, frameGeometry does not include a frame, so the layout made
    // by the constructor is provisional and showEvent makes it again.
    const QRect outer = frameGeometry();
    m_layout = LayOutPad(choices, outer.width(), outer.height(), width(), height());
    cmdHyperDrive->setVisible(choices.HyperDriveButtonOn);
    cmdRandomRoll->setVisible(choices.RandomButtonOn);
    if (choices.HyperDriveButtonOn)
        cmdHyperDrive->setGeometry(0, m_layout.HyperDriveTop, width(), m_layout.ButtonHeight);
    if (choices.RandomButtonOn)
        cmdRandomRoll->setGeometry(0, m_layout.RandomTop, width(), m_layout.ButtonHeight);
    update();
}

void frmRYON::UpdateAfterRolls() {
    // In Hyper-Drive only the counter follows; the mark moves again once the run is over.
    if (TheGame().State.Roll.HyperDriveOn)
        update(0, 0, CounterWidth, CounterHeight);
    else
        update();
}

// Reads the state instead of flipping the text, so an extra call does no harm.
void frmRYON::ShowHyperDriveCaption() {
    cmdHyperDrive->setText(TheGame().State.Roll.HyperDriveOn ? "Stop Hyper-&Drive" : "Start Hyper-&Drive");
}

// Draws everything on each call, but Qt clips the result to the area that was asked for. That is
// how a counter-only update leaves the cells on the screen as they were.
void frmRYON::paintEvent(QPaintEvent*) {
    const GameState& state = TheGame().State;
    QPainter painter(this);
    // The whole surface is black first, which also clears what a larger earlier layout left.
    painter.fillRect(rect(), Qt::black);
    const RollPadChoices choices = ReadRollPadOptions(state.WindowSettings.RollPadOptions);
    // Drawn ahead of the size check below, so the counter still shows when the window is too small
    // for cells.
    if (choices.CounterOn) {
        painter.setFont(ArialFont(9, false));
        painter.setPen(Qt::white);
        painter.drawText(QRect(2, 0, CounterWidth - 2, CounterHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(PadCounterText(state.Counters.RollCount[0])));
    }
    const PadLayout& layout = m_layout;
    if (layout.CellWidth <= 0 || layout.CellHeight <= 0)
        return;
    // One font size for every cell: the largest whose sample fits the cell with room to spare.
    QFont font = ArialFont(8.25, false);
    const QString sample = PadSampleText(layout.Mode);
    // Tries sizes downwards from the cell height less 6, but never below 4: a height of 20 starts
    // at 14, and one of 8 starts at 4. If no size fits the width, 4 remains set.
    for (int size = std::max(layout.CellHeight - 6, 4); size >= 4; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(sample) < layout.CellWidth - 6)
            break;
    }
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const bool box = layout.Mode == PadDisplayMode::Box;
    const bool wideFaces = layout.Mode == PadDisplayMode::Faces && layout.Orientation == PadOrientation::Wide;
    const QColor text = palette().color(QPalette::ButtonText);
    // The last dice and an unfinished face pick go in together; a pick of 0 means that no face is
    // chosen for that die.
    for (const PadCell& cell : PadCells(layout, {state.Dice.Die1, state.Dice.Die2}, m_picked1, m_picked2)) {
        const int x = cell.Left, y = cell.Top, w = cell.Width, h = cell.Height;
        const PadRgb rgb = PadCellColor(state.WindowSettings.RollPadColors, layout.Mode, cell);
        const QColor fill(rgb.Red, rgb.Green, rgb.Blue);
        // For a cell 20 wide, Box fills columns 2 to 17 and leaves a gap on both sides, wide Faces
        // fill 2 to 19, and the rest fill 0 to 19.
        if (box)
            painter.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), fill);
        else if (wideFaces)
            painter.fillRect(QRect(x + 2, y + 2, w - 2, h - 2), fill);
        else
            painter.fillRect(QRect(x, y, w, h), fill);
        DrawBevelBox(painter, true, 2, x + 2, w - 4, y + 2, h - 4);
        const QString caption = QString::fromStdString(cell.Text);
        // Set again for each cell, because a marked cell leaves the dotted pen in the painter.
        painter.setPen(text);
        // drawText takes the baseline, hence the ascent: with a cell height of 30, a font height
        // of 14 and an ascent of 11, the baseline lies 8 + 11 = 19 below the cell's top.
        painter.drawText(x + (w - metrics.horizontalAdvance(caption)) / 2,
                         y + (h - metrics.height()) / 2 + metrics.ascent(), caption);
        if (cell.Marked) {
            // A one-pixel pen draws one column more than the width given: for w = 20 the outline
            // runs from column 1 to 18. In Box mode it is one pixel taller and reaches the cell's
            // last row.
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawRect(x + 1, y + 1, w - 3, box ? h - 2 : h - 3);
        }
    }
}

void frmRYON::resizeEvent(QResizeEvent* event) {
    StatisticsWindow::resizeEvent(event);
    Relayout();
}

void frmRYON::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // Waiting events are handled here, before the menu opens, so other handlers can run inside
        // this call.
        QApplication::processEvents();
        mnuDisplay->popup(event->globalPosition().toPoint());
        return;
    }
    // Any button other than the right one picks. The position is cut to whole pixels of the client
    // area, which m_layout is measured in.
    PickManualRoll(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}

void frmRYON::keyPressEvent(QKeyEvent* event) {
    // Reached when no shortcut has taken the key. Like the menu's Hide, it goes through
    // closeEvent.
    if (event->key() == Qt::Key_F12) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        TheGame().Ports.Help.ShowTopic(RollPadHelpId);
        return;
    }
    StatisticsWindow::keyPressEvent(event);
}

// A roll, a run of rolls or a script going on already: a second roll must never start inside it.
bool frmRYON::RollsRunning() const {
    const GameState& state = TheGame().State;
    return state.Roll.RollInProgress || state.Roll.HyperDriveOn || state.Script.AutoBetRunning;
}

// A click during a run is dropped, not queued, and a click beside the cells leaves an unfinished
// face pick as it was.
void frmRYON::PickManualRoll(int x, int y) {
    if (RollsRunning())
        return;
    Game& game = TheGame();
    GameState& state = game.State;
    const PadPick pick = HitTestPad(m_layout, x, y);
    DiceRoll dice;
    switch (pick.What) {
        case PadPick::Kind::Nothing:
            return;
        case PadPick::Kind::Total:
            // Several pairs can make one total (7 is 1-6, 2-5 or 3-4), so a random number goes
            // along to settle which.
            dice = DiceOfTotal(pick.Total, state.Dice.Incidental.Uniform());
            break;
        case PadPick::Kind::Dice:
            dice = pick.Dice;
            break;
        // Faces take two clicks. Face 3 for die 1 is only remembered and shown; face 5 for die 2
        // then completes the roll as 3-5. A second click for the same die replaces its first face.
        case PadPick::Kind::Face:
            (pick.Die == 1 ? m_picked1 : m_picked2) = pick.Face;
            if (m_picked1 == 0 || m_picked2 == 0) {
                update();
                return;
            }
            dice = {m_picked1, m_picked2};
            // Cleared before the roll, so the next pick starts with neither die chosen.
            m_picked1 = 0;
            m_picked2 = 0;
            break;
    }
    // RollDice receives only the game, so the chosen dice must be in its state first.
    ChooseManualRoll(state, dice);
    // Paints at once, while update would wait for the event loop and the cleared picks would stay
    // visible as the roll begins.
    repaint();
    RollDice(game);
    update();
}

// A script or Hyper-Drive is tested first and leads to the interrupt question, even if a roll is
// in progress. A single roll in progress just ignores the click.
void frmRYON::RandomRoll() {
    Game& game = TheGame();
    const GameState& state = game.State;
    if (state.Script.AutoBetRunning || state.Roll.HyperDriveOn)
        AskInterruptQuestion(game);
    else if (!state.Roll.RollInProgress)
        RollDice(game);
    update();
}

void frmRYON::HyperDriveClicked() {
    CommandHyperDriveActive(TheGame());
    ShowHyperDriveCaption();
    update();
}

void frmRYON::CheckTableEntry(bool on) {
    SetRollYourOwnNumbers(TheGame().State.Table, on);
    // Without a parent or such an entry, only the table's state is changed.
    if (QWidget* table = parentWidget()) {
        if (auto* entry = table->findChild<QAction*>("mnuRollYourOwnNumbers")) {
            // setChecked would otherwise emit toggled, and a slot on the table's entry could act
            // on a change that began here.
            const QSignalBlocker quiet(entry);
            entry->setChecked(on);
        }
    }
}

void frmRYON::showEvent(QShowEvent* event) {
    StatisticsWindow::showEvent(event);
    CheckTableEntry(true);
    Relayout();
}

void frmRYON::closeEvent(QCloseEvent* event) {
    // The options, the table's entry and the modified mark are all settled before the base class
    // handles the close.
    KeepOptions();
    CheckTableEntry(false);
    MarkGameModified(TheGame().State.Roll);
    StatisticsWindow::closeEvent(event);
}

}  // namespace rv
