/*
 * Lays out a window of captions and values from constant tables and fills it from the game's
 * figures. BuildLabels runs once, turning the rows into labels and filing each value label in
 * m_figures under its SummaryLabel. UpdateAfterRolls computes the figures and writes them into
 * those labels by the same index, then makes room for a long comp value. Print goes the other way
 * and takes the texts back from the labels.
 */
#include "stats/ui/frmSummary.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>

#include "game/game.h"
#include "game/help_topics.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "printouts/summary_printout.h"
#include "stats/ui/statistics_controls.h"

namespace rv {
namespace {

constexpr int SurfaceWidth = 634;
constexpr int SurfaceHeight = 432;

// Left, Top and Width are in twips, 15 to a pixel at 96 dpi. A heading straddles the top line of
// its panel: 1320 twips are pixel 88, the height of 285 is 19 pixels, and the frame's line at 98
// runs behind it. Moving a frame means moving its heading.
struct Heading {
    const char* Caption;
    int Left, Top, Width;
};
constexpr Heading Headings[] = {{" Bankroll:", 465, 1320, 1125},
                                {" Total number of:", 465, 3120, 1965},
                                {" Total $ amount of:", 465, 4920, 2145},
                                {" Hands:", 5145, 1320, 915}};

// A caption and the value label beside it, in twips.
struct Row {
    // Null marks a net row, whose caption is a figure with a label of its own in m_figures.
    const char* Caption;
    int CaptionLeft, Top, CaptionWidth;
    SummaryLabel Value;
    int ValueLeft, ValueWidth;
    // A palette index, which colours the value but not its caption.
    int DesignColor;
};
using L = SummaryLabel;
// Together with the net captions and percentages that BuildLabels adds, these rows must give a
// label to every index below SummaryLabelCount. Print reads m_figures[k] for each k without a test
// for null.
constexpr Row Rows[] = {
    {"Total rolls:", 840, 330, 1095, L::TotalRolls, 2160, 1455, 9},
    {"Rolls / hr:", 720, 585, 1215, L::RollsPerHour, 2160, 1455, 9},
    {"Sim hrs:", 840, 840, 1095, L::Hours, 2160, 1455, 9},
    {"Total comp value:", 5520, 330, 2055, L::CompValue, 7800, 1095, 9},
    {"High:", 480, 1680, 1455, L::BankrollHigh, 2160, 1095, 9},
    {"Current:", 480, 1920, 1455, L::BankrollCurrent, 2160, 1095, 9},
    {"Low:", 480, 2160, 1455, L::BankrollLow, 2160, 1095, 12},
    {"Average:", 480, 2400, 1455, L::BankrollAverage, 2160, 1095, 12},
    {"Bets decided:", 480, 3480, 1455, L::NumBetsDecided, 2160, 1095, 9},
    {"Bets won:", 480, 3720, 1455, L::NumBetsWon, 2160, 1095, 9},
    {"Bets lost:", 480, 3960, 1455, L::NumBetsLost, 2160, 1095, 12},
    {nullptr, 480, 4200, 1455, L::NumBetsNet, 2160, 1095, 9},
    {"Bets decided:", 480, 5280, 1455, L::AmountBetsMade, 2160, 1095, 9},
    {"Bets won:", 480, 5520, 1455, L::AmountBetsWon, 2160, 1095, 9},
    {"Bets lost:", 480, 5760, 1455, L::AmountBetsLost, 2160, 1095, 12},
    {nullptr, 480, 6000, 1455, L::AmountBetsNet, 2160, 1095, 9},
    {"# of rolls (current hand):", 5160, 1680, 2415, L::HandCurrentRolls, 7800, 1095, 9},
    {"# of passes (current hand):", 5160, 1920, 2415, L::HandCurrentPasses, 7800, 1095, 9},
    {"Total completed:", 5160, 2400, 2415, L::HandTotal, 7800, 1095, 9},
    {"Longest #  of rolls:", 5160, 2640, 2415, L::HandLongestRolls, 7800, 1095, 9},
    {"Average # of rolls:", 5160, 2880, 2415, L::HandAverageRolls, 7800, 1095, 9},
    {"Most passes:", 5160, 3120, 2415, L::HandLongestPasses, 7800, 1095, 9},
    {"Average # of passes:", 5160, 3360, 2415, L::HandAveragePasses, 7800, 1095, 9},
    {"# of come-out rolls:", 5040, 3840, 2535, L::NumComeoutRolls, 7800, 1095, 9},
    {"# that passed (7, 11):", 5040, 4080, 2535, L::PassesComeout, 7800, 1095, 9},
    {"# that missed (2, 3, 12):", 5040, 4320, 2535, L::DontPassesComeout, 7800, 1095, 12},
    {"# of points established:", 5040, 4800, 2535, L::NumPointsEstablished, 7800, 1095, 9},
    {"# that passed (rolled point):", 5040, 5040, 2535, L::PassesPoints, 7800, 1095, 9},
    {"# that missed (seven-out):", 5040, 5280, 2535, L::DontPassesPoints, 7800, 1095, 12},
    {"Total passes:", 5040, 5760, 2535, L::TotalPasses, 7800, 1095, 9},
    {"Total misses:", 5040, 6000, 2535, L::TotalDontPasses, 7800, 1095, 12}};

// The five panels' etched frames: a white rectangle, and the same one pixel up and left in black.
struct Frame {
    // These are pixels of the surface, not twips as in the rows and headings.
    int Left, Top, Right, Bottom;
};
constexpr Frame Frames[] = {
    {25, 16, 610, 78}, {25, 98, 298, 185}, {25, 218, 298, 305}, {25, 338, 298, 423}, {337, 98, 610, 423}};

}  // namespace

frmSummary::frmSummary(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::Summary, game.State.Windows.SummaryWindow, table) {
    const PrintAndHelpMenus menus =
        SetUpSurfaceFrame("frmSummary", "Summary", 9, SummaryHelpId, [this] { Print(); });
    menuBar = menus.MenuBar;
    mnuPrint = menus.Print;
    mnuHelp = menus.Help;
    m_surface = new StatisticsSurface(this, [this](QPainter& painter) { PaintFrames(painter); });
    PlaceSurface(*m_surface, menus, SurfaceWidth, SurfaceHeight);
    // The labels are children of m_surface, so it has to exist by now. The value labels start
    // empty and get their texts from UpdateAfterRolls.
    BuildLabels();
}

void frmSummary::BuildLabels() {
    for (const Heading& heading : Headings) {
        QLabel* label = PlaceLabel(m_surface, "lblHeading", heading.Caption, heading.Left, heading.Top,
                                   heading.Width, 285, 12);
        label->setAlignment(Qt::AlignCenter);
        SetLabelColors(label, PaletteQColor(9), LightGrey);
    }
    for (const Row& row : Rows) {
        // The caption of each net row is a figure itself: "Net win:" or "Net loss:".
        const bool netRow = row.Caption == nullptr;
        // This has a meaning on the two net rows alone. On the others it comes out as NetAmount
        // and is not used.
        const SummaryLabel captionFigure = row.Value == L::NumBetsNet ? L::NetNum : L::NetAmount;
        QLabel* caption =
            PlaceLabel(m_surface, netRow ? SummaryLabelName(captionFigure) : "lblCaption",
                       netRow ? "Net win:" : row.Caption, row.CaptionLeft, row.Top, row.CaptionWidth);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetLabelColors(caption, palette().color(QPalette::WindowText));
        if (netRow)
            m_figures[static_cast<size_t>(captionFigure)] = caption;
        if (row.Value == L::CompValue)
            m_compCaption = caption;

        // Files the label under its figure as well as placing it. A net row calls this twice, for
        // the net value at 2160 and its percentage at 3240, and both share the row's top and
        // colour.
        auto place = [&](SummaryLabel figure, int left, int width) {
            QLabel* value = PlaceLabel(m_surface, SummaryLabelName(figure), "", left, row.Top, width);
            const bool leftAligned =
                figure == L::TotalRolls || figure == L::RollsPerHour || figure == L::Hours;
            value->setAlignment((leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            SetLabelColors(value, PaletteQColor(row.DesignColor), LightGrey);
            m_figures[static_cast<size_t>(figure)] = value;
        };
        place(row.Value, row.ValueLeft, row.ValueWidth);
        if (row.Value == L::NumBetsNet)
            place(L::NumBetsNetPercentage, 3240, 1095);
        if (row.Value == L::AmountBetsNet)
            place(L::AmountBetsNetPercentage, 3240, 1095);
    }
    // The places are noted before any fitting, so FitCompValue measures each shift from the layout
    // and shifts do not add up from one update to the next.
    m_compValuePlace = Figure(L::CompValue)->geometry();
    m_compCaptionPlace = m_compCaption->geometry();
}

// The comp value grows without bound over a long game. Where its text is wider than its label in the
// font in use, the label widens to the left, its right edge kept, and its caption moves left with it,
// so that no "$" or digit is cut.
void frmSummary::FitCompValue() {
    QLabel* value = Figure(L::CompValue);
    // The label must already hold its new text. In a label 73 pixels wide with no margin, a text
    // of 85 needs 87, so the left edge and the caption move 14 pixels left. When the text is short
    // again the shift is 0 and both return.
    const int needed = value->fontMetrics().horizontalAdvance(value->text()) + 2 * value->margin() + 2;
    const int shift = std::max(needed - m_compValuePlace.width(), 0);
    const QRect valuePlace = m_compValuePlace.adjusted(-shift, 0, 0, 0);
    // Value and caption are moved together, so a value already in place means its caption is too.
    if (value->geometry() == valuePlace)
        return;
    value->setGeometry(valuePlace);
    m_compCaption->setGeometry(m_compCaptionPlace.translated(-shift, 0));
}

void frmSummary::PaintFrames(QPainter& painter) const {
    DrawFormBorder3D(painter, *m_surface);
    for (const Frame& frame : Frames) {
        painter.setPen(Qt::white);
        painter.drawRect(frame.Left, frame.Top, frame.Right - frame.Left, frame.Bottom - frame.Top);
        // Black is drawn second and so covers white where the two rectangles cross. The first
        // frame is white from (25, 16) to (610, 78) and black from (24, 15) to (609, 77).
        painter.setPen(Qt::black);
        painter.drawRect(frame.Left - 1, frame.Top - 1, frame.Right - frame.Left, frame.Bottom - frame.Top);
    }
}

void frmSummary::UpdateAfterRolls() {
    m_shown = FigureSummary(TheGame().State, TheGame().Session.Errors);
    for (size_t k = 0; k < SummaryLabelCount; ++k)
        ShowFigure(m_figures[k], m_shown.Labels[k]);
    // This has to follow the loop, since it measures the text the loop has just put into the comp
    // value's label.
    FitCompValue();
}

void frmSummary::Print() {
    // The printout copies the labels as they stand; a figure that failed keeps its former text.
    SummaryFigures shown = m_shown;
    for (size_t k = 0; k < SummaryLabelCount; ++k)
        shown.Labels[k].Text = m_figures[k]->text().toStdString();
    PrintSummary(TheGame(), shown);
}

}  // namespace rv
