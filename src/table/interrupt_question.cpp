#include "table/interrupt_question.h"

#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

// `unasked` is the answer when nobody can give one.
bool AskToInterruptAutoBetting(Game& game, MessageBoxAnswer unasked) {
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = "Do you want to interrupt Auto-Betting? ",
                              .Title = "Auto-Bet Active",
                              .HelpId = AutoBetRunningHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo,
                              .UnaskedAnswer = unasked});
    if (answer.Answer != MessageBoxAnswer::Yes)
        return false;
    game.State.Script.AutoBetRunning = false;
    game.State.Roll.KeepRolling = false;
    return true;
}

bool AskToStopHyperDrive(Game& game, MessageBoxAnswer unasked) {
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = "Do you want to stop Hyper-Drive?",
                              .Title = "Hyper-Drive Active",
                              .HelpId = HyperDriveHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo,
                              .UnaskedAnswer = unasked});
    if (answer.Answer != MessageBoxAnswer::Yes)
        return false;
    // The roll loop ends after its current roll.
    game.State.Roll.KeepRolling = false;
    return true;
}

}  // namespace

void AskInterruptQuestion(Game& game) {
    if (game.State.Script.AutoBetRunning) {
        AskToInterruptAutoBetting(game, MessageBoxAnswer::No);
    } else if (game.State.Roll.HyperDriveOn) {
        AskToStopHyperDrive(game, MessageBoxAnswer::No);
    }
}

bool ConfirmCloseWhileRunning(Game& game) {
    // A close nobody can be asked about (the table minimised, an ending) goes on: a question that
    // cannot be seen stops the run anyway, and the close keeps the whole game in "default.crp".
    if (game.State.Script.AutoBetRunning && !AskToInterruptAutoBetting(game, MessageBoxAnswer::Yes))
        return false;
    game.Ports.Events.ProcessPendingEvents();
    if (game.State.Roll.HyperDriveOn && !AskToStopHyperDrive(game, MessageBoxAnswer::Yes))
        return false;
    game.Ports.Events.ProcessPendingEvents();
    return true;
}

}  // namespace rv
