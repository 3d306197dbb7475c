/*
 * Turns a table of entries into menu items, each of which opens its window modally and then hands
 * activation back to the window underneath.
 */
#include "autobet/ui/statistics_menu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "logs/ui/frmBankroll.h"
#include "stats/ui/statistics_windows.h"

namespace rv {

void FillStatisticsMenu(QMenu& menu, std::span<const StatisticsMenuEntry> entries, StatisticsWindows& windows,
                        QWidget& over) {
    for (const StatisticsMenuEntry& entry : entries) {
        QAction* item = menu.addAction(entry.Caption);
        item->setObjectName(entry.Name);
        // Copied so that the action holds the value itself. The windows object is captured by
        // reference and must outlive the connection, which ends with over.
        const SavedWindow window = entry.Window;
        QObject::connect(item, &QAction::triggered, &over, [&windows, window, &over] {
            windows.ShowModal(window, over, [](QWidget& shown) {
                if (auto* bankroll = qobject_cast<frmBankroll*>(&shown))
                    bankroll->cmdHyperDriveActive->setEnabled(false);
            });
            over.activateWindow();
        });
        if (entry.SeparatorAfter)
            menu.addSeparator();
    }
}

}  // namespace rv
