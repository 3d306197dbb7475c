#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <memory>

#include "stats/ui/statistics_windows.h"
#include "table/table_input_handlers.h"
#include "table/ui/table_layout_widget.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace rv {

class Game;
class frmAutoPlay;
class KeyInBox;
class QtTextRenderer;
class TablePicture;
class TableView;
class TableWindowView;

// The table window: it lives for the whole run, and closing it ends the program. The player bets
// with the pointer and the keyboard on its table picture and rolls with the right button.
class frmCrapTable : public QMainWindow, private TableInputHost {
    Q_OBJECT
public:
    explicit frmCrapTable(Game& game);
    ~frmCrapTable() override;

    TableLayoutWidget* picLayout;
    KeyInBox* txtEnterBet;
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
    TableView& View();
    // The modeless windows that follow the game, opened from the Statistics menu or a saved game.
    StatisticsWindows& Windows() { return *m_windows; }
    // What the pointer and the keys left behind: the spot under the pointer, the key-in box's spot,
    // the help topic, the pending drag, the arrow keys' memories.
    TableInputState& Input() { return m_input; }

    // After a game was opened, started or changed from outside: the check marks and the picture
    // follow the game.
    void RefreshFromGame();
    // The About box, also start-up's splash.
    void ShowAboutBox();
    // The Configure window, modal; the game then counts as changed and every window follows.
    void ShowConfigure();

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    QAction* AddEntry(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key = {});
    void PlaceTablePicture();
    void RememberPlace();
    // The picture's paint: the layout when it must be rebuilt, then everything over it.
    void PaintTable();
    void ConnectTableInput();
    // The key-in box shown (on its bet, with the focus) or hidden, and the status strip after it.
    void ShowKeyInBox(bool shown);
    // The key-in box shows the amount its bet holds, selected for the next entry. An amount the player
    // has typed and not yet committed stays unless `discardTyped`.
    void ShowKeyInAmount(bool discardTyped);

    // The table handlers' view of the window.
    bool CommitKeyIn() override;
    void FocusKeyIn() override;
    void ShowKeyInSpot() override;
    void BeginDrag() override;
    void ToggleHopBets() override;
    void DrawSelectedChip() override;
    void HideQuickStats() override;

    Game& m_game;
    std::unique_ptr<QtTextRenderer> m_text;
    std::unique_ptr<TablePicture> m_picture;
    std::unique_ptr<TableWindowView> m_view;
    std::unique_ptr<StatisticsWindows> m_windows;
    TableInputState m_input;
    // This table's Auto-Play window, made on first use; it deletes itself when closed.
    QPointer<frmAutoPlay> m_autoPlayWindow;
};

}  // namespace rv
