#pragma once

#include <array>

#include "dice/roll_pad.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QMenu;
class QPushButton;

namespace rv {

class Game;

// The roll-your-own pad: the player picks the next roll's total, combination or faces with the
// mouse; optional buttons roll at random or start and stop Hyper-Drive, and an optional counter
// shows the rolls of the game.
class frmRYON : public StatisticsWindow {
    Q_OBJECT
public:
    frmRYON(Game& game, StatisticsRefresh& refresh, QWidget* table);

    QPushButton* cmdHyperDrive;
    QPushButton* cmdRandomRoll;
    QMenu* mnuDisplay;
    QAction* mnuHide;
    std::array<QAction*, 4> mnuDisplayRYON{};
    QAction* mnuRollCounter;
    QAction* mnuHyperDriveButton;
    QAction* mnuRandomButton;
    QMenu* mnuSetColor;
    std::array<QAction*, 3> mnuColor{};

    // The figures of the last paint, which the next click is tested against.
    const PadLayout& Layout() const { return m_layout; }
    int32_t PickedDie1() const { return m_picked1; }
    int32_t PickedDie2() const { return m_picked2; }

    // The counter follows every roll; the mark of the last roll follows while Hyper-Drive is off.
    void UpdateAfterRolls() override;
    void ReapplySettings() override;
    // The Hyper-Drive button's caption follows the run: "Stop" from its start, "Start" once it has
    // ended and its questions are answered.
    void ShowHyperDriveCaption();
    // A click on the pad at (x, y) of its client area (PickManualRoll).
    void PickManualRoll(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenu();
    void TakeOptions();
    void KeepOptions();
    void Relayout();
    void CheckTableEntry(bool on);
    void RandomRoll();
    void HyperDriveClicked();
    bool RollsRunning() const;

    PadLayout m_layout;
    int32_t m_picked1 = 0;
    int32_t m_picked2 = 0;
};

}  // namespace rv
