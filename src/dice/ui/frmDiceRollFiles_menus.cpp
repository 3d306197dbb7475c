/*
 * Builds the window's menu bar and ties its entries to the open roll file, the selection and the
 * highlighted dice combinations. BuildMenus hands the entries closures: those that use a file show
 * a picker and then refresh the window, while the edit commands change the game's rolls and finish
 * in AfterEdit. EnableMenus greys entries out from the current state, through pointers that
 * BuildMenus must have filled first. Highlights live in the game's window settings, and
 * SetHighlight changes a setting and its check mark together.
 */
#include "dice/ui/frmDiceRollFiles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <filesystem>

#include "common/ui/window_helpers.h"
#include "dice/dice_roll_blocks.h"
#include "dice/dice_roll_list.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_window_options.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"

// The Dice Roll Files window's menus: File, Edit, Highlight and Help.
namespace rv {

// The order of the calls here is the order on the bar, which is why the Highlight menu is built
// between Edit and Help.
void frmDiceRollFiles::BuildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    const auto entry = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                              std::function<void()> run) {
        return AddMenuEntry(*menu, name, caption, key, this, std::move(run));
    };
    Game& game = TheGame();
    // Makes the handler for an entry that needs a file name. The closure keeps the two char
    // pointers, not copies of the text, so pass string literals or text that outlives the window.
    const auto picker = [this, &game](const char* caption, const char* pattern) {
        return [this, &game, caption, pattern] {
            // Busy until the picker is up; the picker itself shows the normal pointer.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            UpdateDiceRollFile(game);
            game.Ports.Dialogs.ShowFilePicker(caption, pattern);
            // Override cursors form a stack, and the picker may already have taken the wait cursor
            // off, so one is popped only if one is still set.
            if (QApplication::overrideCursor() != nullptr)
                QApplication::restoreOverrideCursor();
            // The picker's outcome is not looked at here, so the window is refreshed after a
            // cancel as well.
            ReapplySettings();
            picDiceRolls->setFocus();
        };
    };
    mnuFile = menuBar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuNewOpen = entry(mnuFile, "mnuNewOpen", "&New / Open ...", {},
                       picker("Open Dice Roll File  or  Enter Name For A New File", "*.rol"));
    mnuClose = entry(mnuFile, "mnuClose", "&Close", {}, [this] { CloseFile(); });

    mnuEdit = menuBar->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    // Wraps an edit command in a wait cursor. The command's bool result is dropped, so AfterEdit
    // runs even when it returns false.
    const auto edit = [this, &game](bool (*command)(Game&)) {
        return [this, &game, command] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            command(game);
            QApplication::restoreOverrideCursor();
            AfterEdit();
        };
    };
    mnuCut = entry(mnuEdit, "mnuCut", "C&ut", QKeySequence("Ctrl+X"), edit(CutSelectedDiceRolls));
    mnuCopy = entry(mnuEdit, "mnuCopy", "&Copy", QKeySequence("Ctrl+C"), edit(CopySelectedDiceRolls));
    mnuPaste = entry(mnuEdit, "mnuPaste", "&Paste", QKeySequence("Ctrl+V"), edit(PasteDiceRollClipboard));
    mnuDelete = entry(mnuEdit, "mnuDelete", "&Delete", Qt::Key_Delete, edit(DeleteSelectedDiceRolls));
    // Select All takes the dice state rather than the game, so it does not fit the edit wrapper
    // and calls AfterEdit itself.
    mnuSelectAll = entry(mnuEdit, "mnuSelectAll", "&Select All", {}, [this] {
        SelectAllDiceRolls(TheGame().State.Dice);
        AfterEdit();
    });
    mnuCopyTo = mnuEdit->addMenu("C&opy to");
    mnuCopyTo->setObjectName("mnuCopyTo");
    mnuCopyToRollFile = entry(mnuCopyTo, "mnuCopyToRollFile", "&Roll File ...", {},
                              picker("Copy To Dice Roll File", "*.rol"));
    const auto copyToText = picker("Copy Dice Rolls To Text File", "*.txt");
    mnuCopyToTextFile =
        entry(mnuCopyTo, "mnuCopyToTextFile", "&Text File ...", {}, [this, &game, copyToText] {
            // The options are read at each click, not when the menu is built. One nonzero option
            // is enough to go on; the message appears only when both are 0, and then no picker
            // opens.
            const WindowOptions& options = game.State.WindowSettings;
            if (options.IncludeDieNumbers == 0 && options.IncludeNumbersCalled == 0) {
                ShowMessageBox(
                    game, {.Text = "You must check at least one of the following boxes found under Output "
                                   "Options:\r\r        Include individual die #'s\r        Include numbers "
                                   "called",
                           .Title = "Copy Dice Rolls To Text File",
                           .HelpId = DiceRollFilesHelpId,
                           .Flags = MsgOk | MsgStop});
                return;
            }
            copyToText();
        });
    mnuPasteFrom = mnuEdit->addMenu("P&aste From");
    mnuPasteFrom->setObjectName("mnuPasteFrom");
    mnuPasteFromRollFile = entry(mnuPasteFrom, "mnuPasteFromRollFile", "&Roll File ...", {},
                                 picker("Paste From Dice Roll File", "*.rol"));
    mnuPasteFromTextFile = entry(mnuPasteFrom, "mnuPasteFromTextFile", "&Text File ...", {},
                                 picker("Paste From Ascii/Text File", "*.*"));
    // Copy to and Paste From open from the Edit menu, so its signal covers them too.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { EnableMenus(); });
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { EnableMenus(); });

    BuildHighlightMenu();
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    connect(mnuHelp, &QAction::triggered, this,
            [this] { TheGame().Ports.Help.ShowTopic(DiceRollFilesHelpId); });
    // Actions start enabled, so without this call the shortcut keys would work before the states
    // were first set.
    EnableMenus();
}

// The entries' states follow the file, the selection and the roll clipboard: they are set when their
// menu opens and whenever the selected count is recomputed, so the shortcut keys act on what the list
// shows, not on what the menu showed when it was last opened.
void frmDiceRollFiles::EnableMenus() {
    Game& game = TheGame();
    const DiceState& dice = game.State.Dice;
    const bool open = Files(game).DiceRollFile.IsOpen();
    // The rv:: is needed: the member function of the same name hides the free one and returns
    // nothing.
    const int32_t selected = rv::CountSelectedDiceRolls(dice);
    std::error_code error;
    const auto clipboard = game.Paths.DataFolder / "copyfile.rll";
    // On failure file_size returns the largest unsigned value, which would pass the > 0 test, so
    // the error must be checked after it.
    const bool clipboardFilled = std::filesystem::exists(clipboard, error) &&
                                 std::filesystem::file_size(clipboard, error) > 0 && !error;
    mnuClose->setEnabled(open);
    // Paste needs both a file to paste into and a filled clipboard file. Paste From needs just the
    // open file, since its source is picked later.
    mnuPaste->setEnabled(open && clipboardFilled);
    mnuPasteFrom->setEnabled(open);
    mnuSelectAll->setEnabled(dice.RollTotal != 0);
    for (QAction* action : {mnuCut, mnuCopy, mnuDelete})
        action->setEnabled(selected != 0);
    mnuCopyTo->setEnabled(selected != 0);
}

// Fills mnuTotal and mnuHighlightDie, which are indexed by the dice values themselves; the slots
// below 2 and below 1 stay null.
void frmDiceRollFiles::BuildHighlightMenu() {
    mnuHighlight = menuBar->addMenu("H&ighlight");
    mnuHighlight->setObjectName("mnuHighlight");
    mnuClearAll = mnuHighlight->addAction("Clear &All");
    mnuClearAll->setObjectName("mnuClearAll");
    // Clears all 36 ordered pairs, then repaints the list once. The marks on the totals catch up
    // when the menu next opens.
    connect(mnuClearAll, &QAction::triggered, this, [this] {
        for (int32_t die1 = 1; die1 <= 6; ++die1)
            for (int32_t die2 = 1; die2 <= 6; ++die2)
                SetHighlight(die1, die2, false);
        picDiceRolls->update();
    });
    mnuCombosTotaling = mnuHighlight->addMenu("&Combos totaling");
    mnuCombosTotaling->setObjectName("mnuCombosTotaling");
    for (int32_t total = 2; total <= 12; ++total) {
        // Two-digit totals take their second digit as the access key: 10 becomes "1&0" and 11
        // becomes "1&1".
        const QString caption = total < 10 ? QString("&%1").arg(total) : QString("1&%1").arg(total - 10);
        QAction* entry = mnuCombosTotaling->addAction(caption);
        entry->setObjectName(QString("mnuTotal%1").arg(total));
        entry->setCheckable(true);
        // The bool is the entry's state after the click, so one handler both sets and clears the
        // whole total.
        connect(entry, &QAction::triggered, this, [this, total](bool on) {
            // The bounds keep both dice within 1 to 6. For total 9, die 1 runs from 3 to 6, giving
            // 3+6, 4+5, 5+4 and 6+3; for total 4 it runs from 1 to 3.
            for (int32_t die1 = std::max(1, total - 6); die1 <= std::min(6, total - 1); ++die1)
                SetHighlight(die1, total - die1, on);
            picDiceRolls->update();
        });
        mnuTotal[static_cast<size_t>(total)] = entry;
    }
    // Pairs are ordered: 2 then 5 is a different entry from 5 then 2, though total 7 sets both.
    for (int32_t die1 = 1; die1 <= 6; ++die1) {
        QMenu* first = mnuHighlight->addMenu(QString("&%1").arg(die1));
        first->setObjectName(QString("mnuHighlightDie%1").arg(die1));
        for (int32_t die2 = 1; die2 <= 6; ++die2) {
            QAction* entry = first->addAction(QString("&%1").arg(die2));
            entry->setObjectName(QString("mnuHighlight%1%2").arg(die1).arg(die2));
            entry->setCheckable(true);
            connect(entry, &QAction::triggered, this, [this, die1, die2](bool on) {
                SetHighlight(die1, die2, on);
                picDiceRolls->update();
            });
            mnuHighlightDie[static_cast<size_t>(die1)][static_cast<size_t>(die2)] = entry;
        }
    }
    // A total is checked exactly while every combination of it is highlighted.
    connect(mnuHighlight, &QMenu::aboutToShow, this, [this] {
        const auto& highlight = TheGame().State.WindowSettings.HighlightCombo;
        for (int32_t total = 2; total <= 12; ++total) {
            bool all = true;
            for (int32_t die1 = std::max(1, total - 6); die1 <= std::min(6, total - 1); ++die1)
                all = all && highlight[static_cast<size_t>(die1)][static_cast<size_t>(total - die1)];
            // setChecked does not emit triggered, so correcting a mark here leaves the highlights
            // alone. Total 3, for example, is checked while 1+2 and 2+1 are both on, and loses its
            // mark once either is turned off.
            mnuTotal[static_cast<size_t>(total)]->setChecked(all);
        }
    });
}

// Both dice must be 1 to 6, as they index the array unchecked, and the menu entries must already
// exist. The list is not repainted here, so callers can change many pairs and update it once.
void frmDiceRollFiles::SetHighlight(int32_t die1, int32_t die2, bool on) {
    SetHighlightCombo(TheGame().State.WindowSettings, die1, die2, on);
    mnuHighlightDie[static_cast<size_t>(die1)][static_cast<size_t>(die2)]->setChecked(on);
}

}  // namespace rv
