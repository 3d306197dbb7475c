#pragma once

#include <QMainWindow>
#include <QPixmap>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace rv {

class Game;

// The table window: it lives for the whole run, and closing it ends the program.
class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(Game& game);

    QWidget* picLayout;
    QLabel* lblQuickStats;
    QTimer* timerQuickStats;
    QPixmap picRotatingDice;

    // The menu titles and entries, named as their commands.
    QMenu* mnuGame;
    QMenu* mnuAction;
    QMenu* mnuStatistics;
    QMenu* mnuHelp;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QAction* AddEntry(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key = {});
    void PlaceTablePicture();
    void RememberPlace();
    void ShowAboutBox();

    Game& m_game;
};

}  // namespace rv
