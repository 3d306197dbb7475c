#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "autobet/hot_key_list.h"
#include "kit/ui/drawn_surface.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace rv {

class Game;

// The Hot-Keys window, modal: the Ctrl-key bindings to Auto-Bet files as a list to select, move,
// cut, copy, paste and delete in, and the three boxes from which Add inserts a binding where the
// player then clicks. Closing it writes "HotKeys.dta".
class frmHotKeys : public QDialog {
    Q_OBJECT
public:
    frmHotKeys(Game& game, QWidget* table);
    ~frmHotKeys() override;

    static constexpr int RowHeight = 16;

    QMenuBar* menuBar;
    QMenu* mnuEdit;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;
    QAction* mnuDelete;
    QAction* mnuSelectAll;
    QAction* mnuPrint;
    QAction* mnuHelp;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    DrawnSurface* picHotKeys;  // the list: the window draws the bindings on it and takes its input
    QScrollBar* vscrHotKeys;
    QComboBox* cmbKey;
    QLineEdit* txtAutoBetFile;
    QLineEdit* txtDescription;
    QPushButton* cmdAddHotKey;
    QPushButton* cmdSelectAutoBetFile;

    HotKeyList& List() { return m_list; }
    // After Add, until a press on the list inserts the binding or something cancels it.
    bool InsertPending() const { return m_insertPending; }
    bool Dragging() const { return m_dragging; }
    // The window's MouseDown: ends a pending Add without inserting.
    void CancelInsert();
    // Fills the three boxes from the cursor row.
    void LoadHotKeyRowIntoEditBoxes();
    // The list's row under a height in it.
    int32_t RowAt(double y) const;

public slots:
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(int top);
    void BuildMenus();
    void AddHotKey();
    // The pending Add's binding goes in as `row`, unless the list is full, which is told.
    void InsertFromEditBoxes(int32_t row);
    void TellListFull();
    // True when the file box holds a path the hot-keys file cannot keep, which has been told.
    bool RefuseUnkeptPath();
    void SelectAutoBetFile();
    void SetBoxColours(bool pending);
    void PaintList(QPainter& painter);
    void AfterRowsChanged();
    void ListPressed(QMouseEvent& event);
    void ListMoved(QMouseEvent& event);
    void ListReleased(QMouseEvent& event);
    void ListKey(QKeyEvent& event);
    void AutoScroll();
    enum class EditCommand { Cut, Copy, Paste, Delete, SelectAll };
    void Edit(EditCommand command);
    void PutOnClipboard(const std::string& text);

    Game& m_game;
    HotKeyList m_list;
    bool m_insertPending = false;
    bool m_dragging = false;
    bool m_syncingScroll = false;
    QTimer m_autoScroll;
};

// The Game menu's "Hot-Keys ...": the window, modal, over the table.
void ShowHotKeysWindow(Game& game, QWidget* table);

}  // namespace rv
