#pragma once

#include <QPixmap>

#include "kit/ui/drawn_surface.h"
#include "stats/roll_frequencies.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;

namespace rv {

class Game;

// The Roll Frequencies window: one outcome at a time, how often it came, its share against its
// probability, the rolls since it last came, the average gap between its occurrences, and the gaps
// counted from 1 to 199 rolls and 200 or more.
class frmRollFreqs : public StatisticsWindow {
    Q_OBJECT
public:
    frmRollFreqs(Game& game, StatisticsRefresh& refresh, QWidget* table);

    QMenuBar* menuBar;
    QAction* mnuPrint;
    QAction* mnuHelp;
    DrawnSurface* picGaps;  // the gap grid drawn once, and the counts over it
    QLabel* Label1;
    QComboBox* cmbFreqNum;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* lblTotalRollsAll;
    QLabel* lblTotalRolls;
    QLabel* lblLastRolled;
    QLabel* Label5;
    QLabel* lblProbable;
    QPushButton* cmdProbable;
    QLabel* Label7;
    QLabel* lblActualPercent;
    QLabel* lblIdealPercent;
    QLabel* lblAverage;

    const RollFrequencyFigures& Figures() const { return m_figures; }
    // Whether the probable percentage shown is the probability matrix's.
    bool SkewedShown() const;

    // UpdateRollFrequencies: the chosen outcome's figures and gap counts as they stand.
    void UpdateAfterRolls() override;
    // SyncRollFreqsWindow: the saved choice is selected again and the probability button follows
    // the use of the probability matrix.
    void ReapplySettings() override;

private:
    void BuildControls();
    void DrawGapGrid();
    void PaintGaps(QPainter& painter);
    void ShowProbable();
    void ToggleProbable();
    int32_t ChosenCode() const;

    RollFrequencyFigures m_figures;
    QPixmap m_grid;
    int m_rowHeight = 15;
    int m_gridTop = 0;
    int m_columnWidth = 0;
};

}  // namespace rv
