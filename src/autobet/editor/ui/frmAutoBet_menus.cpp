#include "autobet/editor/ui/frmAutoBet.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>

#include "autobet/editor/copy_to.h"
#include "autobet/editor/line_bands.h"
#include "autobet/editor/paste.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/script_printout.h"
#include "autobet/script_structure.h"
#include "config/settings.h"
#include "game/game.h"

// The Auto-Bet window's menu bar, and the commands of its Edit, Options, Check Bets and Help menus.

namespace rv {

void frmAutoBet::BuildMenus() {
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu("&File");
    mnuNew = mnuFile->addAction("&New");
    mnuOpen = mnuFile->addAction("&Open ...");
    mnuSave = mnuFile->addAction("&Save");
    mnuSaveAs = mnuFile->addAction("Sa&ve As ...");
    mnuFile->addSeparator();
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
    connect(mnuPrint, &QAction::triggered, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        PrintAutoBetScript(m_game);
        QApplication::restoreOverrideCursor();
    });

    // The editing commands act on lines and come with the selection of lines.
    mnuEdit = menuBar->addMenu("&Edit");
    const auto editEntry = [this](QMenu* menu, const char* caption, void (frmAutoBet::*run)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    mnuCut = editEntry(mnuEdit, "C&ut", &frmAutoBet::EditCut);
    mnuCopy = editEntry(mnuEdit, "&Copy", &frmAutoBet::EditCopy);
    mnuPaste = editEntry(mnuEdit, "&Paste", &frmAutoBet::EditPaste);
    mnuDelete = editEntry(mnuEdit, "&Delete", &frmAutoBet::EditDelete);
    mnuSelectAll = editEntry(mnuEdit, "&Select All", &frmAutoBet::EditSelectAll);
    mnuEdit->addSeparator();
    mnuCopyTo = mnuEdit->addMenu("C&opy To");
    mnuCopyToAutoBetFile = mnuCopyTo->addAction("&Auto-Bet File ...");
    connect(mnuCopyToAutoBetFile, &QAction::triggered, this, [this] { CopyToAutoBetFile(m_game); });
    mnuCopyToTextFile = mnuCopyTo->addAction("&Text File ...");
    connect(mnuCopyToTextFile, &QAction::triggered, this, [this] { CopyToTextFile(m_game); });
    mnuPasteFrom = mnuEdit->addAction("P&aste From ...");
    mnuEdit->addSeparator();
    mnuFind = editEntry(mnuEdit, "&Find ...", &frmAutoBet::EditFind);
    mnuFindNext = editEntry(mnuEdit, "Find &Next", &frmAutoBet::EditFindNext);
    mnuFindPrevious = editEntry(mnuEdit, "Find Pre&vious", &frmAutoBet::EditFindPrevious);
    for (QAction* action : {mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuSelectAll, mnuCopyToAutoBetFile,
                            mnuCopyToTextFile, mnuFind, mnuFindNext, mnuFindPrevious})
        action->setEnabled(false);
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { EditMenuOpening(); });

    mnuOptions = menuBar->addMenu("&Options");
    const auto option = [this](const char* caption, const std::function<void(bool)>& set) {
        QAction* action = mnuOptions->addAction(caption);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, set](bool on) {
            set(on);
            m_game.State.Roll.GameModified = true;
            surface->update();
        });
        return action;
    };
    GameState& state = m_game.State;
    mnuShowSteps = option("Show &Steps During Play", [&state](bool on) { state.Script.ShowStepsOn = on; });
    const auto noticeBit = [&state](int32_t bit) {
        return [&state, bit](bool on) {
            state.Settings.NoticeFlags =
                on ? state.Settings.NoticeFlags | bit : state.Settings.NoticeFlags & ~bit;
        };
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
        CheckBetsCommand(m_game);
        RedrawLoggedBets();
    });
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    connect(mnuHelp, &QAction::triggered, this, [this] {
        CloseAutoBetDropDowns();
        m_game.Ports.Help.ShowTopic(220);
    });
}

namespace {

// The application's clipboard as the editor's system clipboard.
class ApplicationClipboard : public SystemClipboard {
public:
    std::string Text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
    void SetText(std::string_view text) override {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
};

}  // namespace

QLineEdit* frmAutoBet::FocusedTextBox() const {
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    return box != nullptr && isAncestorOf(box) ? box : nullptr;
}

EditTarget frmAutoBet::CurrentEditTarget() const {
    if (focusWidget() == picLoggedBets)
        return EditTarget::Lines;
    return FocusedTextBox() != nullptr ? EditTarget::Text : EditTarget::Nothing;
}

void frmAutoBet::EditMenuOpening() {
    CloseAutoBetDropDowns();
    const ScriptStore& store = m_game.State.Script.Store;
    QLineEdit* box = FocusedTextBox();
    const EditMenuState state = EditMenuStateFor({
        .Target = CurrentEditTarget(),
        .ScriptLineCount = store.ScriptLineCount(),
        .SelectedLineCount = SelectedCountShown(m_view),
        .ClipboardLineCount = m_clip.ClipboardLineCount(),
        .TextSelected = box != nullptr && box->hasSelectedText(),
        .SystemClipboardHasText = !QGuiApplication::clipboard()->text().isEmpty(),
    });
    mnuCut->setEnabled(state.Cut);
    mnuCopy->setEnabled(state.Copy);
    mnuPaste->setEnabled(state.Paste);
    mnuDelete->setEnabled(state.Delete);
    mnuSelectAll->setEnabled(state.SelectAll);
    mnuCopyToAutoBetFile->setEnabled(state.CopyTo);
    mnuCopyToTextFile->setEnabled(state.CopyTo);
    mnuCopyTo->setEnabled(state.CopyTo);
    mnuPasteFrom->setEnabled(state.PasteFrom);
    mnuFind->setEnabled(state.Find);
    mnuFindNext->setEnabled(state.FindNext);
    mnuFindPrevious->setEnabled(state.FindPrevious);
}

void frmAutoBet::EditCut() {
    ScriptStore& store = m_game.State.Script.Store;
    if (CurrentEditTarget() == EditTarget::Lines) {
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
    if (CurrentEditTarget() == EditTarget::Lines) {
        ApplicationClipboard system;
        CopyLines(m_game.State.Script.Store, m_clip, system);
    } else if (QLineEdit* box = FocusedTextBox()) {
        box->copy();
    }
}

void frmAutoBet::EditPaste() {
    ScriptStore& store = m_game.State.Script.Store;
    if (CurrentEditTarget() == EditTarget::Lines) {
        PasteLines(store, m_view, m_clip);
        editor::ComputeLineBands(store);
        ShowLineCount();
        ShowView();
    } else if (QLineEdit* box = FocusedTextBox()) {
        box->paste();
    }
}

void frmAutoBet::EditDelete() {
    ScriptStore& store = m_game.State.Script.Store;
    if (CurrentEditTarget() == EditTarget::Lines) {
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

void frmAutoBet::EditFind() {
    bool accepted = false;
    const QString answer = QInputDialog::getText(
        this, QString::fromUtf8(FindTitle.data(), static_cast<qsizetype>(FindTitle.size())),
        QString::fromStdString(FindPrompt()), QLineEdit::Normal, QString::fromStdString(m_find.FindText),
        &accepted);
    if (!accepted || !AcceptFindAnswer(m_find, answer.toStdString()))
        return;
    EditFindNext();
}

void frmAutoBet::EditFindNext() {
    if (QLineEdit* box = FocusedTextBox(); box != nullptr && CurrentEditTarget() == EditTarget::Text) {
        if (const auto at = FindInText(box->text().toStdString(), m_find.FindText))
            box->setSelection(static_cast<int>(*at), static_cast<int>(m_find.FindText.size()));
        return;
    }
    FindNextInView(m_game, m_view, m_find);
    ShowView();
}

void frmAutoBet::EditFindPrevious() {
    FindPreviousInView(m_game, m_view, m_find);
    ShowView();
}

}  // namespace rv
