#pragma once

#include <QPixmap>
#include <array>

#include "kit/ui/drawn_surface.h"
#include "stats/roll_totals_figures.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QRadioButton;
class QScrollBar;

namespace rv {

class Game;

// The Roll Totals window: for each outcome of a row set, how often it came in this game against how
// often it should, as two bars and four figures. Its row set, colours and choice of probability are
// the game's settings; it scrolls when it is smaller than its chart.
class frmRollTotals : public StatisticsWindow {
    Q_OBJECT
public:
    frmRollTotals(Game& game, StatisticsRefresh& refresh, QWidget* table);

    QMenuBar* menuBar;
    QMenu* mnuDisplay;
    std::array<QAction*, RollTotalsDisplayCount> mnuDisplayTotals{};
    QMenu* mnuBGC;
    std::array<QAction*, 4> mnuBackgroundColor{};
    QMenu* mnuGC;
    std::array<QAction*, RollTotalsGraphColorCount> mnuGraphColor{};
    QAction* mnuPrint;
    QAction* mnuHelp;

    DrawnSurface* picChart;  // the fixed layer, and the figures drawn over it on every repaint
    QScrollBar* hscr;
    QScrollBar* vscr;
    std::array<QRadioButton*, 2> optShowProb{};
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* lblTotalRolls;

    // The figures as last drawn; the printout and the tests read them.
    const RollTotalsFigures& Figures() const { return m_figures; }

    // UpdateRollTotals: the figures of the game as it stands, drawn at the next repaint.
    void UpdateAfterRolls() override;
    // SyncRollTotalsWindow: the menus' check marks and the probability buttons follow the settings,
    // and the fixed layer is drawn again.
    void ReapplySettings() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildLabels();
    void BuildMenus();
    // The fixed layer for the current settings and scrolling, and the labels moved beside it.
    void DrawFrame();
    void PlaceLabels();
    // The scroll bars are offered while the surface is smaller than the chart, or scrolled.
    void ArrangeScrollBars();
    void PaintChart(QPainter& painter);
    void Scrolled();
    // The keys on the chart scroll it as its bars do; false for a key they leave alone.
    bool ScrollByKey(int key);
    void ShowFigures();

    RollTotalsFigures m_figures;
    QPixmap m_frame;
    bool m_syncing = false;
};

}  // namespace rv
