/*
 * Shows how often a chosen roll has come up, with its actual and probable percentages and a grid
 * of counts by gap length. Choosing an entry stores the choice, brings the statistics up to date
 * and calls UpdateAfterRolls, which fills m_figures and the labels; PaintGaps then draws the
 * counts over the grid picture made by DrawGapGrid. ReapplySettings puts a stored choice through
 * the same steps. The button switches the probable percentage between skewed and true, and its
 * caption is where that state is kept.
 */
#include "stats/ui/frmRollFreqs.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "common/color.h"
#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "game/game.h"
#include "game/game_modified.h"
#include "game/help_topics.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drop_down_list.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "printouts/roll_frequencies_printout.h"
#include "stats/roll_figure_text.h"
#include "stats/statistics_up_to_date.h"
#include "stats/statistics_window_options.h"
#include "vocab/probability_matrix.h"

namespace rv {
namespace {

constexpr const char* SkewedCaption = "Skewed probable %:";
constexpr const char* TrueCaption = "True probable %:";
constexpr int DesignWidth = 640;
constexpr int DesignHeight = 440;
// The controls above the grid end here; the grid needs its 25 rows below them.
constexpr int ControlsBottom = 66;

QColor Palette(int32_t index) {
    const Rgb rgb = PaletteColor(index);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

// Where a gap's count starts right of its number: further for the wider numbers and for "200+".
int CountOffset(int32_t gap) {
    // Gap 99 gives 20 and gap 100 gives 23; LongestGap gives 30 because a plus sign follows its
    // number.
    return gap < 100 ? 20 : gap < LongestGap ? 23 : 30;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(left, top, width, 17);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLabel* MakeFigure(QWidget* parent, const char* name, int left, int top) {
    QLabel* label = MakeLabel(parent, name, "0", left, top, 65, Qt::AlignLeft);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    label->setPalette(palette);
    return label;
}

}  // namespace

frmRollFreqs::frmRollFreqs(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::RollFreqs, game.State.Windows.RollFreqsWindow, table) {
    SetUpFrame("frmRollFreqs", "Roll Frequencies", 9);
    FillGreyBackground(*this);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    mnuPrint = menuBar->addAction("&Print");
    mnuPrint->setObjectName("mnuPrint");
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintRollFrequencies(TheGame(), SkewedShown()); });
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    connect(mnuHelp, &QAction::triggered, this, [this] { TheGame().Ports.Help.ShowTopic(RollFreqsHelpId); });

    // The grid's rows are a line of the window's font high; the window grows when the designed height
    // cannot hold the 25 rows below the controls.
    m_rowHeight = QFontMetrics(font()).height();
    // With 14 pixel rows the grid needs 66 + 25 * 14 = 416, so the designed 440 stands; 16 pixel
    // rows need 466, and the surface grows to that.
    const int surfaceHeight = std::max(DesignHeight, ControlsBottom + GapRowsPerColumn * m_rowHeight);
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, DesignWidth, menuHeight);
    picGaps = new DrawnSurface(this);
    picGaps->setObjectName("picGaps");
    picGaps->setGeometry(0, menuHeight, DesignWidth, surfaceHeight);
    picGaps->Paint = [this](QPainter& painter) { PaintGaps(painter); };
    ScaleFormForDpi(*this);
    setFixedSize(DesignWidth, menuHeight + surfaceHeight);

    // The order matters: BuildControls makes the list and button that ReapplySettings sets, and
    // DrawGapGrid sets m_gridTop and m_columnWidth, which PaintGaps needs for its first paint.
    BuildControls();
    EnterPressesFocusedButtons(*this);
    DrawGapGrid();
    ReapplySettings();
}

void frmRollFreqs::BuildControls() {
    const Qt::Alignment right = Qt::AlignRight;
    Label1 = MakeLabel(picGaps, "Label1", "Display frequencies for:", 8, 8, 169, Qt::AlignHCenter);
    cmbFreqNum = new DropDownList(picGaps);
    cmbFreqNum->setObjectName("cmbFreqNum");
    cmbFreqNum->setGeometry(8, 24, 169, 23);
    // Entries go in before the signals are connected, so filling the list does not store a choice.
    // Each item carries its code as data, which ChosenCode reads back.
    for (const RollFreqsEntry& entry : RollFreqsEntries())
        cmbFreqNum->addItem(ToQString(entry.Text), entry.Code);
    cmbFreqNum->setMaxVisibleItems(20);
    Label2 = MakeLabel(picGaps, "Label2", "Total game rolls:", 168, 8, 153, right);
    Label3 = MakeLabel(picGaps, "Label3", "Total rolls this selection:", 168, 24, 153, right);
    Label4 = MakeLabel(picGaps, "Label4", "# rolls since last rolled:", 176, 40, 145, right);
    lblTotalRollsAll = MakeFigure(picGaps, "lblTotalRollsAll", 328, 8);
    lblTotalRolls = MakeFigure(picGaps, "lblTotalRolls", 328, 24);
    lblLastRolled = MakeFigure(picGaps, "lblLastRolled", 328, 40);
    Label5 = MakeLabel(picGaps, "Label5", "Actual % rolled:", 408, 8, 153, right);
    lblProbable = MakeLabel(picGaps, "lblProbable", TrueCaption, 408, 24, 153, right);
    Label7 = MakeLabel(picGaps, "Label7", "Average # of rolls to achieve:", 384, 40, 177, right);
    lblActualPercent = MakeFigure(picGaps, "lblActualPercent", 568, 8);
    lblIdealPercent = MakeFigure(picGaps, "lblIdealPercent", 568, 24);
    lblAverage = MakeFigure(picGaps, "lblAverage", 568, 40);
    // Shown, the button covers the caption beside the probable percentage.
    cmdProbable = new QPushButton(SkewedCaption, picGaps);
    cmdProbable->setObjectName("cmdProbable");
    // The right edge is 432 + 129 = 561, the same as that of lblProbable at 408 + 153.
    cmdProbable->setGeometry(432, 23, 129, 17);
    cmdProbable->setFont(ArialFont(8.25));
    cmdProbable->hide();

    // Runs for a change made by the player and for one made by ReapplySettings. An index of -1
    // means no entry is current. The setting holds the list index, not the entry's code, and the
    // statistics are brought up to date before UpdateAfterRolls reads the counters.
    connect(cmbFreqNum, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        SetRollFreqsChoice(TheGame().State.WindowSettings, index);
        BringStatisticsUpToDate(TheGame());
        UpdateAfterRolls();
    });
    // This signal comes from the player's own choice and not from setCurrentIndex, so reapplying
    // the settings does not mark the game as modified.
    connect(cmbFreqNum, &QComboBox::activated, this, [this] { MarkGameModified(TheGame().State.Roll); });
    connect(cmdProbable, &QPushButton::clicked, this, &frmRollFreqs::ToggleProbable);
}

void frmRollFreqs::DrawGapGrid() {
    const QSize size = picGaps->size();
    m_grid = QPixmap(size);
    m_grid.fill(Palette(7));
    QPainter painter(&m_grid);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int width = size.width();
    // The grid is anchored to the bottom of the surface: with 14 pixel rows it starts at 440 - 350
    // = 90, and on a surface that had to grow it starts at 66, where the controls end.
    m_gridTop = size.height() - GapRowsPerColumn * m_rowHeight;
    m_columnWidth = (width - 7) / GapColumns;
    const int top = m_gridTop;
    const int bottom = top + GapRowsPerColumn * m_rowHeight;

    // A groove across the window above the grid, and one between each two columns.
    painter.setPen(Palette(0));
    painter.drawLine(0, top - 2, width, top - 2);
    painter.setPen(Palette(15));
    painter.drawLine(0, top - 1, width - 1, top - 1);
    for (int column = 1; column < GapColumns; ++column) {
        const int x = 3 + column * m_columnWidth;
        painter.setPen(Palette(0));
        painter.drawLine(x - 3, top, x - 3, bottom);
        painter.setPen(Palette(15));
        painter.drawLine(x - 2, top, x - 2, bottom - 1);
    }
    painter.setPen(Palette(0));
    for (int32_t gap = 1; gap <= LongestGap; ++gap) {
        const int x = 3 + GapColumn(gap) * m_columnWidth;
        const int y = top + GapRow(gap) * m_rowHeight;
        const QString number = QString(" %1 ").arg(gap);
        // Drawing at a point places the text's baseline there, so the ascent is added to the top
        // of the row.
        painter.drawText(QPoint(x, y + metrics.ascent()), number);
        if (gap == LongestGap)
            painter.drawText(QPoint(x + metrics.horizontalAdvance(number) - 3, y + metrics.ascent()), "+");
    }
}

// The numbers come from the kept picture and the counts are added on each repaint. A gap with no
// count is left blank beside its number.
void frmRollFreqs::PaintGaps(QPainter& painter) {
    painter.drawPixmap(0, 0, m_grid);
    DrawFormBorder3D(painter, *picGaps);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    for (int32_t gap = 1; gap <= LongestGap; ++gap) {
        const int32_t count = m_figures.GapCounts[static_cast<size_t>(gap)];
        if (count < 1)
            continue;
        const int x = 3 + GapColumn(gap) * m_columnWidth;
        const int y = m_gridTop + GapRow(gap) * m_rowHeight;
        // The cell painted over ends 4 pixels short of the next column's x, just before the groove
        // that starts 3 pixels left of it.
        const int countLeft = x + CountOffset(gap);
        // The count's cell is painted over first, so a count drawn there before leaves nothing.
        painter.fillRect(QRect(QPoint(countLeft, y), QPoint(x + m_columnWidth - 4, y + 15)), Palette(7));
        painter.setPen(Palette(9));
        painter.drawText(QPoint(countLeft, y + metrics.ascent()), QString(" %1").arg(count));
    }
}

// With no current entry the data is invalid, and the first entry's code is used.
int32_t frmRollFreqs::ChosenCode() const {
    const QVariant code = cmbFreqNum->currentData();
    return code.isValid() ? code.toInt() : RollFreqsEntries()[0].Code;
}

// isHidden asks about the button's own setting. isVisible would also be false while the window is
// not yet shown, as during the constructor, and the skewed percentage would then be missed.
bool frmRollFreqs::SkewedShown() const {
    return !cmdProbable->isHidden() && cmdProbable->text() == SkewedCaption;
}

void frmRollFreqs::ShowProbable() {
    const float percent =
        GetRollEventProbability(TheGame().State.Dice.DiceProbability, ChosenCode(), SkewedShown());
    lblIdealPercent->setText(ToQString(SevenDigitText(percent)));
}

// Turns to skewed only from the true caption and while the matrix is in use; otherwise the caption
// becomes the true one. It is set before ShowProbable, which reads it through SkewedShown.
void frmRollFreqs::ToggleProbable() {
    const bool toSkewed = cmdProbable->text() == TrueCaption && TheGame().State.Dice.UseProbabilityMatrix;
    cmdProbable->setText(toSkewed ? SkewedCaption : TrueCaption);
    ShowProbable();
}

// The figures are kept in a member because PaintGaps reads them later, when the requested repaint
// comes.
void frmRollFreqs::UpdateAfterRolls() {
    m_figures = FigureRollFrequencies(TheGame().State.Counters, ChosenCode());
    lblTotalRollsAll->setText(QString::number(m_figures.TotalRolls));
    lblTotalRolls->setText(QString::number(m_figures.SelectionRolls));
    lblActualPercent->setText(ToQString(m_figures.ActualPercentText()));
    lblLastRolled->setText(QString::number(m_figures.RollsSince));
    lblAverage->setText(ToQString(m_figures.AverageText()));
    ShowProbable();
    picGaps->update();
}

// The button's visibility is set first because ShowProbable depends on it. Setting a different
// index raises currentIndexChanged, whose handler does the whole update; an unchanged index raises
// nothing, so the same three steps are done here directly.
void frmRollFreqs::ReapplySettings() {
    const int32_t choice = EffectiveRollFreqsChoice(TheGame().State.WindowSettings.RollFreqsChoice);
    cmdProbable->setVisible(TheGame().State.Dice.UseProbabilityMatrix);
    if (cmbFreqNum->currentIndex() != choice) {
        cmbFreqNum->setCurrentIndex(choice);
    } else {
        SetRollFreqsChoice(TheGame().State.WindowSettings, choice);
        BringStatisticsUpToDate(TheGame());
        UpdateAfterRolls();
    }
}

}  // namespace rv
