// The script view's part in editing: the clicks and keys that select lines and place a pending
// line, the view's focus, and the double-click that loads a logged line back into the line editors.

#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <string>
#include <vector>

#include "autobet/editor/line_bands.h"
#include "autobet/editor/reload_line.h"
#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/editor/ui/start_line_panel.h"
#include "game/game.h"

namespace rv {

namespace {

std::vector<std::string> NamesListed(const PhraseListBox& list) {
    std::vector<std::string> names;
    for (int row = 0; row < list.count(); ++row)
        names.push_back(list.item(row)->text().toStdString());
    return names;
}

}  // namespace

void frmAutoBet::ConnectScriptView() {
    picLoggedBets->Pressed = [this](int32_t button, int32_t shift, double y) {
        // A drag whose button went up unseen (the pointer taken by another window) is over.
        EndLineDrag();
        ViewClicked(
            HandleScriptViewClick(m_game.State.Script.Store, m_view, m_pending.Line, button, shift, y));
    };
    picLoggedBets->KeyPressed = [this](int key, int32_t shift) { return ViewKeyPressed(key, shift); };
    picLoggedBets->FocusTaken = [this] {
        HideDropDownLists();
        ScriptViewGotFocus(m_game.State.Script.Store, m_view);
        ShowView();
    };
    picLoggedBets->FocusLost = [this](bool windowLeft) {
        ScriptViewLostFocus(m_view);
        EndLineDrag();
        // Only a move of the focus inside the window gives up the pending line: a message box, a
        // menu or another program taking the focus for a while leaves it waiting.
        if (!windowLeft)
            GiveUpPendingLine();
    };
    picLoggedBets->DoubleClicked = [this] { ViewDoubleClicked(); };
    picLoggedBets->Moved = [this](int32_t button, QPointF at, QPointF screen) {
        ViewDragged(button, at, screen);
    };
    picLoggedBets->Released = [this](QPointF, QPointF screen) { ViewReleased(screen); };
}

bool frmAutoBet::ViewKeyPressed(int key, int32_t shift) {
    ViewKey viewKey;
    switch (key) {
        case Qt::Key_Space:
            viewKey = ViewKey::Space;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            viewKey = ViewKey::Enter;
            break;
        case Qt::Key_Up:
            viewKey = ViewKey::Up;
            break;
        case Qt::Key_Down:
            viewKey = ViewKey::Down;
            break;
        case Qt::Key_PageUp:
            viewKey = ViewKey::PageUp;
            break;
        case Qt::Key_PageDown:
            viewKey = ViewKey::PageDown;
            break;
        default:
            return false;
    }
    ViewClicked(HandleScriptViewKey(m_game.State.Script.Store, m_view, m_pending.Line, viewKey, shift));
    return true;
}

void frmAutoBet::ShowScriptLabelsAndFlags() {
    const ScriptStore& store = m_game.State.Script.Store;
    // Another script may hold as many flags under other names: the list follows the names, and keeps
    // its choice while they stay the same.
    std::vector<std::string> names;
    for (const AutoBetFlag& flag : store.FlagTable)
        names.push_back(flag.Name);
    if (names != NamesListed(*listFlags))
        listFlags->FillNames(names, -1);
    picAction->ShowLabels(store.Labels, store.CurrentLabel);
}

void frmAutoBet::ViewClicked(ViewClickOutcome outcome) {
    if (outcome == ViewClickOutcome::LineInserted) {
        GiveUpPendingLine();
        picLoggedBets->setFocus(Qt::OtherFocusReason);
        editor::ComputeLineBands(m_game.State.Script.Store);
        // A new label becomes the one to go to; a new flag joins the flag list, is chosen there and
        // fills both flag boxes.
        const auto flagsBefore = static_cast<size_t>(listFlags->count());
        ShowScriptLabelsAndFlags();
        ShowNewFlag(flagsBefore);
    }
    ShowView();
    if (outcome == ViewClickOutcome::ShowEditMenu)
        mnuEdit->popup(QCursor::pos());
}

void frmAutoBet::ViewDoubleClicked() {
    ScriptStore& store = m_game.State.Script.Store;
    if (store.InsertionLine > store.ScriptLineCount())
        return;
    const editor::ReloadedLine reloaded =
        editor::ReloadLine(store.Line(store.InsertionLine), picCondition->Model(), picAction->Model(),
                           m_game.State.Bets.BetName);
    using Into = editor::ReloadedLine::Into;
    switch (reloaded.Panel) {
        case Into::StartCondition:
            if (reloaded.StartRow)
                picStartCondition->Pick(*reloaded.StartRow);
            break;
        case Into::StartAction:
            if (reloaded.StartRow)
                picStartAction->Pick(*reloaded.StartRow);
            break;
        case Into::Condition:
            picCondition->ShowReloaded();
            break;
        case Into::Action:
            if (picAction->Model().IsShown(editor::ActionPiece::Label))
                store.CurrentLabel = picAction->Model().Label.Tag;
            picAction->ShowReloaded();
            break;
        case Into::LabelBox:
            txtLabel->setText(QString::fromStdString(reloaded.LabelText));
            break;
        case Into::Nothing:
            break;
    }
    picLoggedBets->setFocus(Qt::OtherFocusReason);
}

}  // namespace rv
