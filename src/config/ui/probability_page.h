#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "common/ui/amount_box_keys.h"
#include "dice/probability_grid_model.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace rv {

class ConfigureAmountBox;
class Game;

// The Probability tab: the probability matrix as a grid of totals, combinations and dice faces,
// the cell editor laid over the selected cell, the display modes, the use of the matrix, the axis
// panels, and the tab's File and Options menus.
class ProbabilityPage : public QWidget {
    Q_OBJECT
public:
    ProbabilityPage(QWidget* page, Game& game);

    QMenu* BuildFileMenu(QMenuBar* bar);
    QMenu* BuildOptionsMenu(QMenuBar* bar);

    // Draws the grid afresh and reloads the editor with the selected cell.
    void DrawProbabilityGrid();
    // A press at (x, y) with the left or right button; a cell there becomes the selected one (the
    // right button also toggles its lock), after the pending edit of the cell left is committed.
    void SelectProbabilityCell(bool rightButton, double x, double y);
    // Selects the cell the matrix keeps as selected, as a click on it.
    void SelectStoredCell();
    // Gives the cell editor the keys when a cell is selected.
    void FocusEditor();
    // Enter in the cell editor.
    void CommitCellEditor();
    // L in the editor, or its right button: the selected cell's lock.
    void ToggleSelectedLock();
    // The file-name and kind labels from the state.
    void ShowFileName();
    void ShowKind();

    // The File menu's commands, as the menu runs them.
    void CommandNew();
    void CommandOpen();
    void CommandSave();
    void CommandSaveAs();
    void CommandPrint();
    void ShowAxisPanels();

    QLabel* lblPrbFileName;
    QLabel* lblPercentageDice;
    QCheckBox* chkUseSkewedProbability;
    std::array<QRadioButton*, 4> optProbability{};
    ConfigureAmountBox* txtRollsOutOf;
    QPushButton* cmdLock;
    QLineEdit* txtPercent;
    QFrame* picAxisDie1;
    QFrame* picAxisDie2;
    ConfigureAmountBox* txtDie1SE;
    ConfigureAmountBox* txtDie2SE;
    std::array<QRadioButton*, 3> optDie1Axis{};
    std::array<QRadioButton*, 3> optDie2Axis{};
    QPushButton* cmdAxisOK;
    QPushButton* cmdAxisCancel;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuAxes = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* BuildAxisPanel(int die, ConfigureAmountBox*& box, std::array<QRadioButton*, 3>& axes);
    void LoadProbabilityEditor();
    bool EditorKey(QKeyEvent* event);
    // The typing rules of the cell editor; none while no cell is chosen or the cell is locked.
    std::optional<AmountBoxRules> EditorRules() const;
    bool HasSelection() const;
    ProbabilityGridCell Selected() const;
    void ApplyRollsOutOf();
    void AcceptAxes();

    Game& m_game;
    // The text the editor was loaded with: an edit is pending while the editor's text differs.
    QString m_loadedText;
};

}  // namespace rv
