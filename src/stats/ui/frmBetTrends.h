#pragma once

#include <QPixmap>
#include <array>

#include "stats/ui/statistics_window.h"
#include "vocab/bet_numbers.h"

class QAction;
class QMenuBar;

namespace rv {

class StatisticsSurface;

// The Bet Trends window: the 83 bets in three columns, each with its current run of actual
// decisions beside it, wins in light blue and losses in light red. The names and lines are drawn
// once into a picture kept for every repaint; the runs are drawn over it.
class frmBetTrends : public StatisticsWindow {
    Q_OBJECT
public:
    frmBetTrends(Game& game, StatisticsRefresh& refresh, QWidget* table);

    QMenuBar* menuBar;
    QAction* mnuPrint;
    QAction* mnuHelp;

    // Takes the runs as they stand and repaints when one changed.
    void UpdateAfterRolls() override;
    // The run shown beside each bet, by bet number.
    const std::array<int32_t, bet::LastBet + 1>& Shown() const { return m_shown; }

private:
    void DrawBackground();
    void PaintRuns(QPainter& painter);

    StatisticsSurface* m_surface;
    QPixmap m_background;
    int m_textHeight = 0;
    int m_nameField = 0;
    int m_step = 0;
    std::array<int32_t, bet::LastBet + 1> m_shown{};
};

}  // namespace rv
