/*
 * Builds and runs the Bankroll window: its controls, figures, colours and painted frames around
 * the graph picture. The game state holds the settings and points. SyncBankrollWindow copies the
 * settings into the menus and controls, and ResetBankrollGraph fits the scale before it redraws
 * the picture and labels. After rolls, UpdateAfterRolls adds just the new points where it can and
 * falls back to the full redraw where it can't. Most steps that compute figures run through
 * Trapped, so a failed one is recorded and the steps after it still run.
 */
#include "logs/ui/frmBankroll.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>

#include "commands/roll_dice.h"
#include "common/color.h"
#include "common/ui/window_helpers.h"
#include "game/game.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drawn_surface.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "kit/ui/normal_window_state.h"
#include "kit/ui/owned_tool_window.h"
#include "kit/ui/scroll_bar_focus.h"
#include "logs/bankroll_graph_text.h"
#include "logs/bankroll_level_line.h"
#include "logs/log_window_options.h"
#include "logs/ui/bankroll_graph_picture.h"
#include "logs/ui/graph_picture_button.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// The size of the client area alone; the menu bar's height is added to it when the window's size
// is fixed.
constexpr int InnerWidth = 640;
constexpr int InnerHeight = 440;
// Used both to place the graph picture and to draw the bevel round it, so the two stay together
// when these change.
constexpr int GraphLeft = 96;
constexpr int GraphTop = 104;
// Every step of the graph's full redraw records its failure under this name and the redraw goes on.
constexpr const char* ResetGraphPlace = "Reset Bankroll Graph";

QColor Palette(int index) {
    const Rgb color = PaletteColor(index);
    return QColor(color.Red, color.Green, color.Blue);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(align);
    return label;
}

// A caption written down the window, one letter a line, sized by the font in use: the face that stands
// in for Arial on the player's machine may need more room than the designed box, and the caption then
// grows about the box's centre rather than losing its last letters.
class VerticalCaption : public QLabel {
public:
    // Splitting at the empty string yields single letters with empty parts at the ends, which are
    // skipped; joined by line breaks, "BANKROLL" becomes eight lines.
    VerticalCaption(const QString& word, QRect designed, QWidget* parent)
        : QLabel(word.split("", Qt::SkipEmptyParts).join('\n'), parent), m_designed(designed) {
        setAlignment(Qt::AlignHCenter);
        LayOut();
    }

protected:
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        // The caption gets its own font after it is constructed, so the box measured in the
        // constructor has to be measured again here.
        if (event->type() == QEvent::FontChange)
            LayOut();
    }

private:
    void LayOut() {
        // The 1000 by 1000 rectangle is only room to measure in, large enough that the text
        // doesn't have to fit the present box.
        const QRect text =
            fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignHCenter, this->text());
        // The box is never smaller than the designed one and keeps its centre. With the designed
        // box at rows 192 to 328, a text 160 pixels high gives rows 181 to 340, so it grows by
        // about the same amount above and below.
        QRect place(QPoint(), text.size().grownBy(contentsMargins()).expandedTo(m_designed.size()));
        place.moveCenter(m_designed.center());
        setGeometry(place);
    }

    QRect m_designed;
};

// The first size from 9 down to 6 points at which the text is narrower than 74 pixels.
void FitFigure(QLabel& label, const QString& text) {
    // Sizes 9, 8 and 7 are measured in turn. Size 6 is the floor: it is taken without measuring
    // when none of the others is narrow enough. The limit of 74 is the width of the labels in the
    // left panel.
    int size = 9;
    for (; size > 6; --size) {
        if (QFontMetrics(ArialFont(size)).horizontalAdvance(text) < 74)
            break;
    }
    label.setFont(ArialFont(size));
    label.setText(text);
}

// The style of the speed bar: the usual scroll bar with a grey handle in a dark outline, plainly seen
// on its light track, and the focus on the handle.
class SpeedBarStyle : public FocusedThumbStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // The base drawing comes first because the handle is then painted over it. That would also
        // cover a focus mark drawn earlier, so DrawThumbFocus comes last.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar)
            return;
        const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
        // There is no handle to paint when the style gives it no room.
        if (handle.isEmpty())
            return;
        painter->save();
        painter->fillRect(handle, QColor(160, 160, 160));
        painter->setPen(QColor(64, 64, 64));
        // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
        // height, so both are cut by 1 to stay within the handle.
        painter->drawRect(handle.adjusted(0, 0, -1, -1));
        // White lines just inside the top and left edges make the handle look raised.
        painter->setPen(Qt::white);
        painter->drawLine(handle.left() + 1, handle.top() + 1, handle.right() - 1, handle.top() + 1);
        painter->drawLine(handle.left() + 1, handle.top() + 1, handle.left() + 1, handle.bottom() - 1);
        painter->restore();
        DrawThumbFocus(option, painter, widget);
    }
};

}  // namespace

// The order matters: the menus come first because the bar's height places the client area, and the
// client area comes before the controls, which are its children. Only when the menus and controls
// all exist may SyncBankrollWindow and ResetBankrollGraph run, since between them they write to
// nearly every one.
frmBankroll::frmBankroll(Game& game, StatisticsRefresh& refresh, StatisticsWindows& windows, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::Bankroll, game.State.Windows.BankrollWindow, table),
      m_windows(windows) {
    // A small window of the table's with a fixed border: no minimise or maximise box and no place in
    // the task bar.
    FrameAsOwnedToolWindow(*this);
    // A window manager that draws both boxes all the same must not take it out of sight: no task bar
    // would list it.
    KeepWindowStateNormal(*this);
    setObjectName("frmBankroll");
    setWindowTitle("Bankroll");
    setFont(ArialFont(9));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Palette(7));
    colors.setColor(QPalette::WindowText, Palette(9));
    setPalette(colors);
    setAutoFillBackground(true);

    BuildMenus();
    // The height is taken after BuildMenus, so it is that of the filled bar in the font set above.
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, InnerWidth, menuHeight);
    // The client area below the menu bar, which the window paints its frames and read-outs on.
    auto* area = new DrawnSurface(this);
    // The painting stays in this class, where it can read the game state and the reference line
    // values; the surface only calls back.
    area->Paint = [this](QPainter& painter) { PaintClient(painter); };
    clientArea = area;
    clientArea->setObjectName("clientArea");
    clientArea->setGeometry(0, menuHeight, InnerWidth, InnerHeight);
    BuildControls();
    BuildFigures();
    BuildReferenceLineControls();
    BuildHyperDriveControls();
    EnterPressesFocusedButtons(*this);
    setFixedSize(InnerWidth, InnerHeight + menuHeight);
    ScaleFormForDpi(*this);

    // The settings are copied first, because this also prepares the moving average series, or the
    // high and low, before the graph is fitted and drawn.
    SyncBankrollWindow();
    ResetBankrollGraph(false);
}

// Places the scale and position buttons, the labels round the graph and the graph picture. The
// texts given here are placeholders where a later refresh fills them in, such as the scale labels
// and the roll numbers.
void frmBankroll::BuildControls() {
    QWidget* area = clientArea;
    // The pointers to the members let one loop create the four buttons. The three arrays run in
    // parallel, so a new button needs an entry at the same place in each, and a higher loop count.
    const std::pair<GraphPictureButton**, GraphPictureButton::Glyph> buttons[] = {
        {&picLargerUp, GraphPictureButton::Glyph::Larger},
        {&picSmallerUp, GraphPictureButton::Glyph::Smaller},
        {&picUpScaleUp, GraphPictureButton::Glyph::MoveUp},
        {&picDownScaleUp, GraphPictureButton::Glyph::MoveDown}};
    const char* names[] = {"picLargerUp", "picSmallerUp", "picUpScaleUp", "picDownScaleUp"};
    const int tops[] = {8, 32, 120, 368};
    for (int k = 0; k < 4; ++k) {
        auto* button = new GraphPictureButton(buttons[k].second, area);
        button->setObjectName(names[k]);
        button->move(15, tops[k] - 1);
        *buttons[k].first = button;
    }
    GameState& state = TheGame().State;
    // The bankroll is read at each click, not once when the window is built, so the scale step
    // works from the present amount.
    const auto bankroll = [&state] { return state.Bets.BetAmount[bet::Bankroll]; };
    // The four buttons follow one pattern: change the scale or top in the game state, then redraw
    // whole. The redraw stands outside the trapped step, so it takes place even when the change
    // failed.
    picLargerUp->OnAction = [this, bankroll] {
        Trapped("Form Bankroll Larger Scale",
                [&] { LargerScale(TheGame().State.Bankroll, TheGame().Session.BankrollGraph, bankroll()); });
        ResetBankrollGraph(false);
    };
    picSmallerUp->OnAction = [this, bankroll] {
        Trapped("Form Bankroll Smaller Scale",
                [&] { SmallerScale(TheGame().State.Bankroll, TheGame().Session.BankrollGraph, bankroll()); });
        ResetBankrollGraph(false);
    };
    picUpScaleUp->OnAction = [this] {
        Trapped("Form Bankroll Move Up", [&] { MoveGraphUp(TheGame().State.Bankroll); });
        ResetBankrollGraph(false);
    };
    picDownScaleUp->OnAction = [this] {
        Trapped("Form Bankroll Move Down", [&] { MoveGraphDown(TheGame().State.Bankroll); });
        ResetBankrollGraph(false);
    };
    MakeLabel(area, "Label1", "Larger scale", {48, 11, 90, 17});
    MakeLabel(area, "Label3", "Smaller scale", {48, 35, 90, 17});
    lblMovingAverage = MakeLabel(area, "lblMovingAverage", "", {16, 65, 153, 17});

    // The labels stand about 50 pixels apart because ShowScaleLabels gives them the values of rows
    // 0, 50, 100 and so on down to 300.
    const int scaleTops[] = {97, 148, 198, 248, 298, 348, 398};
    const char* designCaptions[] = {"150", "100", "50", "0", "-50", "-100", "-150"};
    for (int j = 0; j < 7; ++j) {
        lblScale[static_cast<size_t>(j)] =
            MakeLabel(area, "", designCaptions[j], {16, scaleTops[j], 76, 17}, Qt::AlignRight | Qt::AlignTop);
        lblScale[static_cast<size_t>(j)]->setObjectName(QString("lblScale(%1)").arg(j));
    }
    auto* vertical = new VerticalCaption("BANKROLL", {12, 192, 15, 137}, area);
    vertical->setObjectName("Label7");
    vertical->setFont(ArialFont(9.75));

    pictureBankrollGraph = new BankrollGraphPicture(TheGame(), area);
    pictureBankrollGraph->move(GraphLeft, GraphTop);
    pictureBankrollGraph->OnPointer = [this](QMouseEvent& event) { PointerOnGraph(event); };
    // A release passes the focus to a line's scroll bar, the left button to the first and the
    // right button to the second, so the arrow keys can then step that line. With the reference
    // lines off the bars are hidden and the focus stays where it was. The bars are created after
    // this handler is set, which works because they are looked up at the release.
    pictureBankrollGraph->OnPointerReleased = [this](QMouseEvent& event) {
        if (!TheGame().State.Bankroll.GraphRefLinesOn)
            return;
        if (event.button() == Qt::LeftButton)
            HScroll1->setFocus();
        else if (event.button() == Qt::RightButton)
            HScroll2->setFocus();
    };

    lblRollsLeft = MakeLabel(area, "lblRollsLeft", "1", {96, 416, 81, 17});
    QLabel* rolls = MakeLabel(area, "Label6", "Rolls", {328, 416, 65, 17}, Qt::AlignHCenter | Qt::AlignTop);
    rolls->setFont(ArialFont(12));
    lblRollsRight =
        MakeLabel(area, "lblRollsRight", "525", {536, 416, 87, 17}, Qt::AlignRight | Qt::AlignTop);
}

// Lays the labels and figures inside the two frames that PaintClient draws, so a change of
// position here has to be matched there. ShowBankrollInfo fills in the figures.
void frmBankroll::BuildFigures() {
    QWidget* area = clientArea;
    MakeLabel(area, "Label2", "Total Rolls:", {160, 23, 73, 17}, Qt::AlignRight | Qt::AlignTop);
    MakeLabel(area, "Label8", "Rolls / hr:", {160, 42, 73, 17}, Qt::AlignRight | Qt::AlignTop);
    MakeLabel(area, "Label9", "Sim hrs:", {160, 61, 73, 17}, Qt::AlignRight | Qt::AlignTop);
    MakeLabel(area, "Label4", "High:", {464, 23, 56, 17}, Qt::AlignRight | Qt::AlignTop);
    MakeLabel(area, "Label11", "Current:", {464, 42, 64, 17}, Qt::AlignRight | Qt::AlignTop);
    MakeLabel(area, "Label5", "Low:", {472, 61, 56, 17}, Qt::AlignRight | Qt::AlignTop);
    lblTotalRolls = MakeLabel(area, "lblTotalRolls", "0", {247, 22, 74, 15});
    lblRollsPerHour = MakeLabel(area, "lblRollsPerHour", "", {247, 41, 74, 15});
    lblSimHours = MakeLabel(area, "lblSimHours", "0", {247, 61, 74, 15});
    lblHigh = MakeLabel(area, "lblHigh", "", {522, 22, 91, 15}, Qt::AlignRight | Qt::AlignTop);
    lblCurrent = MakeLabel(area, "lblCurrent", "", {530, 42, 83, 15}, Qt::AlignRight | Qt::AlignTop);
    lblLow = MakeLabel(area, "lblLow", "", {530, 61, 83, 15}, Qt::AlignRight | Qt::AlignTop);
}

void frmBankroll::BuildHyperDriveControls() {
    QWidget* area = clientArea;
    cmdHyperDriveActive = new QPushButton(" Start Hyper-&Drive", area);
    cmdHyperDriveActive->setObjectName("cmdHyperDriveActive");
    cmdHyperDriveActive->setGeometry(337, 24, 113, 30);
    cmdHyperDriveActive->setFont(ArialFont(9));
    connect(cmdHyperDriveActive, &QPushButton::clicked, this, [this] {
        // The run goes on inside this click; the window may be closed meanwhile, so nothing of it is
        // touched afterwards.
        Game& game = TheGame();
        // The game is held in a local reference, so the call itself needs nothing from the window
        // once it has begun.
        CommandHyperDriveActive(game);
    });
    hscrThrottle = new QScrollBar(Qt::Horizontal, area);
    hscrThrottle->setObjectName("hscrThrottle");
    hscrThrottle->setGeometry(337, 53, 113, 17);
    // SyncBankrollWindow checks the saved throttle against the same limits, 0 and 10, so the two
    // must change together.
    hscrThrottle->setRange(0, 10);
    hscrThrottle->setPageStep(2);
    // 10, the slowest, at the left and 0 at the right: the bar runs from right to left as a whole, so
    // its arrows, the track and the arrow keys all move the handle the way they point. (A scroll bar
    // inverts its keys by default, for Page Up to go up.)
    hscrThrottle->setLayoutDirection(Qt::RightToLeft);
    hscrThrottle->setInvertedControls(false);
    // The usual style draws the handle nearly white on a light track, hard to find on the window.
    auto* style = new SpeedBarStyle;
    // setStyle does not take ownership of a style, so the window is made its parent and deletes
    // it.
    style->setParent(this);
    hscrThrottle->setStyle(style);
    TakeFocusByKeys(*hscrThrottle);
    // Moving the bar takes effect at once, also during a run. Code that only wants to show a value
    // must block the bar's signals, as SyncBankrollWindow does.
    connect(hscrThrottle, &QScrollBar::valueChanged, this,
            [this](int value) { SetHyperDriveThrottle(TheGame().State.Roll, value); });
    QLabel* slow = MakeLabel(area, "Label10", "slow", {336, 68, 40, 14});
    QLabel* fast = MakeLabel(area, "Label12", "fast", {416, 68, 34, 14}, Qt::AlignRight | Qt::AlignTop);
    for (QLabel* label : {slow, fast})
        label->setFont(ArialFont(8.25));
    lblAutoPrint =
        MakeLabel(area, "lblAutoPrint", "Auto-Print ON", {336, 80, 113, 17}, Qt::AlignHCenter | Qt::AlignTop);
    QPalette blue = lblAutoPrint->palette();
    blue.setColor(QPalette::WindowText, Palette(1));
    lblAutoPrint->setPalette(blue);
}

// Copies one way, from the game state to the window, and can be called again whenever settings
// change. It leaves the graph itself undrawn, so callers follow it with ResetBankrollGraph when
// the picture has to change too.
void frmBankroll::SyncBankrollWindow() {
    Game& game = TheGame();
    GameState& state = game.State;
    BankrollHistory& history = state.Bankroll;
    mnuShowLoggedMessages->setChecked((state.Settings.NoticeFlags & NoticeAutoBetHyperDrive) != 0);
    lblAutoPrint->setVisible(history.GraphAutoPrintOn);
    mnuAutoPrint->setChecked(history.GraphAutoPrintOn);
    for (int k = 0; k < 3; ++k) {
        // Exactly one entry of each group ends up checked when the saved value is 0, 1 or 2, and
        // none for another value.
        mnuAutoAdjustType[static_cast<size_t>(k)]->setChecked(history.GraphAdjustType == k);
        mnuGraphType[static_cast<size_t>(k)]->setChecked(history.GraphStyle == k);
    }
    mnuDisplayGridLines->setChecked(history.GraphGridLinesOn);
    mnuDisplayAverage->setChecked(history.GraphAverageOn);
    // Both branches do more than set a text: with the average on, MovingAverageCaption also
    // rebuilds the series; with it off, the high and low are computed from the history and the
    // present bankroll.
    if (history.GraphAverageOn)
        lblMovingAverage->setText(MovingAverageCaption());
    else
        ComputeBankrollHighLow(history, state.Bets.BetAmount[bet::Bankroll]);
    lblMovingAverage->setVisible(history.GraphAverageOn);
    HyperDriveRunChanged(state.Roll.HyperDriveOn);
    {
        // The bars are only being set to the saved columns. Without the blockers each change would
        // be signalled as if the player had scrolled, the first one while the second bar still
        // held its old column.
        const QSignalBlocker quiet1(HScroll1);
        const QSignalBlocker quiet2(HScroll2);
        HScroll1->setValue(game.Session.BankrollGraph.RefLineX[0]);
        HScroll2->setValue(game.Session.BankrollGraph.RefLineX[1]);
    }
    // A saved throttle outside 0 to 10, which the bar could not show, is replaced by 0, the fast
    // end.
    if (state.Roll.HyperDriveThrottle < 0 || state.Roll.HyperDriveThrottle > 10) {
        SetHyperDriveThrottle(state.Roll, 0);
    } else {
        // Here the value is already in the game state, so the bar is moved without telling its
        // handler to set it again.
        const QSignalBlocker quiet(hscrThrottle);
        hscrThrottle->setValue(state.Roll.HyperDriveThrottle);
    }
    mnuDisplayRefLines->setChecked(history.GraphRefLinesOn);
    // The two bars, their number boxes and Picture3 appear and vanish together. The value
    // read-outs are painted rather than being widgets, so PaintClient makes the same check for
    // them.
    for (QWidget* control : std::initializer_list<QWidget*>{HScroll1, HScroll2, Picture1, Picture2, Picture3})
        control->setVisible(history.GraphRefLinesOn);
    ApplyColorScheme();
}

// Brings the number boxes and the colour menu into line with the saved scheme. The graph takes on
// new colours only when it is redrawn.
void frmBankroll::ApplyColorScheme() {
    const BankrollHistory& history = TheGame().State.Bankroll;
    // The reference above names the same history object that this call is given, so the lines
    // below read the scheme as the call leaves it.
    SetGraphColorScheme(TheGame().State.Bankroll, history.GraphColorScheme);
    const GraphColorSet& colors = GraphColors(history.GraphColorScheme);
    const std::pair<RollNumberBox*, int> boxes[] = {{Picture1, colors.RefLine1}, {Picture2, colors.RefLine2}};
    for (const auto& [box, text] : boxes) {
        QPalette boxColors = box->palette();
        boxColors.setColor(QPalette::Window, Palette(colors.Back));
        boxColors.setColor(QPalette::WindowText, Palette(text));
        box->setPalette(boxColors);
    }
    for (int k = 0; k < GraphColorSchemeCount; ++k)
        mnuSetColor[static_cast<size_t>(k)]->setChecked(k == history.GraphColorScheme);
}

// Despite returning only a text, this rebuilds the whole average series, so it is no cheap getter
// to call for a label. A length of 0 stands for the average over all rolls.
QString frmBankroll::MovingAverageCaption() {
    GameState& state = TheGame().State;
    // A series cut short by a trapped error keeps the caption of the length asked for.
    QString caption = state.Bankroll.GraphAverageRolls == 0
                          ? QString("All rolls average")
                          : QString::number(state.Bankroll.GraphAverageRolls) + " roll moving average";
    // The assignment happens only when the build succeeds; a trapped error leaves the caption
    // prepared above.
    Trapped("Form Bankroll Moving Average", [&] {
        caption = QString::fromStdString(BuildMovingAverageSeries(state.Bankroll, state.Counters.RollCount[0],
                                                                  state.Bets.BetAmount[bet::Bankroll]));
    });
    return caption;
}

// The full redraw, in an order that matters: the level line is figured first, then the scale and
// top are fitted, and only then are the labels written and the picture drawn, since they depend on
// that fit. Each step is trapped on its own, so a figure that fails does not keep the graph from
// being drawn.
void frmBankroll::ResetBankrollGraph(bool recentre) {
    Trapped("Form Bankroll Moving Average",
            [&] { FigureLevelLine(TheGame().State.Bankroll, TheGame().State.Counters.RollCount[0]); });
    // This redraw does what GraphRestarted asked for, so the next refresh may go back to adding
    // points.
    m_fullRedrawPending = false;
    Trapped(ResetGraphPlace, [&] {
        Game& game = TheGame();
        FitBankrollGraph(game.State.Bankroll, game.Session.BankrollGraph,
                         game.State.Bets.BetAmount[bet::Bankroll], recentre, false);
    });
    ShowScaleLabels();
    ShowBankrollInfo(ResetGraphPlace);
    Trapped(ResetGraphPlace, [&] { pictureBankrollGraph->Redraw(); });
    // Both lines are drawn afresh on the whole graph, line 2 last.
    TheGame().Session.BankrollGraph.RefLineLastDrawn = 1;
    // The reference lines are not part of the kept picture, so they are placed after it has been
    // redrawn.
    ShowRefLines();
}

// Only sets a flag, which costs nothing when several graphs start between two refreshes:
// UpdateAfterRolls then redraws once, for the last of them.
void frmBankroll::GraphRestarted() {
    m_fullRedrawPending = true;
}

// The caption follows the flag passed in, not the button's own state, so it is also right when the
// run was started or stopped elsewhere.
void frmBankroll::HyperDriveRunChanged(bool running) {
    cmdHyperDriveActive->setText(running ? "Stop Hyper-&Drive" : "Start Hyper-&Drive");
}

// The refresh after rolls, kept cheap because it runs again and again during Hyper-Drive. Normally
// it adds the new points and updates the figures and lines; a restarted graph or one that no
// longer fits goes to ResetBankrollGraph instead, which does all of that itself.
void frmBankroll::UpdateAfterRolls() {
    // In Hyper-Drive the rolls leave the level line to the window (see TableWindowView).
    Trapped("Form Bankroll Moving Average",
            [&] { FigureLevelLine(TheGame().State.Bankroll, TheGame().State.Counters.RollCount[0]); });
    // A new graph, or under automatic adjustment a point off the area, redraws the whole graph.
    bool redrawWhole = m_fullRedrawPending;
    // Must be read before PlotNewPoints moves the count on, as the loop below needs both the old
    // and the new count.
    const int32_t drawnBefore = pictureBankrollGraph->DrawnCount();
    // If plotting ends in a trapped error, redrawWhole stays false and the refresh goes on with
    // the points drawn so far.
    if (!redrawWhole)
        Trapped("Form Bankroll Plot Points", [&] { redrawWhole = pictureBankrollGraph->PlotNewPoints(); });
    if (redrawWhole) {
        ResetBankrollGraph(false);
        return;
    }
    // A line whose column took a new point is drawn again over it, and so over the other line.
    BankrollGraphSession& session = TheGame().Session.BankrollGraph;
    for (int32_t line = 0; line < 2; ++line) {
        // Columns count from 0 and points from 1. A line at column 99 marks point 100: if the
        // count went from 95 to 103 the point is new and this line goes on top. If it went from
        // 100 to 103 the point was already there and the order stays. When both lines take a new
        // point, the second wins because it is checked last.
        const int32_t point = session.RefLineX[static_cast<size_t>(line)] + 1;
        if (drawnBefore < point && point <= pictureBankrollGraph->DrawnCount())
            session.RefLineLastDrawn = line;
    }
    ShowBankrollInfo("Form Bankroll Info");
    // A new point may land under a reference line and change what it marks.
    if (TheGame().State.Bankroll.GraphRefLinesOn)
        ShowRefLines();
}

// The frames and read-outs painted by PaintClient depend on the settings too, so the client area
// is repainted along with the controls and the graph.
void frmBankroll::ReapplySettings() {
    clientArea->update();
    SyncBankrollWindow();
    ResetBankrollGraph(false);
}

// The jump is left out while a button is held, as it would pull the pointer away in the middle of
// a drag. The base class is called in either case.
void frmBankroll::Activated() {
    // The pointer jumps to the Hyper-Drive button unless a mouse button is held down.
    if (TheGame().State.Settings.SnapMouseOn && QGuiApplication::mouseButtons() == Qt::NoButton &&
        isVisible())
        QCursor::setPos(cmdHyperDriveActive->mapToGlobal(cmdHyperDriveActive->rect().center()));
    StatisticsWindow::Activated();
}

void frmBankroll::ShowScaleLabels() {
    const GameState& state = TheGame().State;
    const BankrollHistory& history = state.Bankroll;
    for (int j = 0; j < 7; ++j) {
        // Each label has its own trap: one value that fails leaves that label with its earlier
        // text, and the others are still written.
        Trapped(ResetGraphPlace, [&] {
            // GraphTop is the amount at the top row and GraphScale the amount per pixel. With a
            // top of 1,150 and a scale of 1 the labels read 1,150, 1,100 and so on down to 850; a
            // scale of 2 would end at 550.
            const Money value = history.GraphTop - history.GraphScale * int64_t{50 * j};
            lblScale[static_cast<size_t>(j)]->setText(
                QString::fromStdString(WholeNumberText(value.ToDouble())));
        });
    }
    // Entry 0 of the points holds the number of the graph's first roll, not a bankroll. With 526
    // there and 525 points, the labels at the two ends stand for rolls 526 and 1050.
    const int64_t first = history.BankrollPoint[0].FloorWhole();
    lblRollsLeft->setText(QString::fromStdString(WholeNumberText(static_cast<double>(first))));
    lblRollsRight->setText(
        QString::fromStdString(WholeNumberText(static_cast<double>(first + GraphPoints - 1))));
}

// Also called from ResetBankrollGraph, hence the place passed in: a failure is recorded under the
// name of the work that was going on.
void frmBankroll::ShowBankrollInfo(const char* place) {
    const GameState& state = TheGame().State;
    const BankrollHistory& history = state.Bankroll;
    const int32_t rolls = state.Counters.RollCount[0];
    lblTotalRolls->setText(QString::fromStdString(TotalRollsText(rolls)));
    FitFigure(*lblSimHours, QString::fromStdString(SimHoursText(rolls, state.Settings.RollsPerHour)));
    FitFigure(*lblRollsPerHour, QString::fromStdString(RollsPerHourText(state.Settings.RollsPerHour)));
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    // One flag serves all three figures, so they share one format. A single fraction in the high,
    // the low, the bankroll or even the betting unit turns it off for all of them.
    const bool whole = state.Bets.BetAmount[bet::BettingUnit].IsWhole() && history.HighBankroll.IsWhole() &&
                       history.LowBankroll.IsWhole() && bankroll.IsWhole();
    const std::pair<QLabel*, Money> figures[] = {
        {lblHigh, history.HighBankroll}, {lblCurrent, bankroll}, {lblLow, history.LowBankroll}};
    for (const auto& [label, amount] : figures) {
        QPalette colors = label->palette();
        // Only amounts below zero get colour 12; zero itself keeps the usual 9.
        colors.setColor(QPalette::WindowText, Palette(amount < Money() ? 12 : 9));
        label->setPalette(colors);
        // Plain copies, because before C++20 a lambda may not capture the names of a structured
        // binding.
        QLabel* shown = label;
        const Money figure = amount;
        Trapped(place, [&] { shown->setText(QString::fromStdString(PanelAmountText(figure, whole))); });
    }
}

// Paints what is not a widget: the bevels, the reference line read-outs and the panel frames.
// Because of that, a new text in RefLineValueText is seen only after the client area has been
// repainted.
void frmBankroll::PaintClient(QPainter& painter) {
    const BankrollHistory& history = TheGame().State.Bankroll;
    DrawBevelBox(painter, false, 2, GraphLeft, pictureBankrollGraph->width(), GraphTop,
                 pictureBankrollGraph->height());
    if (history.GraphRefLinesOn) {
        for (const QScrollBar* bar : {HScroll1, HScroll2})
            DrawBevelBox(painter, false, 2, bar->x(), bar->width(), bar->y(), bar->height());
        const GraphColorSet& colors = GraphColors(history.GraphColorScheme);
        const int tops[] = {171, 323};
        const int lineColors[] = {colors.RefLine1, colors.RefLine2};
        for (int k = 0; k < 2; ++k) {
            painter.setPen(Qt::black);
            // The outline covers 65 by 18 pixels, one more each way than the numbers given, which
            // is the size the bevel is drawn around. The fill then starts one pixel in and takes
            // 63 by 16, leaving the outline whole.
            painter.drawRect(16, tops[k], 64, 17);
            DrawBevelBox(painter, false, 2, 16, 65, tops[k], 18);
            painter.fillRect(17, tops[k] + 1, 63, 16, Palette(colors.Back));
            painter.setPen(Palette(lineColors[k]));
            painter.setFont(ArialFont(9));
            painter.drawText(QRect(17, tops[k] + 1, 63, 16), Qt::AlignHCenter | Qt::AlignTop,
                             RefLineValueText[static_cast<size_t>(k)]);
        }
        painter.setPen(Palette(9));
        // The first point is repeated at the end because a polyline does not close itself; the
        // result is a small triangle pointing up.
        painter.drawPolyline(QPolygon({{7, 411}, {19, 411}, {13, 401}, {7, 411}}));
    }
    DrawFormBorder3D(painter, *clientArea);
    // The white frames lie one pixel right of and below the black ones and are drawn first, so
    // black wins where they cross and the panels look engraved.
    painter.setPen(Qt::white);
    painter.drawRect(465, 18, 158, 63);
    painter.drawRect(161, 18, 162, 63);
    painter.setPen(Qt::black);
    painter.drawRect(464, 17, 158, 63);
    painter.drawRect(160, 17, 162, 63);
}

}  // namespace rv
