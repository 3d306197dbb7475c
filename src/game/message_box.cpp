/*
 * Puts message boxes to the player through the Dialogs port and carries out what the reply means
 * for the game. ShowMessageBox either answers for the player, when the run is ending or the table
 * is minimised, or shows the box and hands the reply to ApplyMessageBoxReply, which may open help,
 * stop a script, hide a class of notices and read amounts. The wait notice goes through the same
 * port but has no answer. The file error functions at the end turn an error's code and type into
 * words, and ShowFileError shows them with ShowMessageBox.
 */
#include "game/message_box.h"

#include "common/file_names.h"
#include "common/folder_refusal.h"
#include "common/money_text.h"
#include "common/not_a_file_error.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/not_a_file_notice.h"

namespace rv {
namespace {

// The place named after "at: " in the error text when a step of the reply handling fails.
constexpr std::string_view ButtonHandlerPlace = "Form Msg Command Button";

// Maps the button numbers of a reply. Negative numbers, for a box closed without a button, are
// sorted out by ApplyMessageBoxReply before this is called; here they would come out as Ok.
MessageBoxAnswer AnswerOfButton(int button) {
    switch (button) {
        case 1:
            return MessageBoxAnswer::Yes;
        case 2:
            return MessageBoxAnswer::No;
        case 3:
            return MessageBoxAnswer::Cancel;
        default:
            return MessageBoxAnswer::Ok;  // OK, and Help, which also answers OK
    }
}

// Each step of the button handler is guarded on its own, so the box always closes.
template <typename Step>
void GuardedStep(Game& game, Step&& step) {
    // Only a TrappedError is recorded and swallowed; an exception of another type still leaves the
    // handler and skips the steps after it.
    try {
        step();
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, ButtonHandlerPlace);
    }
}

// Clears the notice bit of each class the box belongs to. The tests are independent, so a box with
// two class bits clears both.
void ClearHiddenNoticeClass(GameState& state, int32_t flags) {
    int32_t& notices = state.Settings.NoticeFlags;
    if (flags & MsgClassActionsNotAllowed)
        notices &= ~NoticeActionsNotAllowed;
    if (flags & MsgClassBettingLimits)
        notices &= ~NoticeBettingLimitsReached;
    if (flags & MsgClassCharges)
        notices &= ~NoticeChargesAndChange;
    // Auto-Bet notices have one bit for Hyper-Drive and one for normal play. Only the bit of the
    // current mode is cleared, so hiding them in one mode leaves the other as it was.
    if (flags & MsgClassAutoBet)
        notices &= state.Roll.HyperDriveOn ? ~NoticeAutoBetHyperDrive : ~NoticeAutoBetNormalPlay;
}

// Resets the Auto-Bet pacing clock so that a dialog adds no wait before the next pass.
void ResetAutoBetPacing(Game& game) {
    // The stamp is set 0.6 seconds back: at 100.0 it becomes 99.4. Just after midnight it can be
    // negative, as at 0.2, which gives -0.4.
    game.State.Script.AutoBetTimeStamp = game.Ports.Clock.SecondsSinceMidnight() - 0.6;
}

}  // namespace

// The answer for a box that nobody answered. The request's own UnaskedAnswer wins, then Cancel if
// the box offers it, then No, then Ok. A box with Yes, No and Cancel thus gives Cancel, and Yes
// comes out only when the request names it.
MessageBoxAnswer UnansweredBoxAnswer(const MessageBoxRequest& request) {
    if (request.UnaskedAnswer)
        return *request.UnaskedAnswer;
    const int32_t flags = request.Flags;
    if (flags & MsgCancel)
        return MessageBoxAnswer::Cancel;
    if (flags & MsgNo)
        return MessageBoxAnswer::No;
    return MessageBoxAnswer::Ok;
}

MessageBoxResult ShowMessageBox(Game& game, const MessageBoxRequest& request) {
    // Counted before the early return, so boxes that are answered without being shown count too.
    ++game.Session.Messages.MessageBoxesAsked;
    // While the system ends the run nobody is left to answer (a box shown once the event loop has
    // ended would wait for ever): what the box would have said is kept as the last error instead. Each
    // such box replaces the record, as every trapped error does: it holds the last thing left untold.
    const bool ending = game.Session.EndingRequested;
    if (ending)
        game.Session.Errors.LastErrorText =
            request.Title.empty() ? request.Text : request.Title + "\r" + request.Text;
    // A minimised table gets its answer the same way, but the text is not recorded. On this path
    // the session's help id and answer and the Auto-Bet clock stay untouched.
    if (ending || game.Ports.Table.IsMinimised()) {
        // Only a box with no flags or with MsgOk alone lets a script and the rolling go on. An
        // icon flag is enough to stop them: MsgOk with MsgStop, as the file errors use, ends both.
        if (request.Flags != 0 && request.Flags != MsgOk) {
            game.State.Script.AutoBetRunning = false;
            game.State.Roll.KeepRolling = false;
        }
        return {.Answer = UnansweredBoxAnswer(request)};
    }
    // A request without a help topic takes over the id left in the session by an earlier box; one
    // with a topic leaves its own id there for later boxes.
    const int32_t helpId = request.HelpId.value_or(game.Session.Messages.MsgHelpId);
    game.Session.Messages.MsgHelpId = helpId;
    // The request is const, so the resolved help id goes into a copy, and the dialog and the reply
    // handling both work from that copy.
    MessageBoxRequest shown = request;
    shown.HelpId = helpId;
    const MessageBoxReply reply = game.Ports.Dialogs.ShowMessageBox(shown);
    return ApplyMessageBoxReply(game, shown, helpId, reply);
}

// Applies a reply to the game. The answer is settled first, because the later steps test it, and
// the pacing clock is reset last, so that time spent opening help or refreshing windows is not
// counted either.
MessageBoxResult ApplyMessageBoxReply(Game& game, const MessageBoxRequest& request, int32_t helpId,
                                      const MessageBoxReply& reply) {
    MessageBoxResult result;
    GameState& state = game.State;

    // A box closed without a button (an ending) gives the answer that keeps what the player has.
    result.Answer = reply.Button < 0 ? UnansweredBoxAnswer(request) : AnswerOfButton(reply.Button);
    game.Session.Messages.MsgAnswer = static_cast<int32_t>(result.Answer);
    // Button 4 is Help, which has already been given the answer Ok. A help page that fails to open
    // is recorded, and the rest of the reply is still applied.
    if (reply.Button == 4)
        GuardedStep(game, [&] { game.Ports.Help.ShowTopic(helpId); });

    // The box is recognised by its exact title, so a change of that caption must be made here too,
    // or Yes would no longer stop the script.
    if (result.Answer == MessageBoxAnswer::Yes && request.Title == "Auto-Bet Active" &&
        state.Script.AutoBetRunning) {
        state.Script.AutoBetRunning = false;
        state.Roll.KeepRolling = false;
        // The reason is set only in Hyper-Drive; in normal play StopReason keeps its earlier text.
        if (state.Roll.HyperDriveOn)
            state.Roll.StopReason = "Auto-Betting interrupted.";
    }

    // The tick counts only for a box that carries a notice class; for other boxes it is ignored.
    if (reply.HideTicked && (request.Flags & MsgNoticeClassBits)) {
        ClearHiddenNoticeClass(state, request.Flags);
        GuardedStep(game, [&] { game.Ports.Table.RefreshAllWindows(); });
    }

    // Both amounts are converted whatever the box asked for, so a caller should read them only
    // after a box with number fields.
    result.InputAmount = CurrencyConversionFunction(game.Session.Errors, reply.FirstNumberText);
    result.InputAmount2 = CurrencyConversionFunction(game.Session.Errors, reply.SecondNumberText);
    ResetAutoBetPacing(game);
    return result;
}

// Shows nothing on a minimised table. CloseWaitNotice does not check for that, so the port can be
// told to close a notice that was never shown.
void ShowWaitNotice(const Ports& ports, const MessageBoxRequest& request) {
    if (ports.Table.IsMinimised())
        return;
    ports.Dialogs.ShowWaitNotice(request);
}

void CloseWaitNotice(Game& game) {
    game.Ports.Dialogs.CloseWaitNotice();
    ResetAutoBetPacing(game);
}

// Stops the rolling only while automatic rolling is on. A running Auto-Bet script keeps its
// running flag.
void MessageBoxRightClick(GameState& state) {
    if (state.AutoPlay.AutoRollOn)
        state.Roll.KeepRolling = false;
}

std::optional<std::string> CurrentAutoBetLineText(const GameState& state) {
    if (!state.Script.AutoBetRunning)
        return std::nullopt;
    return "Auto-Bet line #" + std::to_string(state.Script.CurrentAutoBetLine);
}

bool ConfirmReadyToPrint(Game& game) {
    const MessageBoxResult result =
        ShowMessageBox(game, {.Text = "Confirm ready to print?",
                              .Title = "Print",
                              .HelpId = ConfigureHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    // When the box is not shown, the No flag makes UnansweredBoxAnswer give No, so this returns
    // false and a minimised table does not confirm a printout.
    return result.Answer != MessageBoxAnswer::No;
}

namespace {

// Two full sentences for one refusal. ShowFileError puts the folder between them, while
// FileErrorCause uses the cause alone, so the cause must make sense without the remedy.
struct RefusalWords {
    const char* Cause;
    const char* Remedy;
};

RefusalWords WordsOfRefusal(FolderRefusal why) {
    switch (why) {
        case FolderRefusal::ReadOnlyDisk:
            return {"The folder lies on a disk that is read-only: the file could not be written.",
                    "Save into a folder on another disk and try again."};
        case FolderRefusal::NotOwned:
            return {
                "The folder belongs to another user, who has not let you write into it: the file could "
                "not be written.",
                "Save into a folder of your own and try again."};
        case FolderRefusal::ReadOnlyFile:
            return {"The file is read-only: it was not replaced.",
                    "Save under another name, or make the file writable, and try again."};
        case FolderRefusal::AnotherCopy:
            return {
                "This copy of Rolvenna opened the data folder of another running copy read-only, and "
                "writes nothing of that copy's, in that folder or linked by its game: the file was not "
                "written.",
                "Save into another folder."};
        case FolderRefusal::HeldByAnotherCopy:
            return {
                "Another running copy of Rolvenna has this file and writes it: this copy did not write "
                "it.",
                "Choose another file, or let the other copy close this one, and try again."};
        case FolderRefusal::ReadOnly:
            // Leaves the switch for the general wording below, which also serves a value that
            // matches no case.
            break;
    }
    return {"The folder is read-only: the file could not be written.",
            "Save into another folder, or make this one writable, and try again."};
}

}  // namespace

// Returns a clause without a capital or a full stop, to be fitted into a longer sentence. Both
// refusals that involve another copy give the same words here, unlike in WordsOfRefusal.
const char* BriefRefusalCause(FolderRefusal why) {
    switch (why) {
        case FolderRefusal::ReadOnlyDisk:
            return "the disk is read-only";
        case FolderRefusal::NotOwned:
            return "the folder belongs to another user";
        case FolderRefusal::ReadOnlyFile:
            return "the file is read-only";
        case FolderRefusal::AnotherCopy:
        case FolderRefusal::HeldByAnotherCopy:
            return "another running copy of Rolvenna has it";
        case FolderRefusal::ReadOnly:
            break;
    }
    return "the folder is read-only";
}

// Gives the cause as a sentence without recording or showing anything. The disk-full code is
// tested before the error's type, the same order as in ShowFileError, so both name the same cause
// for one error.
std::string FileErrorCause(const TrappedError& error) {
    if (error.Code() == ErrorCode::DiskFull)
        return "The disk is full.";
    if (const auto* notAFile = dynamic_cast<const NotAFileError*>(&error))
        return "It is not a file but " + notAFile->WhatStandsThere() + ".";
    if (const auto* refused = dynamic_cast<const FolderRefusedError*>(&error))
        return WordsOfRefusal(refused->Why()).Cause;
    // The description comes without its full stop, which is added here; the refusal sentences
    // above already have theirs.
    return error.Description() + ".";
}

// A full disk, or a folder that refused the file (named, with the cause), is told as what it is.
void ShowFileError(Game& game, const TrappedError& error, std::string_view place) {
    // Recorded before any box is shown. While the run is ending, ShowMessageBox then replaces this
    // record with the title and text of the box.
    RecordTrappedError(game.Session.Errors, error, place);
    // A full disk is no fault of the path: the player is told the real cause.
    if (error.Code() == ErrorCode::DiskFull) {
        // The detail gets a paragraph of its own only when there is one, so an empty detail leaves
        // no gap in the text.
        ShowMessageBox(game, {.Text = "The disk is full: the file could not be written." +
                                      (error.Detail().empty() ? std::string() : "\r\r" + error.Detail()) +
                                      "\r\rMake room on the disk and try again.",
                              .Title = "Disk Full",
                              .Flags = MsgOk | MsgStop});
        return;
    }
    // So is something other than a file standing at the path.
    if (const auto* notAFile = dynamic_cast<const NotAFileError*>(&error)) {
        ShowMessageBox(game, NotAFileNotice(*notAFile));
        return;
    }
    // So is a folder that refuses the file: the player learns which folder, and why.
    if (const auto* refused = dynamic_cast<const FolderRefusedError*>(&error)) {
        const RefusalWords words = WordsOfRefusal(refused->Why());
        // Only a file held by another copy is titled as in use; the read-only data folder of
        // another copy counts as a denied permission.
        const bool inUse = refused->Why() == FolderRefusal::HeldByAnotherCopy;
        ShowMessageBox(game,
                       {.Text = std::string(words.Cause) + "\r\r" + refused->Folder() + "\r\r" + words.Remedy,
                        .Title = inUse ? "File In Use" : "Permission Denied",
                        .Flags = MsgOk | MsgStop});
        return;
    }
    // The general text does not name the error; its description and number are only in the record
    // made at the start.
    ShowMessageBox(
        game, {.Text = "File name error, file not found, or device error.\r\rCheck path and file name.\r\r",
               .Title = "Error",
               .Flags = MsgOk | MsgStop});
}

}  // namespace rv
