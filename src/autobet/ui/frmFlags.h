#pragma once

#include <array>

#include "stats/ui/statistics_window.h"

class QAction;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace rv {

class StatisticsSurface;

// The Flag Values window: every flag of the script with its value, in the flag table's order. The
// player selects flags and sets them to True, to False or to their opposite, and prints the list.
// It follows the flags after every roll, and refills its rows whenever the flag table no longer
// matches them.
class frmFlags : public StatisticsWindow {
    Q_OBJECT
public:
    frmFlags(Game& game, StatisticsRefresh& refresh, QWidget* table);

    // Builds the rows afresh from the flag table; the buttons and Print are enabled while there is a row.
    void FillFlagList();
    // Rewrites the rows' texts in place; a flag table whose flags differ from the rows refills the list,
    // keeping the selection of the flags still there.
    void RefreshFlagList();

    void UpdateAfterRolls() override { RefreshFlagList(); }
    void ReapplySettings() override { FillFlagList(); }

    QMenuBar* menuBar;
    QAction* mnuPrint;
    QAction* mnuHelp;
    QListWidget* lstShowflags;
    QPushButton* cmdSelectAll;
    std::array<QPushButton*, 3> cmdSetTruth{};

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetTruth(int index);
    void Paint(QPainter& painter) const;

    StatisticsSurface* m_surface;
};

}  // namespace rv
