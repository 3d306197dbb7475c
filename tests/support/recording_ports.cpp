/*
 * Plays the player's part in modal dialogs and starts recorded print jobs. Each dialog records its
 * request, runs WhileDialogUp, and only then looks in its reply queue, so that callback can still
 * queue the answer to the dialog that is up.
 */
#include "support/recording_ports.h"

namespace rv::testing {

MessageBoxReply RecordingPorts::ShowMessageBox(const MessageBoxRequest& request) {
    MessageBoxes.push_back(request);
    if (WhileDialogUp)
        WhileDialogUp();
    if (!Replies.empty()) {
        MessageBoxReply reply = Replies.front();
        Replies.pop_front();
        return reply;
    }
    // The lowest set bit of bits 0 to 4 wins: Flags of 6 (bits 1 and 2) gives button 1.
    for (int button = 0; button < 5; ++button) {
        if (request.Flags & (1 << button))
            return {.Button = button};
    }
    return {.Button = 0};
}

SettleDialogReply RecordingPorts::ShowSettleBetDialog(const SettleDialogRequest& request) {
    SettleDialogs.push_back(request);
    if (WhileDialogUp)
        WhileDialogUp();
    if (!SettleReplies.empty()) {
        SettleDialogReply reply = SettleReplies.front();
        SettleReplies.pop_front();
        return reply;
    }
    return {0, request.SameBetRule, request.BetRule, false};
}

AutoBetStepReply RecordingPorts::ShowAutoBetStep(const AutoBetStep& step) {
    Steps.push_back(step);
    if (WhileDialogUp)
        WhileDialogUp();
    if (StepReplies.empty())
        return AutoBetStepReply::Next;
    const AutoBetStepReply reply = StepReplies.front();
    StepReplies.pop_front();
    return reply;
}

bool RecordingPorts::BeginDocument(std::string_view title) {
    // Comes before the failure check, so a refused start still leaves no earlier document open.
    EndDocument();
    if (PrinterFails)
        return false;
    // The pen starts afresh, while font and colour carry over.
    m_penWidth = 1;
    m_penDotted = false;
    // Texts and lines are stamped with this list's size, so the first document's carry 1.
    Documents.emplace_back(title);
    DocumentOpen = true;
    Pages = 1;
    return true;
}

}  // namespace rv::testing
