/*
 * Shows the roll totals as a chart in two layers that follow the game's settings. DrawFrame paints
 * the grid, headings and row labels into m_frame, and PaintChart copies that pixmap at each
 * repaint and draws m_figures over it. A menu entry writes its choice into the settings, and
 * ReapplySettings reads them back into the check marks, the frame and the figures. The scroll
 * bars' values are the offset that frame, figures and labels share. While m_syncing is set, the
 * code and not the user is changing a control, so handlers store no scroll place and mark no
 * change.
 */
#include "stats/ui/frmRollTotals.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "game/game.h"
#include "game/game_modified.h"
#include "game/help_topics.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "kit/ui/list_wheel.h"
#include "printouts/roll_totals_printout.h"
#include "stats/roll_figure_text.h"
#include "stats/statistics_up_to_date.h"
#include "stats/statistics_window_options.h"
#include "stats/ui/roll_totals_drawing.h"

namespace rv {
namespace {

// The surface's designed size: below it the scroll bars are offered.
constexpr int DesignWidth = 640;
constexpr int DesignHeight = 440;
constexpr int ScrollBarThickness = 17;
constexpr int HorizontalScrollMaximum = 520;
constexpr int VerticalScrollMaximum = 400;
constexpr int ScrollLargeChange = 20;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int width, int height,
                  Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->resize(width, height);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

// Without the automatic fill the chart would show through a child label and the Window colour
// would have no effect.
void SetColours(QWidget* widget, const QColor& back, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

frmRollTotals::frmRollTotals(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::RollTotals, game.State.Windows.RollTotalsWindow,
                       table) {
    SetUpFrame("frmRollTotals", "Roll Totals", 9);
    FillGreyBackground(*this);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    picChart = new DrawnSurface(this);
    picChart->setObjectName("picChart");
    picChart->Paint = [this](QPainter& painter) { PaintChart(painter); };
    // Tab reaches the chart, whose keys then scroll it.
    picChart->setFocusPolicy(Qt::StrongFocus);
    // A key held with Ctrl, Alt or Meta is not tried as a scroll key. Qt offers an ignored key
    // event to the parent widget, so keys the chart does not use can still act there.
    picChart->KeyDown = [this](QKeyEvent& event) {
        if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
            !ScrollByKey(event.key()))
            event.ignore();
    };
    BuildMenus();
    BuildLabels();

    hscr = new QScrollBar(Qt::Horizontal, picChart);
    hscr->setObjectName("hscr");
    hscr->setRange(0, HorizontalScrollMaximum);
    vscr = new QScrollBar(Qt::Vertical, picChart);
    vscr->setObjectName("vscr");
    vscr->setRange(0, VerticalScrollMaximum);
    for (QScrollBar* bar : {hscr, vscr}) {
        bar->setPageStep(ScrollLargeChange);
        bar->hide();
        // Dragging the thumb scrolls the chart with it, as every other change does.
        connect(bar, &QScrollBar::valueChanged, this, &frmRollTotals::Scrolled);
    }
    // The wheel over the chart and its table scrolls them up and down. The bar's arrows move them a
    // pixel: a wheel line moves them a large step, so a notch moves them a page.
    ListWheel::Attach(*picChart, *vscr, {}, ScrollLargeChange);

    ScaleFormForDpi(*this);
    resize(DesignWidth, DesignHeight + menuBar->sizeHint().height());
    // A saved scroll place outside a bar's range leaves the bar at 0.
    const WindowOptions& options = game.State.WindowSettings;
    // Moving hscr would otherwise run Scrolled at once, which stores both bars. With 100 and 50
    // saved, it would store 100 and vscr's 0, and the vertical test below would then read 0.
    m_syncing = true;
    if (options.RollTotalsScrollX >= 0 && options.RollTotalsScrollX <= HorizontalScrollMaximum)
        hscr->setValue(options.RollTotalsScrollX);
    if (options.RollTotalsScrollY >= 0 && options.RollTotalsScrollY <= VerticalScrollMaximum)
        vscr->setValue(options.RollTotalsScrollY);
    m_syncing = false;
    ReapplySettings();
}

void frmRollTotals::BuildMenus() {
    mnuDisplay = menuBar->addMenu("&Display");
    mnuDisplay->setObjectName("mnuDisplay");
    for (int32_t i = 0; i < RollTotalsDisplayCount; ++i) {
        QAction* entry = mnuDisplay->addAction(ToQString(RollTotalsRowsOf(i).MenuText));
        entry->setObjectName(QString("mnuDisplayTotals(%1)").arg(i));
        entry->setCheckable(true);
        // Qt has flipped the entry's mark before this runs, so choosing the checked entry clears
        // it. ReapplySettings sets the mark again from the setting.
        connect(entry, &QAction::triggered, this, [this, i] {
            SetRollTotalsDisplay(TheGame().State, i);
            ReapplySettings();
            // A row set of another height may need the scroll bars, or no longer need them.
            ArrangeScrollBars();
        });
        mnuDisplayTotals[static_cast<size_t>(i)] = entry;
    }
    mnuDisplay->addSeparator()->setObjectName("mnubreak1");
    mnuBGC = mnuDisplay->addMenu("&Background Color");
    mnuBGC->setObjectName("mnuBGC");
    for (int32_t i = 0; i < 4; ++i) {
        QAction* entry = mnuBGC->addAction(ToQString(BackColorMenuText(i)));
        entry->setObjectName(QString("mnuBackgroundColor(%1)").arg(i));
        entry->setCheckable(true);
        // The setting holds the colour from RollTotalsBackColors, not the index i that the display
        // and graph colour settings hold.
        connect(entry, &QAction::triggered, this, [this, i] {
            SetRollTotalsBackColor(TheGame().State, RollTotalsBackColors[i]);
            ReapplySettings();
        });
        mnuBackgroundColor[static_cast<size_t>(i)] = entry;
    }
    mnuGC = mnuDisplay->addMenu("&Graph Color");
    mnuGC->setObjectName("mnuGC");
    for (int32_t i = 0; i < RollTotalsGraphColorCount; ++i) {
        QAction* entry = mnuGC->addAction(ToQString(GraphColorMenuText(i)));
        entry->setObjectName(QString("mnuGraphColor(%1)").arg(i));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, i] {
            SetRollTotalsGraphColor(TheGame().State, i);
            ReapplySettings();
        });
        mnuGraphColor[static_cast<size_t>(i)] = entry;
    }
    mnuPrint = menuBar->addAction("&Print");
    mnuPrint->setObjectName("mnuPrint");
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintRollTotals(TheGame()); });
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    connect(mnuHelp, &QAction::triggered, this, [this] { TheGame().Ports.Help.ShowTopic(RollTotalsHelpId); });
}

// The labels and buttons are child widgets of picChart, not part of its pixmap. They get a size
// here but no place, since PlaceLabels moves them with the row set and the scrolling.
void frmRollTotals::BuildLabels() {
    Label3 = MakeLabel(picChart, "Label3", "Prob %", 56, 33);
    Label4 = MakeLabel(picChart, "Label4", "Actual %", 56, 33);
    Label1 = MakeLabel(picChart, "Label1", "# of rolls", 81, 33);
    Label2 = MakeLabel(picChart, "Label2", "# of rolls since last appeared", 81, 49);
    Label5 = MakeLabel(picChart, "Label5", "PERCENT", 89, 17, Qt::AlignLeft | Qt::AlignTop);
    Label5->setFont(ArialFont(12));
    // The legend's two keys are the window's only plain (not bold) text.
    Label6 = MakeLabel(picChart, "Label6", "Probable", 57, 17, Qt::AlignCenter);
    Label6->setFont(ArialFont(8.25, false));
    SetColours(Label6, QColor(0x80, 0x80, 0x80), Qt::black);
    Label7 = MakeLabel(picChart, "Label7", "Actual", 57, 17, Qt::AlignCenter);
    Label7->setFont(ArialFont(8.25, false));
    SetColours(Label7, QColor(0, 0, 0xFF), Qt::white);
    lblTotalRolls = MakeLabel(picChart, "lblTotalRolls", "0", 81, 17, Qt::AlignCenter);
    lblTotalRolls->setFrameShape(QFrame::Box);
    lblTotalRolls->setWordWrap(false);
    SetColours(lblTotalRolls, QColor(0xC0, 0xC0, 0xC0), QColor(0, 0, 0xFF));
    Label8 = MakeLabel(picChart, "Label8", "Total rolls", 81, 17, Qt::AlignCenter);

    const char* captions[] = {"  Show % vs. true probability", "  Show % vs. current skewed probability"};
    const int widths[] = {201, 257};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(captions[i], picChart);
        button->setObjectName(QString("optShowProb(%1)").arg(i));
        button->resize(widths[i], 17);
        button->hide();
        // ReapplySettings also gets here, through click(). m_syncing is then set, so showing a
        // saved choice does not mark the game as modified, while a click by the user does.
        connect(button, &QRadioButton::clicked, this, [this, i] {
            SetRollTotalsVsSkewed(TheGame().State.WindowSettings, i == 1);
            if (!m_syncing)
                MarkGameModified(TheGame().State.Roll);
            ShowFigures();
        });
        optShowProb[static_cast<size_t>(i)] = button;
    }
}

void frmRollTotals::ReapplySettings() {
    const WindowOptions& options = TheGame().State.WindowSettings;
    const int32_t display = EffectiveRollTotalsDisplay(options.RollTotalsDisplay);
    const int32_t graphColor = EffectiveRollTotalsGraphColor(options.RollTotalsGraphColor);
    for (int32_t i = 0; i < RollTotalsDisplayCount; ++i)
        mnuDisplayTotals[static_cast<size_t>(i)]->setChecked(i == display);
    // A background the menu does not offer checks none of its entries.
    for (int32_t i = 0; i < 4; ++i)
        mnuBackgroundColor[static_cast<size_t>(i)]->setChecked(RollTotalsBackColors[i] ==
                                                               options.RollTotalsBackColor);
    for (int32_t i = 0; i < RollTotalsGraphColorCount; ++i)
        mnuGraphColor[static_cast<size_t>(i)]->setChecked(i == graphColor);

    // The choice of probability is offered only while the dice follow the probability matrix.
    const bool matrix = TheGame().State.Dice.UseProbabilityMatrix;
    m_syncing = true;
    for (QRadioButton* button : optShowProb)
        button->setVisible(matrix);
    // Unlike setChecked(), click() also runs the button's handler, which writes the same choice
    // back. While the matrix is not in use neither button is clicked, and the stored choice stays
    // as it is.
    if (matrix)
        optShowProb[options.RollTotalsVsSkewedOn ? 1 : 0]->click();
    m_syncing = false;
    // DrawFrame only refills the pixmap. The update() reached through ShowFigures brings it to the
    // screen.
    DrawFrame();
    ShowFigures();
}

void frmRollTotals::UpdateAfterRolls() {
    m_figures = FigureRollTotals(TheGame().State);
    lblTotalRolls->setText(ToQString(GroupedWholeText(m_figures.TotalRolls)));
    picChart->update();
}

// UpdateAfterRolls takes the statistics as they stand, so they have to be brought up to date
// before it.
void frmRollTotals::ShowFigures() {
    BringStatisticsUpToDate(TheGame());
    UpdateAfterRolls();
}

// Stores the place and redraws the frame and labels for it. It does not arrange the bars again, so
// a bar brought back to 0 stays in view until the next resize or change of row set.
void frmRollTotals::Scrolled() {
    if (m_syncing)
        return;
    SetRollTotalsScroll(TheGame().State.WindowSettings, hscr->value(), vscr->value());
    DrawFrame();
    picChart->update();
}

bool frmRollTotals::ScrollByKey(int key) {
    // A line of the keys is a step of the wheel; a page is the chart in view but one step.
    const auto scroll = [](QScrollBar* bar, int by) {
        // setValue keeps within the bar's range, so no step needs a limit: from 390, a line down
        // asks for 410 and stops at 400. Home and End rely on this. A hidden bar is left alone,
        // yet its key still counts as used.
        if (!bar->isHidden())
            bar->setValue(bar->value() + by);
    };
    // A chart 300 high pages by 280 and keeps 20 pixels of the former view. Below a height of 40
    // the page stays at 20, so it cannot reach 0 or turn negative.
    const int page = std::max(ScrollLargeChange, picChart->height() - ScrollLargeChange);
    switch (key) {
        case Qt::Key_Up:
            scroll(vscr, -ScrollLargeChange);
            return true;
        case Qt::Key_Down:
            scroll(vscr, ScrollLargeChange);
            return true;
        case Qt::Key_PageUp:
            scroll(vscr, -page);
            return true;
        case Qt::Key_PageDown:
            scroll(vscr, page);
            return true;
        case Qt::Key_Home:
            scroll(vscr, -vscr->maximum());
            return true;
        case Qt::Key_End:
            scroll(vscr, vscr->maximum());
            return true;
        case Qt::Key_Left:
            scroll(hscr, -ScrollLargeChange);
            return true;
        case Qt::Key_Right:
            scroll(hscr, ScrollLargeChange);
            return true;
        default:
            return false;
    }
}

void frmRollTotals::DrawFrame() {
    const WindowOptions& options = TheGame().State.WindowSettings;
    // A pixmap without width or height is null and cannot be painted on, so an empty chart still
    // gets one pixel.
    const QSize size = picChart->size().expandedTo(QSize(1, 1));
    if (m_frame.size() != size)
        m_frame = QPixmap(size);
    QPainter painter(&m_frame);
    DrawRollTotalsFrame(painter, EffectiveRollTotalsDisplay(options.RollTotalsDisplay),
                        EffectiveRollTotalsBackColor(options.RollTotalsBackColor),
                        QPoint(hscr->value(), vscr->value()));
    PlaceLabels();
}

// The left values are chart coordinates tied to the columns in roll_totals_drawing.cpp: 326, 382,
// 438 and 518 start its figure columns, and 134 and 190 are lines of its bar panel. A column moved
// there must be moved here too. Scrolled by 100, Label3 stands at 226.
void frmRollTotals::PlaceLabels() {
    const RollTotalsGeometry& shape =
        RollTotalsRowsOf(TheGame().State.WindowSettings.RollTotalsDisplay).Geometry;
    const QPoint scroll(hscr->value(), vscr->value());
    const int top = shape.CaptionTop;
    const auto place = [&](QWidget* control, int left, int y) { control->move(QPoint(left, y) - scroll); };
    place(Label3, 326, top);
    place(Label4, 382, top);
    place(Label1, 438, top);
    place(Label2, 518, top);
    place(Label5, 150, top + 20);
    place(Label6, 134, top + 40);
    place(Label7, 190, top + 40);
    place(lblTotalRolls, 438, top + 40);
    place(Label8, 438, top + 60);
    place(optShowProb[0], 72, top + 60);
    place(optShowProb[1], 72, top + 80);
}

void frmRollTotals::ArrangeScrollBars() {
    const int width = picChart->width();
    const int height = picChart->height();
    // A bar above 0 stays offered at any window size, so that the user can scroll back.
    hscr->setVisible(width < DesignWidth || hscr->value() > 0);
    // The button's y() already has the scrolling taken off, so PlaceLabels must have run for the
    // current row set. With the button at 415 in a chart 440 high, 445 exceeds the height and the
    // bar is shown.
    vscr->setVisible(optShowProb[1]->y() + 30 > height || height < DesignHeight || vscr->value() > 0);
    // Where both bars show, each ends 17 pixels early to leave the corner free: a height of 300
    // gives a bar of 283. The limit of 0 covers a chart smaller than a bar is thick.
    const int barHeight = std::max(0, hscr->isVisible() ? height - ScrollBarThickness : height);
    vscr->setGeometry(width - ScrollBarThickness, 0, ScrollBarThickness, barHeight);
    const int barWidth = std::max(0, vscr->isVisible() ? width - ScrollBarThickness : width);
    hscr->setGeometry(0, height - ScrollBarThickness, barWidth, ScrollBarThickness);
    // Labels and bars are siblings on the chart, so the bars are raised above a label that scrolls
    // under them.
    hscr->raise();
    vscr->raise();
    picChart->update();
}

void frmRollTotals::resizeEvent(QResizeEvent* event) {
    StatisticsWindow::resizeEvent(event);
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    // The chart needs its new size before DrawFrame, which sizes the pixmap by it, and before
    // ArrangeScrollBars, which lays the bars along its edges.
    picChart->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    DrawFrame();
    ArrangeScrollBars();
}

void frmRollTotals::PaintChart(QPainter& painter) {
    // The pixmap was drawn with the scrolling already taken off, so it goes to the corner, while
    // the figures are given the scroll place now.
    painter.drawPixmap(0, 0, m_frame);
    DrawFormBorder3D(painter, *picChart);
    DrawRollTotalsFigures(painter, m_figures, QPoint(hscr->value(), vscr->value()));
    // The corner between the two scroll bars shows no chart.
    if (!hscr->isHidden() && !vscr->isHidden())
        painter.fillRect(vscr->x(), hscr->y(), ScrollBarThickness, ScrollBarThickness,
                         QColor(0xC0, 0xC0, 0xC0));
    // The focus, inside the border and clear of the bars: the keys scroll the chart.
    if (picChart->hasFocus()) {
        // The edge of a bar in view replaces the chart's own: in a chart 600 wide with vscr shown,
        // right is 583.
        const int right = vscr->isHidden() ? picChart->width() : vscr->x();
        const int bottom = hscr->isHidden() ? picChart->height() : hscr->y();
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(QRect(QPoint(3, 3), QPoint(right - 4, bottom - 4)));
    }
}

}  // namespace rv
