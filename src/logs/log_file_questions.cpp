/*
 * Shows the message boxes for renaming a log and for saving it onto itself, and keeps the
 * set-aside log's path in the session's file picker for as long as a guard object lives.
 */
#include "logs/log_file_questions.h"

#include <string>

#include "common/file_names.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {

MessageBoxAnswer AskToRenameLog(Game& game, std::string_view title, const std::filesystem::path& otherLog) {
    std::string text =
        "This log needs to be re-named \rif you want to save it.\r\rDo you want to re-name it now?";
    // The other log's path gets a line of its own above the question.
    if (!otherLog.empty())
        text = otherLog.string() + "\r" + text;
    return ShowMessageBox(game, {.Text = text,
                                 .Title = std::string(title),
                                 .HelpId = GameFilesHelpId,
                                 .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes})
        .Answer;
}

bool TellSavingLogOntoItself(Game& game, std::string_view title, const std::filesystem::path& chosen,
                             const std::filesystem::path& current) {
    // For a different file no box appears, so the caller can go on saving.
    if (!SameFile(chosen, current))
        return false;
    ShowMessageBox(game,
                   {.Text = chosen.string() +
                            "\ris the file this log is in now.\r\rChoose another name to save it under.",
                    .Title = std::string(title),
                    .HelpId = GameFilesHelpId,
                    .Flags = MsgOk | MsgInformation});
    return true;
}

SetLogAside::SetLogAside(Game& game, const std::filesystem::path& current) : m_game(game) {
    m_game.Session.FilePicker.LogSetAside = current;
}

// The path is cleared, not restored to an earlier value, so a guard nested inside another would
// end the outer one's protection too.
SetLogAside::~SetLogAside() {
    m_game.Session.FilePicker.LogSetAside.clear();
}

}  // namespace rv
