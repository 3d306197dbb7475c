#pragma once

#include <QPointer>
#include <functional>

#include "commands/file_picker.h"
#include "vocab/ports.h"

class QWidget;

namespace rv {

class Game;
class frmMsg;
class frmSettleBet;
class frmSteps;

// The dialogs port on Qt: the program's message box and the platform's own.
class QtDialogs final : public Dialogs {
public:
    // The game is attached once it exists (it is built with this port); the window to centre on
    // is asked for each time, since the table window comes and goes with a game.
    void Attach(Game& game, std::function<QWidget*()> centreOn);

    MessageBoxReply ShowMessageBox(const MessageBoxRequest& request) override;
    void ShowWaitNotice(const MessageBoxRequest& request) override;
    void CloseWaitNotice() override;
    void ShowSystemMessage(std::string_view text, std::string_view title, SystemMessageIcon icon) override;
    bool ShowFilePicker(std::string_view caption, std::string_view pattern) override;
    // The operations the file picker performs, by caption.
    FilePickerActions& PickerActions() { return m_pickerActions; }
    // Until the winner dialog window exists, every decided bet is taken down with its winnings.
    SettleDialogReply ShowSettleBetDialog(const SettleDialogRequest& request) override;
    // The Steps window, modal on the table window; without a table window the step display ends.
    AutoBetStepReply ShowAutoBetStep(const AutoBetStep& step) override;

private:
    QWidget* CentreOn() const { return m_centreOn ? m_centreOn() : nullptr; }
    // A message box or a file picker belongs to the window the player works in: it stands over that window,
    // and the window manager keeps that window's stacking, so a question asked from a tool window does not
    // bring the table up over it. With none of the program's windows active, it is the window the last box
    // stood over, else the table.
    QWidget* AskingWindow() const;

    Game* m_game = nullptr;
    std::function<QWidget*()> m_centreOn;
    QPointer<QWidget> m_lastAsking;
    QPointer<frmMsg> m_waitNotice;
    FilePickerActions m_pickerActions;
    // The winner dialog stays loaded between settlements: it keeps its place and its last choices.
    QPointer<frmSettleBet> m_settleBet;
    // The Steps window stays loaded, hidden, between steps and passes, until the player closes it.
    QPointer<frmSteps> m_steps;
};

}  // namespace rv
