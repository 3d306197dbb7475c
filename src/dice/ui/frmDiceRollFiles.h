#pragma once

#include <array>

#include "kit/ui/drawn_surface.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace rv {

class Game;
class StatisticsSurface;

// The Dice Roll Files window: the open dice roll file as a list of rolls with a cursor and a
// selection, the buttons that enter rolls by hand, the recorder's mode during play and the edit
// commands. It reads only the rolls it shows, so a file of any length lists at once.
class frmDiceRollFiles : public StatisticsWindow {
    Q_OBJECT
public:
    frmDiceRollFiles(Game& game, StatisticsRefresh& refresh, QWidget* table);
    ~frmDiceRollFiles() override;

    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* mnuNewOpen;
    QAction* mnuClose;
    QMenu* mnuEdit;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;
    QAction* mnuDelete;
    QAction* mnuSelectAll;
    QMenu* mnuCopyTo;
    QAction* mnuCopyToRollFile;
    QAction* mnuCopyToTextFile;
    QMenu* mnuPasteFrom;
    QAction* mnuPasteFromRollFile;
    QAction* mnuPasteFromTextFile;
    QMenu* mnuHighlight;
    QAction* mnuClearAll;
    QMenu* mnuCombosTotaling;
    std::array<QAction*, 13> mnuTotal{};                       // index: the total, 2..12
    std::array<std::array<QAction*, 7>, 7> mnuHighlightDie{};  // index: die 1, die 2, 1..6
    QAction* mnuHelp;
    DrawnSurface* picDiceRolls;  // the list: the window paints it and takes its keys and clicks
    QScrollBar* VScroll1;
    QLabel* lblTotalNumRolls;
    QLabel* lblNumRollsSelected;
    QLabel* lblLastRollNum;
    QLineEdit* txtNextRollNum;
    std::array<QRadioButton*, 3> optRecorderStatus{};
    std::array<QPushButton*, 36> cmdRollNumbers{};
    QPushButton* cmdRandomNum;
    std::array<QRadioButton*, 2> optInsertRolls{};
    QCheckBox* chkIncludeRollNumbers;
    QCheckBox* chkIncludeDieNumbers;
    QCheckBox* chkIncludeNumbersCalled;
    QCheckBox* chkIncludeSelectedRollsOnly;
    QLineEdit* txtFontSize;
    QPushButton* cmdPrint;

    int32_t FirstVisibleRoll() const { return m_firstVisible; }
    int32_t PageSize() const { return m_pageSize; }

    // UpdateDiceRollFileCounters: the counters and the list follow the recorder after rolls.
    void UpdateAfterRolls() override;
    // UpdateDiceRollFilesWindow: the whole window from the game's state.
    void ReapplySettings() override;
    // Shows the selected count, and sets the Edit entries' states, which follow it, for their keys.
    void CountSelectedDiceRolls();
    // Closes the open dice roll file (mnuClose).
    void CloseFile();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Coming to the front leaves the list where the player left it.
    void Activated() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildControls();
    void BuildHighlightMenu();
    void BuildOutputOptions(int top);
    void SetHighlight(int32_t die1, int32_t die2, bool on);
    void TakeFontSize();
    void EnableMenus();
    void PaintList(QPainter& painter);
    void ListPressed(QMouseEvent& event);
    void ListKey(QKeyEvent& event);
    void ScrollBy(int32_t rows);
    // The cursor's row in the middle of the list.
    void CentreOnCursor();
    void ScrollChanged(int value);
    void PlaceScrollBar();
    void NextRollEntered();
    void RecordRoll(int32_t die1, int32_t die2);
    void RecorderOptionClicked(int index);
    void AfterEdit();
    void ShowCounters();
    void PaintFrames(QPainter& painter);

    // Everything below the menu bar: the window's controls, and the frames drawn under them.
    StatisticsSurface* m_surface;
    int32_t m_firstVisible = 1;
    int32_t m_pageSize = 1;
    bool m_scrolling = false;
    bool m_shown = false;
};

}  // namespace rv
