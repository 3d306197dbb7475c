// The Bankroll window's menus and its reference-line controls.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "common/color.h"
#include "config/settings_setters.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "kit/ui/fonts.h"
#include "kit/ui/scroll_bar_focus.h"
#include "logs/bankroll_graph_text.h"
#include "logs/bankroll_level_line.h"
#include "logs/log_window_options.h"
#include "logs/ui/bankroll_graph_picture.h"
#include "logs/ui/frmBankroll.h"
#include "printouts/bankroll_graph_print.h"
#include "stats/ui/statistics_windows.h"
#include "table/interrupt_question.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// Builds the Bankroll window's menus and the two scroll bars, with a number box over each, that
// place the reference lines on the graph. A menu choice is first stored in the game state through
// a setter, and the graph, labels or check marks are then brought into line with it. Drags, box
// clicks, arrow keys and pointer moves on the graph all end as a bar value, which leads through
// RefLineScrolled to the session and then through ShowRefLines to the picture and labels. The
// session holds the columns, so ShowRefLines can redraw from it at any time. LastColumn is the
// highest column, as columns count from 0.
constexpr int LastColumn = GraphPoints - 1;

// The menu owns the action it returns. Callers that number their items pass an empty name and set
// the object name themselves afterwards.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, bool checkable = false) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

}  // namespace

// Keeps a reference to the bar without owning it, so the bar must live as long as the box does.
// The event filter is how the box learns that the bar gained or lost focus, and the filled
// background hides the thumb underneath.
RollNumberBox::RollNumberBox(QScrollBar& bar, QWidget* parent) : QLabel(parent), m_bar(bar) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
    setFont(ArialFont(9));
    m_bar.installEventFilter(this);
}

// Merely watches: the base class's answer is returned, so the bar still receives its own focus
// events.
bool RollNumberBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_bar && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QLabel::eventFilter(watched, event);
}

void RollNumberBox::paintEvent(QPaintEvent* event) {
    // The label draws its text first, so that the dotted frame lies on top of it.
    QLabel::paintEvent(event);
    // The box covers its bar's thumb: it shows the bar's focus instead.
    if (m_bar.hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel beyond the rectangle's width, hence -2 against +1.
        // In a box 73 wide the frame runs from pixel 1 to 71, which leaves one pixel free on both
        // sides.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// Taking the focus sends the arrow keys that follow to this box. The x passed on counts from the
// box's own left edge, not from the bar's.
void RollNumberBox::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (OnClick)
        OnClick(static_cast<int>(event->position().x()));
}

// Left and Right are used up here even when no OnArrow is set; other keys go on to the label.
void RollNumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        if (OnArrow)
            OnArrow(event->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    QLabel::keyPressEvent(event);
}

void RollNumberBox::wheelEvent(QWheelEvent* event) {
    // The box lies over the middle of its bar, where the pointer rests when turning the bar's wheel.
    QApplication::sendEvent(&m_bar, event);
}

ReferenceLineBar::ReferenceLineBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

// Triggers the step directly, so Left lowers the column and Right raises it whatever the layout
// direction. The step changes the bar's value, so the line moves by the same signal as in a drag.
void ReferenceLineBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        triggerAction(event->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        return;
    }
    QScrollBar::keyPressEvent(event);
}

// The handlers look up the window's controls when an item is chosen, not when it is built, so the
// labels and reference-line controls may be created after the menus.
void frmBankroll::BuildMenus() {
    Game& game = TheGame();
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");

    mnuPrint = menuBar->addMenu("&Print");
    mnuPrint->setObjectName("mnuPrint");
    // Opening the menu while a script or Hyper-Drive runs first offers to stop it.
    connect(mnuPrint, &QMenu::aboutToShow, this, [this] { AskInterruptQuestion(TheGame()); });
    mnuAutoPrint = AddItem(mnuPrint, "mnuAutoPrint", "&Auto-Print", true);
    // The triggered signal comes from the player choosing the item, not from setChecked, so code
    // can bring check marks up to date without running the setter again.
    connect(mnuAutoPrint, &QAction::triggered, this, [this](bool on) {
        SetGraphAutoPrint(TheGame().State.Bankroll, on);
        lblAutoPrint->setVisible(on);
    });
    mnuPrintNow = AddItem(mnuPrint, "mnuPrintNow", "Print &Now");
    connect(mnuPrintNow, &QAction::triggered, this, [this] {
        Trapped("Form Bankroll Moving Average",
                [&] { FigureLevelLine(TheGame().State.Bankroll, TheGame().State.Counters.RollCount[0]); });
        PrintBankrollGraphNow(TheGame());
    });

    mnuOptions = menuBar->addMenu("&Options");
    mnuOptions->setObjectName("mnuOptions");
    QMenu* adjustments = mnuOptions->addMenu("Graph &Adjustments");
    adjustments->setObjectName("mnuGraphAdjustments");
    const char* adjustCaptions[] = {"&Manual", "Automatic with &Expanding Scale",
                                    "Automatic with &Snap-back Scale"};
    for (int k = 0; k < 3; ++k) {
        QAction* item = AddItem(adjustments, "", adjustCaptions[k], true);
        item->setObjectName(QString("mnuAutoAdjustType(%1)").arg(k));
        mnuAutoAdjustType[static_cast<size_t>(k)] = item;
        connect(item, &QAction::triggered, this, [this, k] {
            SetGraphAdjustType(TheGame().State.Bankroll, k);
            // Qt has already toggled the chosen item, so choosing the one in force would leave no
            // mark at all. Setting all three again keeps exactly one checked.
            for (int j = 0; j < 3; ++j)
                mnuAutoAdjustType[static_cast<size_t>(j)]->setChecked(j == k);
            // Manual (0) leaves the graph as it stands; the two automatic types reset it at once.
            if (k > 0)
                ResetBankrollGraph(false);
        });
    }
    QMenu* styles = mnuOptions->addMenu("Set Graph &Style");
    styles->setObjectName("mnuSetGraphType");
    const char* styleCaptions[] = {"&Plain", "&Striped", "S&olid"};
    for (int k = 0; k < 3; ++k) {
        QAction* item = AddItem(styles, "", styleCaptions[k], true);
        item->setObjectName(QString("mnuGraphType(%1)").arg(k));
        mnuGraphType[static_cast<size_t>(k)] = item;
        connect(item, &QAction::triggered, this, [this, k] {
            // Style 0 resets the graph as well, unlike type 0 of the adjustments.
            SetGraphStyle(TheGame().State.Bankroll, k);
            for (int j = 0; j < 3; ++j)
                mnuGraphType[static_cast<size_t>(j)]->setChecked(j == k);
            ResetBankrollGraph(false);
        });
    }
    QMenu* schemes = mnuOptions->addMenu("Set Graph &Color");
    schemes->setObjectName("mnuSetGraphColor");
    // The index goes straight into mnuSetColor, so that array needs a place for each color scheme.
    for (int k = 0; k < GraphColorSchemeCount; ++k) {
        QAction* item = AddItem(schemes, "", GraphColors(k).Caption, true);
        item->setObjectName(QString("mnuSetColor(%1)").arg(k));
        mnuSetColor[static_cast<size_t>(k)] = item;
        connect(item, &QAction::triggered, this, [this, k] {
            // ApplyColorScheme takes no argument, so the new scheme has to be in the state before
            // it is called.
            SetGraphColorScheme(TheGame().State.Bankroll, k);
            ApplyColorScheme();
            ResetBankrollGraph(false);
            clientArea->update();
        });
    }
    mnuDisplayGridLines = AddItem(mnuOptions, "mnuDisplayGridLines", "Display &Grid Lines", true);
    connect(mnuDisplayGridLines, &QAction::triggered, this, [this](bool on) {
        SetGraphGridLines(TheGame().State.Bankroll, on);
        ResetBankrollGraph(false);
    });
    mnuDisplayRefLines = AddItem(mnuOptions, "mnuDisplayRefLines", "Display &Reference Lines", true);
    connect(mnuDisplayRefLines, &QAction::triggered, this, [this](bool on) {
        // Stored before the redraw because ShowRefLines reads this switch to decide whether the
        // lines are shown. Hiding the bars does not change their values, so the lines come back at
        // the same columns.
        SetGraphRefLines(TheGame().State.Bankroll, on);
        for (QWidget* control :
             std::initializer_list<QWidget*>{HScroll1, HScroll2, Picture1, Picture2, Picture3})
            control->setVisible(on);
        ShowRefLines();
        clientArea->update();
    });
    mnuDisplayAverage = AddItem(mnuOptions, "mnuDisplayAverage", "Display &Moving Average", true);
    connect(mnuDisplayAverage, &QAction::triggered, this, [this](bool on) {
        // Qt stacks override cursors, so this one needs exactly one restore. A return added in
        // between would leave the wait cursor on.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        GameState& state = TheGame().State;
        SetGraphAverage(state.Bankroll, on, state.Bets.BetAmount[bet::Bankroll]);
        lblMovingAverage->setVisible(on);
        // Rebuilt on switching on, because SetAverageLength leaves the caption alone while the
        // average is hidden.
        if (on)
            lblMovingAverage->setText(MovingAverageCaption());
        ResetBankrollGraph(false);
        QApplication::restoreOverrideCursor();
    });
    mnuSetAverage = AddItem(mnuOptions, "mnuSetAverage", "Set M&oving Average ...");
    connect(mnuSetAverage, &QAction::triggered, this, [this] { SetAverageLength(); });
    mnuShowLoggedMessages = AddItem(mnuOptions, "mnuShowLoggedMessages", "Show A&uto-Bet Messages", true);
    connect(mnuShowLoggedMessages, &QAction::triggered, this,
            [this](bool on) { SetAutoBetHyperDriveMessages(TheGame().State.Settings, on); });

    mnuStatistics = menuBar->addMenu("&Statistics");
    mnuStatistics->setObjectName("mnuStatistics");
    // One row of the Statistics menu. SeparatorBefore starts a new group: the four rows that set
    // it divide the nine entries into five groups.
    struct Entry {
        const char* Name;
        const char* Caption;
        SavedWindow Window;
        bool SeparatorBefore;
    };
    const Entry entries[] = {{"mnuGamesLog", "&Games Log ...", SavedWindow::GamesLog, false},
                             {"mnuEventsLog", "&Events Log ...", SavedWindow::EventsLog, false},
                             {"mnuSummary", "&Summary ...", SavedWindow::Summary, true},
                             {"mnuRollTotals", "Roll &Totals ...", SavedWindow::RollTotals, true},
                             {"mnuRollFreqs", "Roll &Frequencies ...", SavedWindow::RollFreqs, false},
                             {"mnuBetResults", "Bet R&esults ...", SavedWindow::BetResults, true},
                             {"mnuBetTrends", "Bet T&rends ...", SavedWindow::BetTrends, false},
                             {"mnuChipStacks", "&Chip Stacks ...", SavedWindow::ChipStacks, true},
                             {"mnuFlags", "F&lags ...", SavedWindow::FlagValues, false}};
    for (const Entry& entry : entries) {
        if (entry.SeparatorBefore)
            mnuStatistics->addSeparator();
        QAction* item = AddItem(mnuStatistics, entry.Name, entry.Caption);
        // Copied into the handler by value, since the table of entries is gone by the time the
        // item is chosen.
        const SavedWindow window = entry.Window;
        connect(item, &QAction::triggered, this, [this, window] {
            // Shown modal itself (from the Steps window or the Auto-Bet editor), this window keeps the
            // player from every modeless one: the chosen window then comes up modal over it, as from
            // the menus of those modal windows.
            if (!isModal()) {
                m_windows.Show(window);
                return;
            }
            m_windows.ShowModal(window, *this);
            activateWindow();
        });
    }

    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    // The capture refers to the game object itself, not to the local name, so that object must
    // outlive the menu item.
    connect(mnuHelp, &QAction::triggered, this, [&game] { game.Ports.Help.ShowTopic(BankrollHelpId); });
}

// Offers the current length as the starting number, and Cancel leaves everything unchanged. A new
// length is stored even while the average is hidden; its caption is then made when the average is
// switched on.
void frmBankroll::SetAverageLength() {
    GameState& state = TheGame().State;
    const MessageBoxResult answer = ShowMessageBox(
        TheGame(),
        {.Text = "Enter the number of rolls (max 525) that you'd like to include in the bankroll moving "
                 "average (a value of 0 will display an average of all rolls since the beginning of the "
                 "game):",
         .Title = "Set Bankroll Moving Average",
         .HelpId = BankrollHelpId,
         .Flags = MsgOk | MsgCancel | MsgOneNumberBox,
         .FirstNumberText = std::to_string(state.Bankroll.GraphAverageRolls)});
    if (answer.Answer == MessageBoxAnswer::Cancel)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetGraphAverageRolls(state.Bankroll, answer.InputAmount.ToDouble());
    if (state.Bankroll.GraphAverageOn)
        lblMovingAverage->setText(MovingAverageCaption());
    ResetBankrollGraph(false);
    QApplication::restoreOverrideCursor();
}

// Makes a bar and its number box for each line. The box is created after its bar, so it lies above
// it, and it starts 16 pixels in: 16 + 73 of the bar's 105 pixels leaves 16 free at either end for
// the bar's arrows.
void frmBankroll::BuildReferenceLineControls() {
    QWidget* area = clientArea;
    Picture3 = new QLabel(area);
    Picture3->setObjectName("Picture3");
    Picture3->setGeometry(7, 414, 89, 23);
    QFont serif("Liberation Serif");
    serif.setPointSizeF(6.75);
    Picture3->setFont(serif);
    Picture3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const int lefts[] = {184, 428};
    for (int k = 0; k < 2; ++k) {
        auto* bar = new ReferenceLineBar(area);
        bar->setObjectName(k == 0 ? "HScroll1" : "HScroll2");
        bar->setGeometry(lefts[k], 414, 105, 19);
        bar->setRange(0, LastColumn);
        bar->setPageStep(25);
        bar->setValue(k == 0 ? 175 : 350);
        TakeFocusByKeys(*bar);
        // Connected after the starting value is set, so building a bar does not run
        // RefLineScrolled. That method uses HScroll1, HScroll2 and the boxes, which are assigned
        // at the end of the loop.
        connect(bar, &QScrollBar::valueChanged, this, [this, k] { RefLineScrolled(k); });
        auto* box = new RollNumberBox(*bar, area);
        box->setObjectName(k == 0 ? "Picture1" : "Picture2");
        box->setGeometry(lefts[k] + 16, 414, 73, 19);
        // Spreads the box's width over the whole graph, multiplying before the whole-number
        // division to keep precision. With 73 inner pixels, x = 0 gives column 0, while x = 73
        // would give GraphPoints, one too many, and is held at LastColumn. The minimum width of 1
        // prevents a division by zero.
        box->OnClick = [bar, box](int x) {
            const int inner = std::max(1, box->contentsRect().width());
            bar->setValue(std::min(LastColumn, x * GraphPoints / inner));
        };
        // These limits hold for the box's arrows alone: the bar's own minimum is still 0, and a
        // click at the box's left edge reaches it.
        box->OnArrow = [bar](int step) {
            // The left arrow stops at column 1, the right one at the bar's maximum.
            if ((step < 0 && bar->value() > 1) || (step > 0 && bar->value() < LastColumn))
                bar->setValue(bar->value() + step);
        };
        (k == 0 ? HScroll1 : HScroll2) = bar;
        (k == 0 ? Picture1 : Picture2) = box;
    }
}

void frmBankroll::RefLineScrolled(int line) {
    Game& game = TheGame();
    BankrollGraphSession& session = game.Session.BankrollGraph;
    const size_t k = static_cast<size_t>(line);
    // Ctrl and Shift as they were when the pointer moved the line, else as they are now.
    const Qt::KeyboardModifiers keys = m_pointerOnGraph ? m_pointerKeys : QApplication::keyboardModifiers();
    // In the inner call of a linked move the flag already holds the opposite curve, and reading
    // Ctrl again would overwrite it.
    if (!m_linkingRefLines)
        session.RefLineOnLevel[k] = (keys & Qt::ControlModifier) != 0;
    session.RefLineX[k] = (line == 0 ? HScroll1 : HScroll2)->value();
    session.RefLineLastDrawn = line;
    ShowRefLines();
    if (m_linkingRefLines || (keys & Qt::ShiftModifier) == 0)
        return;
    // Shift brings the other line to the same point, marking the other curve.
    m_linkingRefLines = true;
    // Turns 0 into 1 and 1 into 0. The curve is chosen before the other bar moves, because that
    // move redraws at once.
    const size_t other = 1 - k;
    session.RefLineOnLevel[other] = !session.RefLineOnLevel[k];
    QScrollBar* otherBar = line == 0 ? HScroll2 : HScroll1;
    // A bar set to the value it already has sends no signal, so the changed curve must then be
    // drawn directly.
    if (otherBar->value() != session.RefLineX[k])
        otherBar->setValue(session.RefLineX[k]);
    else
        ShowRefLines();
    // Left on, this flag would make later moves ignore both Ctrl and Shift.
    m_linkingRefLines = false;
}

void frmBankroll::PointerOnGraph(QMouseEvent& event) {
    if (!TheGame().State.Bankroll.GraphRefLinesOn)
        return;
    const Qt::MouseButtons buttons = event.buttons();
    QScrollBar* bar = buttons == Qt::LeftButton ? HScroll1 : buttons == Qt::RightButton ? HScroll2 : nullptr;
    if (bar == nullptr)
        return;
    // The picture's border is one pixel wide.
    const double x = std::clamp(event.position().x() - 1, 0.0, static_cast<double>(LastColumn));
    // Halves round to the even column: a pointer at 101.5 gives 100.5 and so column 100, while
    // 102.5 gives 101.5 and so column 102. Clamping beforehand keeps the result within the bar's
    // range.
    const int column = static_cast<int>(std::nearbyint(x));
    // The bar signals its change during setValue, so RefLineScrolled sees this flag and this
    // event's keys before the flag is cleared below.
    m_pointerOnGraph = true;
    m_pointerKeys = event.modifiers();
    if (column != bar->value())
        bar->setValue(column);
    else
        RefLineScrolled(bar == HScroll1 ? 0 : 1);  // Ctrl or Shift pressed or released in place
    m_pointerOnGraph = false;
}

// Works out both marks, their value texts, the roll numbers and the difference text afresh from
// the state and session, so it can be called after any change to them. The level line is figured
// first.
void frmBankroll::ShowRefLines() {
    Game& game = TheGame();
    Trapped("Form Bankroll Moving Average",
            [&] { FigureLevelLine(game.State.Bankroll, game.State.Counters.RollCount[0]); });
    const GameState& state = game.State;
    const BankrollHistory& history = state.Bankroll;
    const BankrollGraphSession& session = game.Session.BankrollGraph;
    const GraphColorSet& colors = GraphColors(history.GraphColorScheme);
    BankrollGraphPicture::RefLineMark marks[2];
    for (size_t k = 0; k < 2; ++k) {
        marks[k].Shown = history.GraphRefLinesOn;
        marks[k].X = session.RefLineX[k];
        marks[k].Color = k == 0 ? colors.RefLine1 : colors.RefLine2;
        Money value;
        // Row and text are emptied before the attempt, so a column without a value does not keep
        // what an earlier column showed.
        marks[k].Y = -1;
        RefLineValueText[k].clear();
        Trapped("Form Bankroll Reference Line", [&] {
            if (RefLineValue(history, session, static_cast<int>(k), state.Bets.InvestedBankroll, value)) {
                marks[k].Y = GraphRow(history.GraphTop, history.GraphScale, value);
                RefLineValueText[k] = QString::fromStdString(WholeNumberText(value.ToDouble()));
            }
        });
        // The first graph point, rounded down, is the roll number at column 0. If it is 1000, a
        // line at column 175 shows 1175.
        const int64_t roll = history.BankrollPoint[0].FloorWhole() + session.RefLineX[k];
        (k == 0 ? Picture1 : Picture2)
            ->setText(QString::fromStdString(WholeNumberText(static_cast<double>(roll))));
    }
    // Handed over once both marks are complete, together with the line that moved last.
    pictureBankrollGraph->SetRefLines(marks[0], marks[1], session.RefLineLastDrawn);
    Trapped("Form Bankroll Reference Line", [&] {
        const auto lines = RefLineDeltaLines(history, session, state.Bets.InvestedBankroll);
        Picture3->setText(QString::fromStdString(lines[0] + "\n" + lines[1]));
    });
    // RefLineValueText is plain text that repaints nothing when it changes, so a repaint is asked
    // for here, limited to the strip from x 16 to 81 and y 171 to 341.
    clientArea->update(QRect(16, 171, 66, 171));
}

}  // namespace rv
