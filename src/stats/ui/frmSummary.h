#pragma once

#include <QRect>
#include <array>

#include "stats/summary_figures.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QLabel;
class QMenuBar;

namespace rv {

class StatisticsSurface;

// The Summary window: the running totals of the game in five framed panels, the rolls and simulated
// hours, the bankroll, the number and dollars of the bets decided, won and lost, and the shooters'
// hands. It shows the figures of the core and prints them as it shows them.
class frmSummary : public StatisticsWindow {
    Q_OBJECT
public:
    frmSummary(Game& game, StatisticsRefresh& refresh, QWidget* table);

    QMenuBar* menuBar;
    QAction* mnuPrint;
    QAction* mnuHelp;
    QLabel* Figure(SummaryLabel label) const { return m_figures[static_cast<size_t>(label)]; }

    // Fills every value label from the game as it stands.
    void UpdateAfterRolls() override;
    // The figures as the labels show them.
    const SummaryFigures& Shown() const { return m_shown; }

private:
    void BuildLabels();
    void FitCompValue();
    void PaintFrames(QPainter& painter) const;
    void Print();

    StatisticsSurface* m_surface;
    std::array<QLabel*, SummaryLabelCount> m_figures{};
    // The comp value and its caption where they were laid out; a value too wide for its label moves
    // both to the left.
    QLabel* m_compCaption = nullptr;
    QRect m_compValuePlace;
    QRect m_compCaptionPlace;
    SummaryFigures m_shown;
};

}  // namespace rv
