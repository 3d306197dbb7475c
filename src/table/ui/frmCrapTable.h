#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <memory>

#include "table/ui/table_layout_widget.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace rv {

class Game;
class QtTextRenderer;
class TablePicture;
class TableView;

// The table window: it lives for the whole run, and closing it ends the program.
class frmCrapTable : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCrapTable(Game& game);
    ~frmCrapTable() override;

    TableLayoutWidget* picLayout;
    QLabel* lblQuickStats;
    QTimer* timerQuickStats;
    QPixmap picRotatingDice;

    // The menu titles and entries, named as their commands.
    QMenu* mnuGame;
    QMenu* mnuAction;
    QMenu* mnuStatistics;
    QMenu* mnuHelp;

    // The table picture and the port half that draws on it.
    TablePicture& Picture() { return *m_picture; }
    TableView& View() { return *m_view; }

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
    // The picture's paint: the layout when it must be rebuilt, then everything over it.
    void PaintTable();

    Game& m_game;
    std::unique_ptr<QtTextRenderer> m_text;
    std::unique_ptr<TablePicture> m_picture;
    std::unique_ptr<TableView> m_view;
};

}  // namespace rv
