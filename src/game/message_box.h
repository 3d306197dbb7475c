#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/folder_refusal.h"
#include "common/message_box_request.h"
#include "common/trapped_error.h"

namespace rv {

class Game;
struct GameState;
struct Ports;

// Shows the program's message box for a request and returns the player's answer with the typed
// numbers. The box also carries run control: a question that cannot be seen stops Auto-Betting and
// rolling, "Hide" switches a notice class off, Yes to "Auto-Bet Active" interrupts the script.
//
// While the table window is minimised nothing is shown. The answer is then the one that keeps what
// the player has (UnansweredBoxAnswer), with typed numbers 0; and any box other than a plain message
// also stops Auto-Betting and rolling. The same holds while the system ends the run (an ending
// signal, a logout), and the box's title and text become the last error.
MessageBoxResult ShowMessageBox(Game& game, const MessageBoxRequest& request);

// A box without buttons shown while the caller works, and its closing.
void ShowWaitNotice(const Ports& ports, const MessageBoxRequest& request);
void CloseWaitNotice(Game& game);

// Turns what the player did in a shown box into the answer, with the box's effects on the game.
MessageBoxResult ApplyMessageBoxReply(Game& game, const MessageBoxRequest& request, int32_t helpId,
                                      const MessageBoxReply& reply);

// The answer of a box the player could not answer: the question's own keeping answer where it names
// one, else Cancel where offered, else No, else OK.
MessageBoxAnswer UnansweredBoxAnswer(const MessageBoxRequest& request);

// A right mouse button pressed on a message box stops Auto-Play's auto-roll.
void MessageBoxRightClick(GameState& state);

// The text of the system message that tells which script line raised a box, while Auto-Bet runs.
std::optional<std::string> CurrentAutoBetLineText(const GameState& state);

// "Confirm ready to print?": false only when the player answers No.
bool ConfirmReadyToPrint(Game& game);

// Records the file error in LastErrorText with the place and tells the player to check the path.
void ShowFileError(Game& game, const TrappedError& error, std::string_view place);
// The cause of a file error in one sentence, as ShowFileError tells it ("The disk is full.").
std::string FileErrorCause(const TrappedError& error);
// The cause of a refused write in a few words, to go in brackets after what failed ("another running
// copy of Rolvenna has it").
const char* BriefRefusalCause(FolderRefusal why);

}  // namespace rv
