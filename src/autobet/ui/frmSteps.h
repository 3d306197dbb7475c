#pragma once

#include <QDialog>

#include "vocab/ports.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace rv {

class Game;
class StatisticsWindows;

// The Steps window ("Auto-Bet Steps"): one step of the running Auto-Bet pass at a time, shown
// modally until the player goes on with Next, interrupts Auto-Betting with Cancel or ends the step
// display with the close box. Its Statistics menu shows any of the game's windows modally meanwhile.
// Between steps it is hidden, keeping its place; the close box or Cancel ends it.
class frmSteps : public QDialog {
    Q_OBJECT
public:
    frmSteps(Game& game, StatisticsWindows& windows, QWidget* table);

    // Shows the step and waits for the player.
    AutoBetStepReply Ask(const AutoBetStep& step);

    QMenuBar* menuBar;
    QAction* mnuCancel;
    QMenu* mnuStatistics;
    QAction* mnuHelp;
    QLabel* lblLineNum;
    QLabel* lblAutoBetStep;
    QPushButton* cmdNextAutoBet;
    QLabel* lblStatus;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();

    Game& m_game;
    StatisticsWindows& m_windows;
    QWidget* m_table;
    QWidget* m_client = nullptr;
    bool m_placed = false;
};

}  // namespace rv
