// The Auto-Bet window's File commands on the script: New, Open, Save and Save As, each offering
// first to save a changed script where the script would otherwise be lost.

#include <QApplication>

#include "autobet/auto_bet_file.h"
#include "autobet/editor/ui/frmAutoBet.h"
#include "autobet/editor/ui/script_view.h"
#include "game/game.h"

namespace rv {

bool frmAutoBet::OfferToSave() {
    // An unsaved script is offered for saving even with no lines left: emptying the script is a
    // change the player may want in the file too.
    ScriptStore& store = m_game.State.Script.Store;
    if (!store.AutoBetsUnsaved)
        return true;
    switch (AskToSaveAutoBets(m_game)) {
        case MessageBoxAnswer::Yes:
            if (SaveAutoBets(m_game) == SaveAutoBetsOutcome::NeedsNewName)
                return SaveScriptAs();
            return !store.AutoBetsUnsaved;
        case MessageBoxAnswer::No:
            return true;
        default:
            return false;
    }
}

void frmAutoBet::NewScript() {
    CloseAutoBetDropDowns();
    if (!OfferToSave())
        return;
    NewAutoBetScript(m_game.State.Script.Store);
    ScriptReplaced();
}

void frmAutoBet::OpenScript() {
    CloseAutoBetDropDowns();
    if (!OfferToSave())
        return;
    if (!m_game.Ports.Dialogs.ShowFilePicker("Open Auto-Bet File", "*.bet"))
        return;
    FinishOpenAutoBets(m_game.State.Script.Store, false);
    ScriptReplaced();
    // The opened script takes the keys, as the view does when the window opens.
    picLoggedBets->setFocus(Qt::OtherFocusReason);
}

void frmAutoBet::SaveScript() {
    CloseAutoBetDropDowns();
    if (SaveAutoBets(m_game) == SaveAutoBetsOutcome::NeedsNewName)
        SaveScriptAs();
    Activate();
}

bool frmAutoBet::SaveScriptAs() {
    CloseAutoBetDropDowns();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_game.Ports.Dialogs.ShowFilePicker("Save Auto-Bet File As", "*.log;*.bet");
    QApplication::restoreOverrideCursor();
    Activate();
    return saved;
}

void frmAutoBet::ScriptReplaced() {
    ScrollTo(1);
    Activate();
}

}  // namespace rv
