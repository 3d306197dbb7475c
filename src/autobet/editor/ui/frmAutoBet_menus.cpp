#include "autobet/editor/ui/frmAutoBet.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <functional>

#include "autobet/auto_bet_file.h"
#include "autobet/editor/copy_to.h"
#include "autobet/editor/editor_options.h"
#include "autobet/editor/line_bands.h"
#include "autobet/editor/paste.h"
#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/application_clipboard.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/script_structure.h"
#include "autobet/ui/statistics_menu.h"
#include "common/ui/input_box.h"
#include "common/ui/menu_bar_keys.h"
#include "common/ui/message_text.h"
#include "game/game.h"
#include "game/game_modified.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "printouts/script_printout.h"
#include "vocab/settings.h"

// The Auto-Bet window's menu bar, and the commands of its Edit, Options, Check Bets, Statistics and
// Help menus.

namespace rv {

void frmAutoBet::BuildMenus() {
    menuBar = new QMenuBar(this);
    // The menu bar takes the keys from a control while Alt or F10 opens its menus: the Edit
    // commands still act on that control.
    m_menuBarKeys = new MenuBarKeys(menuBar);
    mnuFile = menuBar->addMenu("&File");
    mnuNew = mnuFile->addAction("&New");
    mnuOpen = mnuFile->addAction("&Open ...");
    mnuSave = mnuFile->addAction("&Save");
    mnuSaveAs = mnuFile->addAction("Sa&ve As ...");
    mnuPrint = mnuFile->addAction("&Print");
    connect(mnuFile, &QMenu::aboutToShow, this, [this] {
        CloseAutoBetDropDowns();
        const bool lines = m_game.State.Script.Store.ScriptLineCount() > 0;
        mnuPrint->setEnabled(lines);
        mnuSave->setEnabled(lines);
        mnuSaveAs->setEnabled(lines);
    });
    mnuSave->setEnabled(false);
    mnuSaveAs->setEnabled(false);
    mnuPrint->setEnabled(false);
    connect(mnuNew, &QAction::triggered, this, [this] { NewScript(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { OpenScript(); });
    connect(mnuSave, &QAction::triggered, this, [this] { SaveScript(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { SaveScriptAs(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintAutoBetScript(m_game); });

    // The Edit menu's items are enabled when the window is made; each opening of the menu enables
    // them by the focused control, and its closing enables them again, so that their shortcut keys
    // reach the commands, which look at the focused control themselves.
    mnuEdit = menuBar->addMenu("&Edit");
    const auto editEntry = [this](QMenu* menu, const char* name, const char* caption, QKeySequence keys,
                                  void (frmAutoBet::*run)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    mnuCut = editEntry(mnuEdit, "mnuCut", "C&ut", Qt::CTRL | Qt::Key_X, &frmAutoBet::EditCut);
    mnuCopy = editEntry(mnuEdit, "mnuCopy", "&Copy", Qt::CTRL | Qt::Key_C, &frmAutoBet::EditCopy);
    mnuPaste = editEntry(mnuEdit, "mnuPaste", "&Paste", Qt::CTRL | Qt::Key_V, &frmAutoBet::EditPaste);
    mnuDelete = editEntry(mnuEdit, "mnuDelete", "&Delete", Qt::Key_Delete, &frmAutoBet::EditDelete);
    mnuSelectAll =
        editEntry(mnuEdit, "mnuSelectAll", "&Select All", Qt::CTRL | Qt::Key_A, &frmAutoBet::EditSelectAll);
    mnuEdit->addSeparator();
    mnuCopyTo = mnuEdit->addMenu("C&opy To");
    mnuCopyTo->setObjectName("mnuCopyTo");
    mnuCopyToAutoBetFile = editEntry(mnuCopyTo, "mnuCopyToAutoBetFile", "&Auto-Bet File ...", {},
                                     &frmAutoBet::EditCopyToAutoBetFile);
    mnuCopyToTextFile =
        editEntry(mnuCopyTo, "mnuCopyToTextFile", "&Text File ...", {}, &frmAutoBet::EditCopyToTextFile);
    mnuPasteFrom = editEntry(mnuEdit, "mnuPasteFrom", "P&aste From ...", {}, &frmAutoBet::EditPasteFrom);
    mnuEdit->addSeparator();
    mnuFind = editEntry(mnuEdit, "mnuFind", "&Find ...", Qt::CTRL | Qt::Key_F, &frmAutoBet::EditFind);
    mnuFindNext = editEntry(mnuEdit, "mnuFindNext", "Find &Next", Qt::Key_F3, &frmAutoBet::EditFindNext);
    mnuFindPrevious = editEntry(mnuEdit, "mnuFindPrevious", "Find Pre&vious", Qt::SHIFT | Qt::Key_F3,
                                &frmAutoBet::EditFindPrevious);
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { EditMenuOpening(); });
    connect(mnuEdit, &QMenu::aboutToHide, this, [this] { ShowEditMenuState(EditMenuState::AllEnabled()); });

    mnuOptions = menuBar->addMenu("&Options");
    const auto option = [this](const char* caption, const std::function<void(bool)>& set) {
        QAction* action = mnuOptions->addAction(caption);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, set](bool on) {
            set(on);
            MarkGameModified(m_game.State.Roll);
            surface->update();
        });
        return action;
    };
    GameState& state = m_game.State;
    mnuShowSteps = option("Show &Steps During Play", [&state](bool on) { SetShowSteps(state.Script, on); });
    const auto noticeBit = [&state](int32_t bit) {
        return [&state, bit](bool on) { SetAutoBetNoticeShown(state.Settings, bit, on); };
    };
    mnuShowLoggedMessagesNormal =
        option("Show Logged &Messages During Normal Play", noticeBit(NoticeAutoBetNormalPlay));
    mnuShowLoggedMessagesHyper =
        option("Show Logged Messages During &Hyper-Drive", noticeBit(NoticeAutoBetHyperDrive));
    mnuShowLineNumbers =
        option("Show &Line Numbers", [&state](bool on) { state.Script.ShowLineNumbersOn = on; });
    connect(mnuOptions, &QMenu::aboutToShow, this, [this] { CloseAutoBetDropDowns(); });

    mnuCheckBets = menuBar->addAction("Check &Bets");
    connect(mnuCheckBets, &QAction::triggered, this, [this] {
        CloseAutoBetDropDowns();
        CheckBetsCommand(m_game, [this](int32_t line) { ShowStructureFaultLine(line); });
    });

    // The statistics windows come up modally above the editor; the table window owns them.
    mnuStatistics = menuBar->addMenu("&Statistics");
    mnuStatistics->setObjectName("mnuStatistics");
    static constexpr StatisticsMenuEntry Entries[] = {
        {"mnuGamesLog", "&Games Log ...", SavedWindow::GamesLog, false},
        {"mnuEventsLog", "&Events Log ...", SavedWindow::EventsLog, true},
        {"mnuSummary", "&Summary ...", SavedWindow::Summary, false},
        {"mnuBankroll", "&Bankroll ...", SavedWindow::Bankroll, true},
        {"mnuRollTotals", "Roll &Totals ...", SavedWindow::RollTotals, false},
        {"mnuRollFreqs", "Roll &Frequencies", SavedWindow::RollFreqs, true},
        {"mnuBetStats", "Bet R&esults ...", SavedWindow::BetResults, false},
        {"mnuBetsWonLost", "Bet T&rends ...", SavedWindow::BetTrends, true},
        {"mnuChipStacks", "&Chip Stacks ...", SavedWindow::ChipStacks, false},
        {"mnuFlags", "F&lags ...", SavedWindow::FlagValues, false}};
    FillStatisticsMenu(*mnuStatistics, Entries, m_windows, *this);
    connect(mnuStatistics, &QMenu::aboutToShow, this, [this] { CloseAutoBetDropDowns(); });

    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    connect(mnuHelp, &QAction::triggered, this, [this] {
        CloseAutoBetDropDowns();
        m_game.Ports.Help.ShowTopic(AutoBetWindowHelpId);
    });
}

namespace {

// The hourglass while a command works through the script's lines; the pointer it had comes back.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Every way of pasting into a number box pastes a number, as the Edit menu's Paste does: its
// paste keys and the Paste of its own context menu. Text dragged or middle-clicked into it, which
// would skip the box's rules, is not taken.
class NumberBoxPaste : public QObject {
public:
    NumberBoxPaste(QLineEdit* box, std::function<void()> paste)
        : QObject(box), m_box(box), m_paste(std::move(paste)) {
        box->installEventFilter(this);
        box->setAcceptDrops(false);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
                    return false;
                m_paste();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
            case QEvent::ContextMenu: {
                QMenu* menu = m_box->createStandardContextMenu();
                menu->setAttribute(Qt::WA_DeleteOnClose);
                for (QAction* item : menu->actions()) {
                    // The box's own Paste item, known by the caption the box gives it.
                    if (item->text().section('\t', 0, 0) != QLineEdit::tr("&Paste"))
                        continue;
                    item->disconnect();
                    connect(item, &QAction::triggered, this, [this] { m_paste(); });
                }
                menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
            default:
                return false;
        }
    }

private:
    QLineEdit* m_box;
    std::function<void()> m_paste;
};

}  // namespace

QWidget* frmAutoBet::FocusedControl() const {
    return m_menuBarKeys->FocusedControl();
}

QLineEdit* frmAutoBet::FocusedTextBox() const {
    auto* box = qobject_cast<QLineEdit*>(FocusedControl());
    return box != nullptr && isAncestorOf(box) ? box : nullptr;
}

EditTarget frmAutoBet::CurrentEditTarget() const {
    if (FocusedControl() == picLoggedBets)
        return EditTarget::Lines;
    return FocusedTextBox() != nullptr ? EditTarget::Text : EditTarget::Nothing;
}

EditMenuState frmAutoBet::CurrentEditMenuState() const {
    QLineEdit* box = FocusedTextBox();
    return EditMenuStateFor({
        .Target = CurrentEditTarget(),
        .ScriptLineCount = m_game.State.Script.Store.ScriptLineCount(),
        .SelectedLineCount = SelectedCountShown(m_view),
        .ClipboardLineCount = m_clip.ClipboardLineCount(),
        .TextSelected = box != nullptr && box->hasSelectedText(),
        .SystemClipboardHasText = !QGuiApplication::clipboard()->text().isEmpty(),
    });
}

void frmAutoBet::ShowEditMenuState(const EditMenuState& state) {
    mnuCut->setEnabled(state.Cut);
    mnuCopy->setEnabled(state.Copy);
    mnuPaste->setEnabled(state.Paste);
    mnuDelete->setEnabled(state.Delete);
    mnuSelectAll->setEnabled(state.SelectAll);
    mnuCopyTo->menuAction()->setEnabled(state.CopyTo);
    mnuCopyToAutoBetFile->setEnabled(state.CopyTo);
    mnuCopyToTextFile->setEnabled(state.CopyTo);
    mnuPasteFrom->setEnabled(state.PasteFrom);
    mnuFind->setEnabled(state.Find);
    mnuFindNext->setEnabled(state.FindNext);
    mnuFindPrevious->setEnabled(state.FindPrevious);
}

void frmAutoBet::EditMenuOpening() {
    CloseAutoBetDropDowns();
    ShowEditMenuState(CurrentEditMenuState());
}

// The clipboard commands' shortcut keys do what the opened menu would offer: Ctrl+X with no line
// selected cuts nothing rather than marking the script changed.
bool frmAutoBet::EditCommandOffered(bool EditMenuState::*item) const {
    return CurrentEditMenuState().*item;
}

void frmAutoBet::EditCut() {
    if (!EditCommandOffered(&EditMenuState::Cut))
        return;
    ScriptStore& store = m_game.State.Script.Store;
    if (CurrentEditTarget() == EditTarget::Lines) {
        const BusyPointer busy;
        ApplicationClipboard system;
        CutLines(store, m_view, m_clip, system);
        editor::ComputeLineBands(store);
        VScroll1->setMaximum(std::max(1, ScrollMaximumAfterCut(store)));
        ShowLineCount();
        ShowView();
    } else if (QLineEdit* box = FocusedTextBox()) {
        box->cut();
    }
}

void frmAutoBet::EditCopy() {
    if (!EditCommandOffered(&EditMenuState::Copy))
        return;
    if (CurrentEditTarget() == EditTarget::Lines) {
        const BusyPointer busy;
        ApplicationClipboard system;
        CopyLines(m_game.State.Script.Store, m_clip, system);
    } else if (QLineEdit* box = FocusedTextBox()) {
        box->copy();
    }
}

void frmAutoBet::EditPaste() {
    if (!EditCommandOffered(&EditMenuState::Paste))
        return;
    ScriptStore& store = m_game.State.Script.Store;
    if (CurrentEditTarget() == EditTarget::Lines) {
        // No more lines than the script's file can hold, as Paste From refuses them; a line pending
        // (the shortcut keys leave it) keeps its place among them.
        const size_t adding = m_clip.Lines.size() + (m_pending.Line ? 1 : 0);
        if (std::optional<MessageBoxRequest> full = ScriptFullNotice(store, adding)) {
            ShowMessageBox(m_game, *full);
            return;
        }
        const size_t flags = store.FlagTable.size();
        PasteLines(store, m_view, m_clip);
        editor::ComputeLineBands(store);
        ShowLineCount();
        ShowView();
        ShowPastedNames(flags);
    } else if (QLineEdit* box = FocusedTextBox()) {
        PasteIntoBox(*box);
    }
}

void frmAutoBet::PasteIntoBox(QLineEdit& box) {
    const std::optional<NumericBox> numeric = NumericBoxNamed(box.objectName().toStdString());
    if (!numeric) {
        box.paste();
        return;
    }
    // A number box takes what its keys would let in; the rest is refused and the box keeps its text.
    NumericBoxRules rules = StackNumberRules(box.maxLength());
    if (*numeric == NumericBox::ActionAmount)
        rules = AmountRules(editor::ActionAmountTakesMinus(picAction->Model()));
    else if (*numeric == NumericBox::ConditionAmount)
        rules = AmountRules(true);
    const std::optional<std::string> text =
        NumericPasteText(QGuiApplication::clipboard()->text().toStdString(), rules);
    if (!text)
        return;
    // Inserted as typed text is, so that the box's own change handling follows.
    box.selectAll();
    box.insert(QString::fromStdString(*text));
}

void frmAutoBet::RouteNumericPaste() {
    for (QLineEdit* box : {picCondition->txtConditionStackNum, picCondition->txtCompareStackNum,
                           picAction->txtActionOfStackNum, picAction->txtActionToStackNum,
                           picAction->txtActionAmount, picCondition->txtConditionAmount}) {
        new NumberBoxPaste(box, [this, box] { PasteIntoBox(*box); });
    }
}

void frmAutoBet::EditDelete() {
    if (!EditCommandOffered(&EditMenuState::Delete))
        return;
    ScriptStore& store = m_game.State.Script.Store;
    if (CurrentEditTarget() == EditTarget::Lines) {
        if (!ConfirmDeleteLines(m_game))
            return;
        const BusyPointer busy;
        DeleteLines(store, m_view);
        editor::ComputeLineBands(store);
        VScroll1->setMaximum(ScrollMaximumAfterDelete(store));
        ShowLineCount();
        ShowView();
    } else if (QLineEdit* box = FocusedTextBox()) {
        box->del();
    }
}

void frmAutoBet::EditSelectAll() {
    if (CurrentEditTarget() == EditTarget::Lines) {
        SelectAllLines(m_game.State.Script.Store, m_view);
        ShowView();
    } else if (QLineEdit* box = FocusedTextBox()) {
        box->selectAll();
    }
}

void frmAutoBet::EditCopyToAutoBetFile() {
    CopyToAutoBetFile(m_game.Ports.Dialogs);
}

void frmAutoBet::EditCopyToTextFile() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CopyToTextFile(m_game.Ports.Dialogs);
    QApplication::restoreOverrideCursor();
}

void frmAutoBet::EditPasteFrom() {
    CloseAutoBetDropDowns();
    const size_t flags = m_game.State.Script.Store.FlagTable.size();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool pasted =
        m_game.Ports.Dialogs.ShowFilePicker(PasteFromAutoBetFileCaption, PasteFromAutoBetFilePattern);
    QApplication::restoreOverrideCursor();
    if (!pasted)
        return;
    // The file's lines are in at the insertion mark, selected.
    FinishOpenAutoBets(m_game.State.Script.Store, true);
    ShowPastedNames(flags);
    picLoggedBets->setFocus(Qt::OtherFocusReason);
}

// Pasted lines may bring labels and flags the lists do not offer yet: the lists and the current
// label follow the script's, and the last new flag is chosen and put in both flag boxes.
void frmAutoBet::ShowPastedNames(size_t flagsBefore) {
    Activate();
    ShowNewFlag(flagsBefore);
}

void frmAutoBet::ShowNewFlag(size_t flagsBefore) {
    const size_t flags = m_game.State.Script.Store.FlagTable.size();
    if (flags <= flagsBefore || static_cast<int>(flags) != listFlags->count() || !listFlags->Picked)
        return;
    const auto row = static_cast<int32_t>(flags) - 1;
    listFlags->setCurrentRow(row);
    listFlags->Picked(row);
}

void frmAutoBet::EditFind() {
    const QString answer =
        ShowInputBox(ToQString(FindPrompt()), ToQString(FindTitle), ToQString(m_find.FindText), this);
    // The prompt took the activation with it, and the desktop may give it back only after this
    // command: the view, still the window's focused control, takes the insertion mark as usual.
    activateWindow();
    if (focusWidget() == picLoggedBets && !m_view.ViewFocused)
        ScriptViewGotFocus(m_game.State.Script.Store, m_view);
    if (!AcceptFindAnswer(m_find, answer.toStdString()))
        return;
    EditFindNext();
}

void frmAutoBet::EditFindNext() {
    switch (CurrentEditTarget()) {
        case EditTarget::Lines:
            FindNextInView(m_game, m_view, m_find);
            ShowView();
            break;
        case EditTarget::Text: {
            QLineEdit* box = FocusedTextBox();
            const std::string text = box->text().toStdString();
            // The hit is found in the text's bytes; the box counts its characters (a "€" is three
            // bytes but one character).
            if (const auto at = FindInText(text, m_find.FindText))
                box->setSelection(
                    static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(*at)).size()),
                    static_cast<int>(ToQString(m_find.FindText).size()));
            break;
        }
        case EditTarget::Nothing:
            break;
    }
}

void frmAutoBet::EditFindPrevious() {
    FindPreviousInView(m_game, m_view, m_find);
    ShowView();
}

}  // namespace rv
