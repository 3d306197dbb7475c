#pragma once

#include <QLabel>
#include <QScrollBar>
#include <array>
#include <string>

#include "common/trapped_error.h"
#include "game/game.h"
#include "game/last_error.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace rv {

class BankrollGraphPicture;
class GraphPictureButton;
class StatisticsWindows;

// A roll-number box over the middle of a reference line's scroll bar: a click in it puts the line at
// the same share of the graph's width, the arrow keys step the line while it has the focus, and the
// wheel turns the bar it covers.
class RollNumberBox : public QLabel {
public:
    RollNumberBox(QScrollBar& bar, QWidget* parent);
    std::function<void(int x)> OnClick;
    std::function<void(int step)> OnArrow;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollBar& m_bar;
};

// A reference line's scroll bar. The left and right arrow keys step the line the way they point; the
// other keys and the wheel go as on any scroll bar (Page Down and the wheel turned down go on to later
// rolls), which turns the horizontal arrows round.
class ReferenceLineBar : public QScrollBar {
public:
    explicit ReferenceLineBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The Bankroll window: the bankroll graph with its figures, scale and position buttons, style and
// colour options, the two reference lines, the graph's printing, and the Hyper-Drive button with its
// speed bar. During Hyper-Drive the graph is the live view of the run: each refresh draws the points
// rolled since the last one into the graph's kept picture.
class frmBankroll : public StatisticsWindow {
    Q_OBJECT
public:
    frmBankroll(Game& game, StatisticsRefresh& refresh, StatisticsWindows& windows, QWidget* table);

    // Copies the saved graph settings into the menus and controls.
    void SyncBankrollWindow();
    // Fits the scale and top to the graph (re-centred when asked) and redraws it whole with its labels.
    void ResetBankrollGraph(bool recentre);
    // The roll started a new graph, already fitted: the next refresh redraws it whole.
    void GraphRestarted();
    // The Hyper-Drive button's caption follows the run.
    void HyperDriveRunChanged(bool running);

    void UpdateAfterRolls() override;
    void ReapplySettings() override;

    QMenuBar* menuBar;
    QMenu* mnuPrint;
    QAction* mnuAutoPrint;
    QAction* mnuPrintNow;
    QMenu* mnuOptions;
    std::array<QAction*, 3> mnuAutoAdjustType{};
    std::array<QAction*, 3> mnuGraphType{};
    std::array<QAction*, 8> mnuSetColor{};
    QAction* mnuDisplayGridLines;
    QAction* mnuDisplayRefLines;
    QAction* mnuDisplayAverage;
    QAction* mnuSetAverage;
    QAction* mnuShowLoggedMessages;
    QMenu* mnuStatistics;
    QAction* mnuHelp;

    QWidget* clientArea;
    GraphPictureButton* picLargerUp;
    GraphPictureButton* picSmallerUp;
    GraphPictureButton* picUpScaleUp;
    GraphPictureButton* picDownScaleUp;
    QLabel* lblMovingAverage;
    std::array<QLabel*, 7> lblScale{};
    BankrollGraphPicture* pictureBankrollGraph;
    QLabel* Picture3;
    QLabel* lblRollsLeft;
    QLabel* lblRollsRight;
    QScrollBar* HScroll1;
    QScrollBar* HScroll2;
    RollNumberBox* Picture1;
    RollNumberBox* Picture2;
    QPushButton* cmdHyperDriveActive;
    QScrollBar* hscrThrottle;
    QLabel* lblAutoPrint;
    // The figures beside "Total Rolls:", "Rolls / hr:", "Sim hrs:", "High:", "Current:" and "Low:".
    QLabel* lblTotalRolls;
    QLabel* lblRollsPerHour;
    QLabel* lblSimHours;
    QLabel* lblHigh;
    QLabel* lblCurrent;
    QLabel* lblLow;

    // The value read-out of each reference line, left of the graph.
    std::array<QString, 2> RefLineValueText;

protected:
    void Activated() override;

private:
    void BuildMenus();
    void BuildControls();
    void BuildReferenceLineControls();
    void BuildHyperDriveControls();
    void BuildFigures();
    void PaintClient(QPainter& painter);
    // The labels beside and below the graph, and the figures panel (its failures recorded under `place`).
    void ShowScaleLabels();
    void ShowBankrollInfo(const char* place);
    // Places both reference lines from their scroll bars and shows their values and differences.
    void ShowRefLines();
    void RefLineScrolled(int line);
    void PointerOnGraph(QMouseEvent& event);
    void SetAverageLength();
    void ApplyColorScheme();
    void ShowStatisticsWindow(int window);
    // The level line's caption after the moving average is built afresh.
    QString MovingAverageCaption();
    // Runs one step of a handler. A figure that does not fit its amount (a game holding amounts no
    // play reaches) is a trapped error: it is recorded with the step's place and ends that step
    // alone, as in the other statistics windows, and the window stays.
    template <typename Step>
    void Trapped(const char* place, Step step) {
        try {
            step();
        } catch (const TrappedError& error) {
            RecordTrappedError(TheGame().Session.Errors, error, place);
        }
    }

    StatisticsWindows& m_windows;
    bool m_linkingRefLines = false;
    bool m_pointerOnGraph = false;
    Qt::KeyboardModifiers m_pointerKeys;
    bool m_fullRedrawPending = false;
};

}  // namespace rv
