#pragma once

#include <array>

#include "stats/bet_results_figures.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace rv {

class StatisticsSurface;

// The Bet Results window: the player picks any of the 83 bets and sees their combined results for
// the actual decided wagers or the continuous phantom $1 wagers, row by row in a grid. The choice
// of bets and of wagers is kept for the run while the window is closed.
class frmBetResults : public StatisticsWindow {
    Q_OBJECT
public:
    frmBetResults(Game& game, StatisticsRefresh& refresh, QWidget* table);

    QMenuBar* menuBar;
    QAction* mnuPrint;
    QAction* mnuHelp;
    QListWidget* lstBets;
    QPushButton* cmdSelectAll;
    std::array<QRadioButton*, 2> optDataType{};
    QLabel* lblNumBets;
    QLabel* lblNumRolls;
    QLabel* lblRollsPerHour;
    QLabel* lblHours;
    QLabel* lblCurrent;
    QLabel* lblLastRollAmount;
    // The grid, by row 0..11.
    std::array<QLabel*, BetResultsRows + 1> lblLeftSide{};
    std::array<QLabel*, BetResultsRows + 1> lblWagers{};
    std::array<QLabel*, BetResultsRows + 1> lblWins{};
    std::array<QLabel*, BetResultsRows + 1> lblLosses{};
    std::array<QLabel*, BetResultsRows + 1> lblNet{};
    std::array<QLabel*, BetResultsRows + 1> lblNetPct{};

    // Shows the figures of the chosen bets and wagers.
    void UpdateAfterRolls() override;
    BetSelection Selection() const;
    bool PhantomChosen() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildGrid();
    void PaintFrames(QPainter& painter) const;
    void SelectAll();
    void Print();
    void ShowFitted(QLabel* label, const std::string& text);

    StatisticsSurface* m_surface;
    BetResultsFigures m_shown;
};

}  // namespace rv
