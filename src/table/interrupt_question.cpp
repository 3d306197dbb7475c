#include "table/interrupt_question.h"

#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

bool AskToInterruptAutoBetting(Game& game) {
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = "Do you want to interrupt Auto-Betting? ",
                              .Title = "Auto-Bet Active",
                              .HelpId = AutoBetRunningHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    if (answer.Answer != MessageBoxAnswer::Yes)
        return false;
    game.State.Script.AutoBetRunning = false;
    game.State.Roll.KeepRolling = false;
    return true;
}

bool AskToStopHyperDrive(Game& game) {
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = "Do you want to stop Hyper-Drive?",
                              .Title = "Hyper-Drive Active",
                              .HelpId = HyperDriveHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    if (answer.Answer != MessageBoxAnswer::Yes)
        return false;
    // The roll loop ends after its current roll.
    game.State.Roll.KeepRolling = false;
    return true;
}

}  // namespace

void AskInterruptQuestion(Game& game) {
    if (game.State.Script.AutoBetRunning) {
        AskToInterruptAutoBetting(game);
    } else if (game.State.Roll.HyperDriveOn) {
        AskToStopHyperDrive(game);
    }
}

bool ConfirmCloseWhileRunning(Game& game) {
    if (game.State.Script.AutoBetRunning && !AskToInterruptAutoBetting(game))
        return false;
    game.Ports.Events.ProcessPendingEvents();
    if (game.State.Roll.HyperDriveOn && !AskToStopHyperDrive(game))
        return false;
    game.Ports.Events.ProcessPendingEvents();
    return true;
}

}  // namespace rv
