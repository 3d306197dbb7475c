#pragma once

#include <QDialog>
#include <QPointF>

#include "autobet/editor/action_panel_model.h"
#include "autobet/editor/condition_panel_model.h"
#include "autobet/editor/edit_menu_state.h"
#include "autobet/editor/find.h"
#include "autobet/editor/line_clipboard.h"
#include "autobet/editor/pending_line.h"
#include "autobet/editor/selection.h"
#include "kit/ui/drawn_surface.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTimer;

namespace rv {

class Game;
class MenuBarKeys;
class StatisticsWindows;
class ActionLinePanel;
class ConditionLinePanel;
class PhraseListBox;
class ScriptView;
class StartLinePanel;

// The Auto-Bet window, in which the player builds the script: the script view with its scroll bar,
// the Active box, the four line editors (start condition, start action, condition, action), each
// a panel of its own whose pieces are phrases picked from drop-down lists and small boxes typed
// into, and the label box. It is made once and afterwards only hidden and shown again, so its
// lists and the player's picks last the run.
class frmAutoBet : public QDialog {
    Q_OBJECT
public:
    // The window belongs to the table window; windows are the table's, shown from the Statistics menu.
    frmAutoBet(Game& game, QWidget& table, StatisticsWindows& windows);
    ~frmAutoBet() override;

    // Brings the window up to date with the script and the settings, as every activation does.
    void Activate();
    // Lets go of the native window the last showing had, so that the next showing has one of its own,
    // as every other window of the program has. A desktop may not be done taking the old one down
    // when the player opens the window again (metacity then frames it no more, a title bar higher).
    void DropNativeWindow();
    // What closing does: the structure question while Auto-Betting is on, the working copy of a
    // changed script, the window's place. False when the player chose to stay in the window.
    bool TryToClose();

    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuSave;
    QAction* mnuSaveAs;
    QAction* mnuPrint;
    QMenu* mnuEdit;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;
    QAction* mnuDelete;
    QAction* mnuSelectAll;
    QMenu* mnuCopyTo;
    QAction* mnuCopyToAutoBetFile;
    QAction* mnuCopyToTextFile;
    QAction* mnuPasteFrom;
    QAction* mnuFind;
    QAction* mnuFindNext;
    QAction* mnuFindPrevious;
    QMenu* mnuOptions;
    QAction* mnuShowSteps;
    QAction* mnuShowLoggedMessagesNormal;
    QAction* mnuShowLoggedMessagesHyper;
    QAction* mnuShowLineNumbers;
    QAction* mnuCheckBets;
    QMenu* mnuStatistics;
    QAction* mnuHelp;

    DrawnSurface* surface;  // under the menu bar: holds the controls and paints their frames
    QCheckBox* chkAutoBetsActivated;
    QLabel* lblNumAutoBetLines;
    QLabel* lblNumLinesSelected;
    QLabel* lblAutoBetFilename;
    QLabel* Label4;
    ScriptView* picLoggedBets;
    QScrollBar* VScroll1;
    QPushButton* cmdStartCondition;
    StartLinePanel* picStartCondition;
    QPushButton* cmdStartAction;
    StartLinePanel* picStartAction;
    QPushButton* cmdLogCondition;
    ConditionLinePanel* picCondition;
    QPushButton* cmdLogAction;
    ActionLinePanel* picAction;
    QPushButton* cmdLogLabel;
    QLineEdit* txtLabel;
    // The flag list, which the flag boxes of the condition and the action panels share.
    PhraseListBox* listFlags;

    const ScriptViewState& ViewState() const { return m_view; }
    bool TrashLidOpen() const { return m_trashLidOpen; }
    const editor::ConditionPanel& ConditionModel() const;
    const editor::ActionPanel& ActionModel() const;

    void CloseAutoBetDropDowns();
    void HideDropDownLists();
    void RedrawLoggedBets();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void BuildFrame();
    void BuildLineEditors();
    void LoadLineEditors();
    void LayOut();
    void PaintSurface(QPainter& painter);
    void DrawTrashCan(QPainter& painter);
    void DrawLineNumbers(QPainter& painter);
    void ActiveBoxClicked();
    void ScrollTo(int32_t line);
    void ShowView();
    // A line the structure check found at fault: at the top of the view, selected alone as a plain
    // click on the top row selects it, and the view takes the keys.
    void ShowStructureFaultLine(int32_t line);

    // The script view's clicks, keys and focus; its double-click loads a line into the editors.
    void ConnectScriptView();
    // The label and flag lists brought up to date with the script's (after a line is added or
    // lines are pasted), with the current label chosen.
    void ShowScriptLabelsAndFlags();
    bool ViewKeyPressed(int key, int32_t shift);
    void ViewClicked(ViewClickOutcome outcome);
    void ViewDoubleClicked();
    // The drag of the selected lines, over the view, the window and its trash can.
    void ViewDragged(int32_t button, QPointF at, QPointF screen);
    void ViewReleased(QPointF screen);
    void DragOver(QPointF screen);
    void AutoScrollWhileDragging();
    void EndLineDrag();

    // The Edit commands, on the lines of the view or the text of the focused box.
    EditTarget CurrentEditTarget() const;
    // The control that holds the window's keys: while the menu bar has taken them (Alt, F10),
    // the one it gives them back to.
    QWidget* FocusedControl() const;
    QLineEdit* FocusedTextBox() const;
    EditMenuState CurrentEditMenuState() const;
    void ShowEditMenuState(const EditMenuState& state);
    bool EditCommandOffered(bool EditMenuState::*item) const;
    void EditMenuOpening();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void PasteIntoBox(QLineEdit& box);
    void RouteNumericPaste();
    void EditDelete();
    void EditSelectAll();
    void EditCopyToAutoBetFile();
    void EditCopyToTextFile();
    void EditPasteFrom();
    void ShowPastedNames(size_t flagsBefore);
    // A flag registered since the flag list held `flagsBefore` names is chosen and fills both boxes.
    void ShowNewFlag(size_t flagsBefore);
    void EditFind();
    void EditFindNext();
    void EditFindPrevious();

    // The Log buttons and the line they leave pending.
    void ConnectLogButtons();
    LogOutcome BuildLogLine(QPushButton* button);
    // False when the press was refused.
    bool PressLog(QPushButton* button);
    void ReleaseLog(QPushButton* button, QPoint at);
    void MarkPieces(const std::vector<std::string>& names);
    void RestorePieces(const std::vector<std::string>& names);
    void ResetPieceColors();
    void GiveUpPendingLine();
    void ShowLineCount();

    // The file commands.
    bool OfferToSave();
    void NewScript();
    void OpenScript();
    void SaveScript();
    bool SaveScriptAs();
    void ScriptReplaced();

    Game& m_game;
    StatisticsWindows& m_windows;  // the table window's, shown modally from the Statistics menu
    ScriptViewState m_view;
    FindState m_find;
    LineClipboard m_clip;
    PendingLineState m_pending;
    bool m_logPressRefused = false;
    bool m_lineDrag = false;
    QPointF m_dragPointer;
    QTimer* m_autoScroll = nullptr;
    bool m_trashLidOpen = false;
    MenuBarKeys* m_menuBarKeys = nullptr;
};

// The table's "Auto-Bet ..." command: places and shows the window modally (made at its first use),
// then offers to initialise a changed script.
void ShowAutoBetWindow(Game& game, QWidget& table, StatisticsWindows& windows);

}  // namespace rv
