#pragma once

#include <filesystem>
#include <string_view>

#include "common/message_box_request.h"

namespace rv {

class Game;

// The questions the Events Log and Games Log windows ask about their files.

// New's question before it starts the log afresh: "Do you want to re-name it now?" under `title`, with
// Yes, No and Cancel. `otherLog`, when given, is the default log New would empty while another log is
// current: the question then names it, so the player knows which log is meant.
MessageBoxAnswer AskToRenameLog(Game& game, std::string_view title,
                                const std::filesystem::path& otherLog = {});

// Save As onto the file the log is already in would save nothing: the player is told so under
// `title` and chooses again. True when `chosen` is that file (and the player was told).
bool TellSavingLogOntoItself(Game& game, std::string_view title, const std::filesystem::path& chosen,
                             const std::filesystem::path& current);

// While it lives, the player's current log is set aside for New's save of the default log under a new
// name: that save may not go onto it (FilePickerSession::LogSetAside).
class SetLogAside {
public:
    SetLogAside(Game& game, const std::filesystem::path& current);
    ~SetLogAside();
    SetLogAside(const SetLogAside&) = delete;
    SetLogAside& operator=(const SetLogAside&) = delete;

private:
    Game& m_game;
};

}  // namespace rv
