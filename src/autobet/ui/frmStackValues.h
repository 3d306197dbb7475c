#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/money.h"
#include "common/ui/amount_box_keys.h"
#include "kit/ui/drawn_surface.h"
#include "stats/ui/statistics_window.h"
#include "vocab/script_state.h"
#include "vocab/window_places.h"

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace rv {

class MenuBarKeys;

// The Chip-Stacks window: the 100 chip stacks with their values and names, edited in place in the
// list, cleared in bulk, printed, and the choice of the four stacks the table shows.
class frmStackValues : public StatisticsWindow {
    Q_OBJECT
public:
    frmStackValues(Game& game, StatisticsRefresh& refresh, QWidget* table);

    QMenuBar* menuBar = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuDeleteAll = nullptr;
    QAction* mnuDeleteAllValues = nullptr;
    QAction* mnuDeleteAllNames = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuDisplayZero = nullptr;
    QAction* mnuSetStacks = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuHelp = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    DrawnSurface* picChipStacks = nullptr;  // the list: the window paints it and takes its clicks
    QLineEdit* txtChipStackInput = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QFrame* picSetStacks = nullptr;
    std::array<QLabel*, 5> Label1{};
    std::array<QLineEdit*, 5> txtStackNum{};  // 1..4: the slots, 1 the bottom pile
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    static constexpr int RowHeight = 15;

    // The stack the editor edits and whether it edits the name.
    int32_t EditedStack() const { return m_stack; }
    bool EditingName() const { return m_nameColumn; }
    // Places the editor at a point of the list, as a click there does.
    void PlaceEditor(int x, int y);

    // DrawChipStacksList: the values and names in view, and the editor's text, follow the stacks.
    void UpdateAfterRolls() override;
    // SyncStackValuesWindow: the zero option and the scroll position from the game, then the list.
    void ReapplySettings() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void BuildMenus();
    void BuildList();
    void BuildSetStacksPanel();
    void EnableEditMenu();
    // Whether the in-place editor has the window's keys, or had them when the menu bar took them.
    bool EditorHasKeys() const;
    // The typing rules of a value cell.
    AmountBoxRules ValueRules() const;
    // The Edit commands on the in-place editor, from the menu or the editor's own keys: what the box
    // then shows is stored, as for typing. Paste takes the clipboard as it is, in either column.
    void EditorCut();
    void EditorCopy();
    void EditorPaste();
    void EditorDelete();
    // A key pressed in the in-place editor; true when it is used up here.
    bool EditorKeyPressed(const QKeyEvent& key);
    void PaintList(QPainter& painter);
    void ShowEditorText(bool always = false);
    void EditorChanged();
    bool EditorKey(int key);
    void ScrollTo(int value);
    void ShowSetStacksPanel();
    void AcceptSetStacks();
    void HideSetStacksPanel();
    bool SetStacksPanelKey(const QKeyEvent& key);
    void AfterBulkChange();
    int ListTop() const;

    // What the list shows of the game: a refresh after rolls that changes none of it draws nothing.
    struct ListFigures {
        std::array<Money, ChipStackCount> Values{};
        std::array<std::string, ChipStackCount> Names{};
        std::array<int32_t, 5> Visible{};
        bool ShowZero = false;
        bool operator==(const ListFigures&) const = default;
    };
    // The figures as they stand now.
    ListFigures FiguresNow() const;

    ListFigures m_listShown;
    int32_t m_stack = 0;
    bool m_nameColumn = false;
    bool m_showingText = false;
    WindowPlace m_placeWhenActivated;
    MenuBarKeys* m_menuBarKeys = nullptr;
};

}  // namespace rv
