#include "dice/ui/frmDiceRollFiles.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "common/color.h"
#include "common/ui/amount_key_filter.h"
#include "common/ui/window_helpers.h"
#include "dice/dice_roll_blocks.h"
#include "dice/dice_roll_list.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_window_options.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "kit/ui/bevels.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "kit/ui/list_wheel.h"
#include "kit/ui/normal_window_state.h"
#include "printouts/dice_roll_printout.h"
#include "stats/ui/statistics_controls.h"

namespace rv {
namespace {

constexpr int DesignWidth = 640;
constexpr int DesignHeight = 440;
constexpr int ListLeft = 8;
constexpr int ListTop = 22;
constexpr int ListWidth = 249;
constexpr int FramesLeft = 272;

// Tab and Shift+Tab move between the window's controls; a box that refuses typing still lets them by.
bool MovesTheFocus(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

QColor Palette(int32_t index) {
    const Rgb rgb = PaletteColor(index);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

QColor RecordButtonColor(int32_t total) {
    switch (total <= 7 ? total : 14 - total) {
        case 2:
            return {0, 255, 0};
        case 3:
            return {255, 0, 255};
        case 4:
            return {255, 255, 0};
        case 5:
            return {128, 128, 255};
        case 6:
            return {0, 255, 255};
        default:
            return {255, 0, 0};
    }
}

// A frame of the window: its title is blue, the captions inside it keep their own colour.
class BlueTitledFrame : public QGroupBox {
public:
    BlueTitledFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    // As the group box paints itself, with the title's colour alone changed: a blue palette on the
    // frame would pass to every caption in it.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        option.palette.setColor(QPalette::WindowText, Qt::blue);
        option.textColor = Qt::blue;
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

QGroupBox* MakeFrame(QWidget* parent, const QString& title) {
    return new BlueTitledFrame(title, parent);
}

// The counters and the two text boxes show their numbers in blue.
void ShowNumbersInBlue(QWidget* widget) {
    QPalette blue = widget->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    blue.setColor(QPalette::Text, Qt::blue);
    widget->setPalette(blue);
}

QLabel* BlueFigure(QWidget* parent, const char* name) {
    auto* label = new QLabel("0", parent);
    label->setObjectName(name);
    ShowNumbersInBlue(label);
    return label;
}

}  // namespace

frmDiceRollFiles::frmDiceRollFiles(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::DiceRollFiles, game.State.Windows.DiceRollFilesWindow,
                       table) {
    SetUpFrame("frmDiceRollFiles", "Dice Roll Files", 9);
    KeepWindowStateNormal(*this);
    FillGreyBackground(*this);
    BuildMenus();
    m_surface = new StatisticsSurface(this, [this](QPainter& painter) { PaintFrames(painter); });
    BuildControls();
    // The design size is the inner area below the menu bar: its list is 393 pixels high, 28 rows.
    resize(DesignWidth, DesignHeight + menuBar->sizeHint().height());
    ReapplySettings();
}

frmDiceRollFiles::~frmDiceRollFiles() {
    // The base class hides a window still shown: the font-size box then finishes its editing, which
    // must not reach this window, no longer whole by then.
    DisconnectControls(*this);
}

void frmDiceRollFiles::BuildOutputOptions(int top) {
    auto* output = MakeFrame(m_surface, "Output Options");
    output->setGeometry(FramesLeft, top, 360, 78);
    const auto check = [this, output](const char* name, const QString& caption, int x, int y,
                                      DiceRollPrintPart part) {
        auto* box = new QCheckBox(caption, output);
        box->setObjectName(name);
        box->move(x, y);
        connect(box, &QCheckBox::clicked, this,
                [this, part](bool on) { SetDiceRollPrintPart(TheGame().State.WindowSettings, part, on); });
        return box;
    };
    chkIncludeRollNumbers =
        check("chkIncludeRollNumbers", " Include roll #'s", 8, 16, DiceRollPrintPart::RollNumbers);
    chkIncludeDieNumbers =
        check("chkIncludeDieNumbers", " Include individual die #'s", 8, 36, DiceRollPrintPart::DieNumbers);
    chkIncludeNumbersCalled = check("chkIncludeNumbersCalled", " Include numbers called", 180, 16,
                                    DiceRollPrintPart::NumbersCalled);
    chkIncludeSelectedRollsOnly = check("chkIncludeSelectedRollsOnly", " Include selected rolls only", 180,
                                        36, DiceRollPrintPart::SelectedRollsOnly);
    auto* fontSize = new QLabel(" Font size:", output);
    fontSize->move(8, 57);
    txtFontSize = new QLineEdit("6", output);
    txtFontSize->setObjectName("txtFontSize");
    txtFontSize->setMaxLength(2);
    txtFontSize->setGeometry(80, 56, 30, 18);
    ShowNumbersInBlue(txtFontSize);
    // Whole numbers only: no decimal point and no minus sign.
    new AmountKeyFilter(txtFontSize, 0, false);
    txtFontSize->installEventFilter(this);
    connect(txtFontSize, &QLineEdit::editingFinished, this, [this] { TakeFontSize(); });
    cmdPrint = new QPushButton("&Print", output);
    cmdPrint->setObjectName("cmdPrint");
    cmdPrint->setGeometry(280, 52, 70, 22);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        TakeFontSize();
        PrintDiceRolls(TheGame());
    });
}

// A font size below 3 becomes 3 and above 20 becomes 20.
void frmDiceRollFiles::TakeFontSize() {
    const int size = SetRollPrintFontSize(TheGame().State.WindowSettings, txtFontSize->text().toInt());
    txtFontSize->setText(QString::number(size));
    txtFontSize->selectAll();
}

void frmDiceRollFiles::BuildControls() {
    const char* const titles[] = {"Roll #", "Die 1", "Die 2", "Number called"};
    const int titleLeft[] = {0, 64, 104, 144};
    for (int i = 0; i < 4; ++i) {
        auto* title = new QLabel(titles[i], m_surface);
        title->setFont(ArialFont(8.25));
        title->move(ListLeft + titleLeft[i] + 2, 4);
    }
    picDiceRolls = new DrawnSurface(m_surface);
    picDiceRolls->setFocusPolicy(Qt::StrongFocus);
    picDiceRolls->setObjectName("picDiceRolls");
    picDiceRolls->setFont(ArialFont(8.25));
    picDiceRolls->setGeometry(ListLeft, ListTop, ListWidth, 393);
    picDiceRolls->Paint = [this](QPainter& painter) { PaintList(painter); };
    picDiceRolls->Pressed = [this](QMouseEvent& event) {
        picDiceRolls->setFocus();
        ListPressed(event);
    };
    picDiceRolls->KeyDown = [this](QKeyEvent& event) { ListKey(event); };
    VScroll1 = new QScrollBar(Qt::Vertical, picDiceRolls);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(1, RollListScrollPositions);
    VScroll1->setSingleStep(1);
    connect(VScroll1, &QScrollBar::actionTriggered, this, [this](int action) {
        // One row or one page at a time moves the list by exactly that; a drag maps the thumb.
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
                ScrollBy(1);
                break;
            case QAbstractSlider::SliderSingleStepSub:
                ScrollBy(-1);
                break;
            case QAbstractSlider::SliderPageStepAdd:
                ScrollBy(m_pageSize);
                break;
            case QAbstractSlider::SliderPageStepSub:
                ScrollBy(-m_pageSize);
                break;
            default:
                return;
        }
        // The window has placed the bar itself; Qt must not step it again.
        VScroll1->setSliderPosition(VScroll1->value());
    });
    connect(VScroll1, &QScrollBar::sliderMoved, this, [this](int value) {
        m_firstVisible = RollListFirstOfDrag(value, TheGame().State.Dice.RollTotal);
        picDiceRolls->update();
    });
    connect(VScroll1, &QScrollBar::sliderReleased, this, [this] { ScrollBy(0); });
    ListWheel::Attach(*picDiceRolls, *VScroll1);

    // The roll counters and the next-roll box.
    auto* rolls = MakeFrame(m_surface, "Rolls");
    // The figures hold up to ten digits (a file's most rolls, and the roll after them): their boxes,
    // and the frame with them, are as wide as the widest such number in the window's font.
    const int figureWidth =
        std::max(58, QFontMetrics(font()).horizontalAdvance(QString::number(MaxDiceRolls + 1)) + 4);
    rolls->setGeometry(FramesLeft, 2, 130 + figureWidth, 92);
    const auto caption = [](QWidget* parent, const QString& text, int x, int y) {
        auto* label = new QLabel(text, parent);
        label->move(x, y);
        return label;
    };
    caption(rolls, "Total #:", 8, 18);
    caption(rolls, "Selected:", 8, 36);
    caption(rolls, "Last roll was roll #:", 8, 54);
    caption(rolls, "Next roll is roll #:", 8, 72);
    lblTotalNumRolls = BlueFigure(rolls, "lblTotalNumRolls");
    lblNumRollsSelected = BlueFigure(rolls, "lblNumRollsSelected");
    lblLastRollNum = BlueFigure(rolls, "lblLastRollNum");
    lblTotalNumRolls->setGeometry(120, 18, figureWidth, 16);
    lblNumRollsSelected->setGeometry(120, 36, figureWidth, 16);
    lblLastRollNum->setGeometry(120, 54, figureWidth, 16);
    txtNextRollNum = new QLineEdit("0", rolls);
    txtNextRollNum->setObjectName("txtNextRollNum");
    // The box's frame and margins take a few pixels more than a label.
    txtNextRollNum->setGeometry(118, 70, figureWidth + 8, 19);
    txtNextRollNum->setValidator(nullptr);
    ShowNumbersInBlue(txtNextRollNum);
    // Whole numbers only; while no file is open the box takes no keys at all (below).
    new AmountKeyFilter(txtNextRollNum, 0, false);
    txtNextRollNum->installEventFilter(this);
    connect(txtNextRollNum, &QLineEdit::returnPressed, this, [this] { NextRollEntered(); });

    // The recorder's mode during play.
    auto* recorder = MakeFrame(m_surface, "Recorder status during game play");
    recorder->setGeometry(FramesLeft, 98, 360, 40);
    const char* const modes[] = {" Off", " Record", " Playback"};
    auto* modeGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optRecorderStatus[i] = new QRadioButton(modes[i], recorder);
        optRecorderStatus[i]->setObjectName(QString("optRecorderStatus%1").arg(i));
        optRecorderStatus[i]->move(10 + 110 * i, 17);
        modeGroup->addButton(optRecorderStatus[i], i);
    }
    connect(modeGroup, &QButtonGroup::idClicked, this, [this](int index) { RecorderOptionClicked(index); });

    // The buttons that enter rolls by hand.
    auto* record = MakeFrame(m_surface, "Record Rolls");
    record->setGeometry(FramesLeft, 142, 360, 186);
    for (int index = 0; index < 36; ++index) {
        const int die1 = index / 6 + 1;
        const int die2 = index % 6 + 1;
        auto* button = new QPushButton(QString(" %1-%2").arg(die1).arg(die2), record);
        button->setObjectName(QString("cmdRollNumbers%1").arg(index));
        button->setGeometry(8 + (index % 6) * 44, 18 + (index / 6) * 26, 42, 24);
        button->setStyleSheet(QString("background-color: %1").arg(RecordButtonColor(die1 + die2).name()));
        connect(button, &QPushButton::clicked, this, [this, die1, die2] { RecordRoll(die1, die2); });
        cmdRollNumbers[static_cast<size_t>(index)] = button;
    }
    cmdRandomNum = new QPushButton("Ra&ndom", record);
    cmdRandomNum->setObjectName("cmdRandomNum");
    cmdRandomNum->setGeometry(276, 18, 64, 24);
    connect(cmdRandomNum, &QPushButton::clicked, this, [this] {
        // The incidental source is reseeded from the clock first, so each press is a fresh draw.
        IncidentalRandom& random = TheGame().State.Dice.Incidental;
        random.Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        const int32_t die1 = static_cast<int32_t>(6 * random.Uniform()) + 1;
        const int32_t die2 = static_cast<int32_t>(6 * random.Uniform()) + 1;
        RecordRoll(die1, die2);
    });
    auto* entryGroup = new QButtonGroup(this);
    const char* const entries[] = {" Insert", " Type over"};
    for (int i = 0; i < 2; ++i) {
        optInsertRolls[i] = new QRadioButton(entries[i], record);
        optInsertRolls[i]->setObjectName(QString("optInsertRolls%1").arg(i));
        optInsertRolls[i]->move(276, 60 + 22 * i);
        entryGroup->addButton(optInsertRolls[i], i);
    }
    connect(entryGroup, &QButtonGroup::idClicked, this,
            [this](int index) { SetRollEntryMode(TheGame().State.WindowSettings, index); });
    BuildOutputOptions(332);
    EnterPressesFocusedButtons(*this);
}

// The two text boxes select their text when they get the focus, so a number typed replaces it; the
// next-roll box drops a number that was typed but not entered when the focus leaves it.
bool frmDiceRollFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNextRollNum || watched == txtFontSize) {
        auto* box = static_cast<QLineEdit*>(watched);
        // With no file open the box takes no typing, but Tab and Shift+Tab still move on from it.
        if (event->type() == QEvent::KeyPress && box == txtNextRollNum &&
            !Files(TheGame()).DiceRollFile.IsOpen() && !MovesTheFocus(*static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::FocusIn) {
            // Queued: a click that gives the focus places the caret afterwards, which would undo it.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::FocusOut && box == txtNextRollNum &&
                   // A menu opening over the box leaves the typing where it is.
                   static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            txtNextRollNum->setText(QString::number(TheGame().State.Dice.NextRollNumber));
        }
    }
    return StatisticsWindow::eventFilter(watched, event);
}

void frmDiceRollFiles::showEvent(QShowEvent* event) {
    StatisticsWindow::showEvent(event);
    // The list's page is known only now, at the size the window opens with: the cursor goes to the
    // middle of it then.
    if (!m_shown) {
        m_shown = true;
        CentreOnCursor();
        ScrollBy(0);
    }
}

void frmDiceRollFiles::closeEvent(QCloseEvent* event) {
    // The rolls entered here reach the disk when the window goes, not only when something reads them.
    UpdateDiceRollFile(TheGame());
    StatisticsWindow::closeEvent(event);
}

void frmDiceRollFiles::resizeEvent(QResizeEvent* event) {
    StatisticsWindow::resizeEvent(event);
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    m_surface->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const int inner = m_surface->height();
    const int listHeight = inner > 62 ? inner - 47 : 16;
    const int listWidth = width() > 279 ? ListWidth : width() >= 112 ? width() - 30 : 82;
    picDiceRolls->resize(listWidth, listHeight);
    m_pageSize = RollListPageSize(listHeight);
    VScroll1->setPageStep(m_pageSize);
    PlaceScrollBar();
    m_surface->update();
}

// A sunken bevel around the list and the raised border along the window's inner edges.
void frmDiceRollFiles::PaintFrames(QPainter& painter) {
    DrawBevelBox(painter, false, 2, picDiceRolls->x(), picDiceRolls->width(), picDiceRolls->y(),
                 picDiceRolls->height());
    DrawFormBorder3D(painter, *m_surface);
}

void frmDiceRollFiles::PlaceScrollBar() {
    const int barWidth = VScroll1->sizeHint().width();
    VScroll1->setGeometry(picDiceRolls->width() - barWidth - 1, 1, barWidth, picDiceRolls->height() - 2);
}

void frmDiceRollFiles::PaintList(QPainter& painter) {
    Game& game = TheGame();
    const DiceState& dice = game.State.Dice;
    const int right = picDiceRolls->width() - VScroll1->width() - 1;
    painter.fillRect(picDiceRolls->rect(), Palette(3));
    const bool open = Files(game).DiceRollFile.IsOpen();
    const auto rows = RollListRows(dice, game.State.WindowSettings.HighlightCombo, m_firstVisible, m_pageSize,
                                   [&game, open](int32_t roll) -> std::optional<uint8_t> {
                                       if (!open)
                                           return std::nullopt;
                                       return Files(game).DiceRollFile.Read(roll);
                                   });
    const int cellLeft[] = {0, 64, 104, 144};
    const int cellRight[] = {62, 102, 142, right};
    const QFontMetrics metrics(painter.font());
    for (size_t i = 0; i < rows.size(); ++i) {
        const RollListRow& row = rows[i];
        const int y = static_cast<int>(i) * RollListRowHeight;
        for (int cell = 0; cell < 4; ++cell) {
            const bool dieCell = cell == 1 || cell == 2;
            const int color = row.Cursor ? (dieCell ? 15 : 9) : row.Selected ? 9 : 11;
            painter.fillRect(QRect(cellLeft[cell], y, cellRight[cell] - cellLeft[cell] + 1, 13),
                             Palette(color));
        }
        if (!row.HasRoll)
            continue;
        const bool light = row.Cursor || row.Selected;
        const QColor text = row.Highlighted ? Palette(12) : light ? Palette(15) : Palette(0);
        const QColor dieText = row.Cursor && !row.Highlighted ? Palette(0) : text;
        const int baseline = y - 1 + metrics.ascent();
        painter.setPen(text);
        painter.drawText(3, baseline, QString(" %1").arg(row.Roll));
        // A damaged byte shows a marker instead of dice that no roll can have.
        const QString die1 = row.Damaged ? "?" : QString::number(row.Dice.Die1);
        const QString die2 = row.Damaged ? "?" : QString::number(row.Dice.Die2);
        painter.drawText(180, baseline, row.Damaged ? "?" : QString::number(row.Dice.Die1 + row.Dice.Die2));
        painter.setPen(dieText);
        painter.drawText(78, baseline, die1);
        painter.drawText(117, baseline, die2);
    }
}

void frmDiceRollFiles::ListPressed(QMouseEvent& event) {
    Game& game = TheGame();
    if (!Files(game).DiceRollFile.IsOpen())
        return;
    const DiceState& dice = game.State.Dice;
    Qt::KeyboardModifiers keys =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event.button() == Qt::RightButton)
        keys = Qt::ControlModifier;
    const int32_t clicked =
        RollListClickedRoll(m_firstVisible, static_cast<int32_t>(event.position().y()), dice.RollTotal);
    ClickDiceRoll(game.State.Dice, clicked, keys == Qt::ShiftModifier || keys == Qt::ControlModifier);
    ShowCounters();
    picDiceRolls->update();
}

void frmDiceRollFiles::ListKey(QKeyEvent& event) {
    RollListKey key;
    switch (event.key()) {
        case Qt::Key_Up:
            key = RollListKey::Up;
            break;
        case Qt::Key_Down:
            key = RollListKey::Down;
            break;
        case Qt::Key_PageUp:
            key = RollListKey::PageUp;
            break;
        case Qt::Key_PageDown:
            key = RollListKey::PageDown;
            break;
        default:
            return;
    }
    const bool modifier =
        (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    const int32_t scroll =
        MoveRollListCursor(TheGame().State.Dice, key, modifier, m_firstVisible, m_pageSize);
    ShowCounters();
    ScrollBy(scroll);
}

// Moves the list by whole rows, keeps the first row within the file and places the bar to match.
void frmDiceRollFiles::ScrollBy(int32_t rows) {
    if (m_scrolling)
        return;
    m_scrolling = true;
    const int32_t total = TheGame().State.Dice.RollTotal;
    m_firstVisible = ClampFirstVisible(m_firstVisible + rows, total);
    const QSignalBlocker quiet(VScroll1);
    VScroll1->setValue(RollListScrollValue(m_firstVisible, total));
    picDiceRolls->update();
    m_scrolling = false;
}

void frmDiceRollFiles::CentreOnCursor() {
    m_firstVisible = std::max(TheGame().State.Dice.NextRollNumber - m_pageSize / 2, 1);
}

void frmDiceRollFiles::ShowCounters() {
    const DiceState& dice = TheGame().State.Dice;
    lblTotalNumRolls->setText(QString::number(dice.RollTotal));
    lblLastRollNum->setText(QString::number(dice.LastRollNumber));
    if (!txtNextRollNum->hasFocus())
        txtNextRollNum->setText(QString::number(dice.NextRollNumber));
    CountSelectedDiceRolls();
}

void frmDiceRollFiles::CountSelectedDiceRolls() {
    lblNumRollsSelected->setText(QString::number(rv::CountSelectedDiceRolls(TheGame().State.Dice)));
    EnableMenus();
}

void frmDiceRollFiles::NextRollEntered() {
    Game& game = TheGame();
    if (!Files(game).DiceRollFile.IsOpen())
        return;
    const DiceState& dice = game.State.Dice;
    EnterNextRollNumber(game.State.Dice, txtNextRollNum->text().toLongLong());
    m_firstVisible = FirstVisibleAfterTypedRoll(dice.NextRollNumber, m_firstVisible, m_pageSize);
    txtNextRollNum->setText(QString::number(dice.NextRollNumber));
    txtNextRollNum->selectAll();
    ShowCounters();
    ScrollBy(0);
}

void frmDiceRollFiles::RecordRoll(int32_t die1, int32_t die2) {
    Game& game = TheGame();
    if (!Files(game).DiceRollFile.IsOpen()) {
        ShowMessageBox(game, {.Text = "You need to open a file first.",
                              .Title = "Record Dice Rolls",
                              .HelpId = DiceRollFilesHelpId,
                              .Flags = MsgOk | MsgStop});
        return;
    }
    const RollEntryMode mode =
        game.State.WindowSettings.RollEntryMode == 0 ? RollEntryMode::Insert : RollEntryMode::TypeOver;
    EnterDiceRoll(game, {die1, die2}, mode);
    CentreOnCursor();
    ShowCounters();
    ScrollBy(0);
}

void frmDiceRollFiles::RecorderOptionClicked(int index) {
    Game& game = TheGame();
    if (index != 0 && !Files(game).DiceRollFile.IsOpen()) {
        ShowMessageBox(game, {.Text = "You need to open a file first.",
                              .Title = index == 1 ? "Record Dice Rolls During Game Play"
                                                  : "Playback Dice Rolls During Game Play",
                              .HelpId = DiceRollFilesHelpId,
                              .Flags = MsgOk | MsgStop});
        index = 0;
        optRecorderStatus[0]->setChecked(true);
        optRecorderStatus[0]->setFocus();
    }
    // The table's refresh of this window follows the cursor while the recorder runs; the option only
    // switches the recorder, so the list stays where the player left it.
    const int32_t firstVisible = m_firstVisible;
    SetRecorderMode(game.State.Dice, game.Ports.Table, static_cast<RecorderModeValue>(index));
    // A file that takes no roll keeps the recorder off; the player has been told why.
    if (HoldRecorderOff(game, game.State.Dice))
        optRecorderStatus[0]->setChecked(true);
    m_firstVisible = firstVisible;
    ScrollBy(0);
    game.Ports.Table.RedrawTable();
}

void frmDiceRollFiles::CloseFile() {
    CloseDiceRollFile(TheGame());
    ReapplySettings();
    update();
}

void frmDiceRollFiles::AfterEdit() {
    ShowCounters();
    picDiceRolls->setFocus();
    ScrollBy(0);
}

void frmDiceRollFiles::ReapplySettings() {
    Game& game = TheGame();
    const DiceState& dice = game.State.Dice;
    const bool open = Files(game).DiceRollFile.IsOpen();
    RefreshDiceRollFileState(game);
    if (open) {
        const std::string name = std::filesystem::path(dice.DiceRollFilePath).filename().string();
        setWindowTitle(QString("Dice Roll Files (%1)").arg(QString::fromStdString(name)));
    } else {
        setWindowTitle("Dice Roll Files");
    }
    optRecorderStatus[static_cast<size_t>(dice.RecorderMode)]->setChecked(true);
    const int32_t entryMode = game.State.WindowSettings.RollEntryMode == 0 ? 0 : 1;
    optInsertRolls[static_cast<size_t>(entryMode)]->setChecked(true);
    const WindowOptions& options = game.State.WindowSettings;
    // Cleared highlights uncheck their items too: after another game is opened, a check left over
    // from the last one would show a combination highlighted that the list no longer marks.
    for (int32_t die1 = 1; die1 <= 6; ++die1)
        for (int32_t die2 = 1; die2 <= 6; ++die2)
            mnuHighlightDie[static_cast<size_t>(die1)][static_cast<size_t>(die2)]->setChecked(
                options.HighlightCombo[static_cast<size_t>(die1)][static_cast<size_t>(die2)]);
    chkIncludeRollNumbers->setChecked(options.IncludeRollNumbers != 0);
    chkIncludeDieNumbers->setChecked(options.IncludeDieNumbers != 0);
    chkIncludeNumbersCalled->setChecked(options.IncludeNumbersCalled != 0);
    chkIncludeSelectedRollsOnly->setChecked(options.IncludeSelectedRollsOnly != 0);
    if (options.RollPrintFontSize >= 1 && options.RollPrintFontSize <= 20)
        txtFontSize->setText(QString::number(options.RollPrintFontSize));
    else
        KeepShownRollPrintFontSize(game.State.WindowSettings, txtFontSize->text().toInt());
    CentreOnCursor();
    ShowCounters();
    ScrollBy(0);
}

void frmDiceRollFiles::UpdateAfterRolls() {
    const DiceState& dice = TheGame().State.Dice;
    if (dice.RecorderMode != RecorderModeValue::Off)
        CentreOnCursor();
    m_firstVisible = std::max(m_firstVisible, 1);
    optRecorderStatus[static_cast<size_t>(dice.RecorderMode)]->setChecked(true);
    ShowCounters();
    ScrollBy(0);
}

}  // namespace rv
