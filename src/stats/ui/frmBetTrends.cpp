/*
 * Draws the bets in three columns with the current run of each beside its name. The constructor
 * measures the font, sizes the surface to fit and paints names and lines once into m_background.
 * UpdateAfterRolls copies the runs into m_shown and asks for a repaint if one differs; PaintRuns
 * then lays the picture down and writes the runs from m_shown, without going back to the game's
 * statistics.
 */
#include "stats/ui/frmBetTrends.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>

#include "common/ui/message_text.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "printouts/bet_trends_printout.h"
#include "stats/bet_trends_figures.h"
#include "stats/ui/statistics_controls.h"

namespace rv {
namespace {

constexpr int SurfaceWidth = 634;
constexpr int Margin = 10;
constexpr int FirstColumnX = 13;
constexpr int RunGap = 13;

}  // namespace

frmBetTrends::frmBetTrends(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::BetTrends, game.State.Windows.BetTrendsWindow, table) {
    const PrintAndHelpMenus menus = SetUpSurfaceFrame("frmBetTrends", "Bet Trends", 8.25, BetTrendsHelpId,
                                                      [this] { PrintBetTrends(TheGame()); });
    menuBar = menus.MenuBar;
    mnuPrint = menus.Print;
    mnuHelp = menus.Help;

    const QFontMetrics metrics(font());
    // These measurements must come before DrawBackground, and PaintRuns uses them as well, which
    // keeps names and runs aligned. The step is (634 - 20) / 3 = 204 pixels, putting the columns
    // at x 13, 217 and 421.
    m_textHeight = metrics.height();
    m_nameField = metrics.horizontalAdvance(BetTrendNameField);
    m_step = (SurfaceWidth - 2 * Margin) / 3;
    // Thirty rows of names in a box, with the window's margin below it.
    const int surfaceHeight = BetTrendRows * m_textHeight + 3 * Margin;
    m_surface = new StatisticsSurface(this, [this](QPainter& painter) { PaintRuns(painter); });
    m_surface->setFont(font());
    PlaceSurface(*m_surface, menus, SurfaceWidth, surfaceHeight);
    DrawBackground();
}

// The surface must already have its final size, since the picture is made to match it. The box is
// filled before the bevel, names and lines, which it would otherwise cover.
void frmBetTrends::DrawBackground() {
    m_background = QPixmap(m_surface->size());
    m_background.fill(LightGrey);
    QPainter painter(&m_background);
    painter.setFont(font());
    DrawFormBorder3D(painter, *m_surface);
    const int width = m_surface->width();
    const int boxBottom = BetTrendRows * m_textHeight + Margin;
    painter.setPen(Qt::black);
    painter.setBrush(PaletteQColor(11));
    painter.drawRect(Margin, Margin, width - 11 - Margin, boxBottom - Margin);
    painter.setBrush(Qt::NoBrush);
    DrawBevelBox(painter, false, 2, Margin, width - 2 * Margin, Margin, BetTrendRows * m_textHeight + 1);

    const auto& names = TheGame().State.Bets.BetName;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        const BetTrendPlace place = BetTrendPlaceOf(bet);
        const int left = FirstColumnX + place.Column * m_step;
        const int top = Margin + place.Row * m_textHeight;
        // The first row of the second and third columns is where the divider to their left is
        // drawn, once for each column.
        if (place.Row == 0 && place.Column > 0) {
            painter.setPen(PaletteQColor(3));
            painter.drawLine(left - 2, Margin + 1, left - 2, boxBottom);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, top, m_nameField, m_textHeight), Qt::AlignRight | Qt::AlignVCenter,
                         ToQString(names[static_cast<size_t>(bet)]));
        // A line under each of the first 29 rows runs across all three columns.
        if (bet < BetTrendRows) {
            painter.setPen(PaletteQColor(3));
            painter.drawLine(Margin + 1, top + m_textHeight, width - 11, top + m_textHeight);
        }
    }
}

// Laying down the whole picture first wipes the runs drawn earlier. A bet whose run is 0 gets no
// text.
void frmBetTrends::PaintRuns(QPainter& painter) {
    painter.drawPixmap(0, 0, m_background);
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        const int32_t run = m_shown[static_cast<size_t>(bet)];
        if (run == 0)
            continue;
        const BetTrendPlace place = BetTrendPlaceOf(bet);
        const int x = FirstColumnX + place.Column * m_step + m_nameField + RunGap;
        const int top = Margin + place.Row * m_textHeight;
        painter.setPen(PaletteQColor(BetTrendColor(run)));
        painter.drawText(QRect(x, top, m_step, m_textHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         ToQString(BetTrendText(run)));
    }
}

// The loop goes on after a change is found, because each run still has to be stored. m_shown
// starts as zeros, so bets without a run cause no repaint at first.
void frmBetTrends::UpdateAfterRolls() {
    const StatsState& stats = TheGame().State.Stats;
    bool changed = false;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        const int32_t run = CurrentBetTrend(stats, bet);
        changed = changed || run != m_shown[static_cast<size_t>(bet)];
        m_shown[static_cast<size_t>(bet)] = run;
    }
    if (changed)
        m_surface->update();
}

}  // namespace rv
