#pragma once

#include <string>
#include <string_view>

#include "common/trapped_error.h"

namespace rv {

// A game's session holds the text of the last trapped error, and only that one; the About box
// shows it on Ctrl+Alt+E. Every routine that traps errors writes it into the session of the game
// it works for, so two games never share it and nothing outlives its game.
struct LastError {
    std::string LastErrorText;
};

// "Overflow, Error #6" CR " occurred, at: Currency conversion function"
void RecordTrappedError(LastError& lastError, const TrappedError& error, std::string_view place);
// Start-up's form puts the carriage return last: "..., Error #6 occurred, at: Main" CR.
void RecordStartupError(LastError& lastError, const TrappedError& error, std::string_view place);
// Builds the text of the error form above without recording it.
std::string TrappedErrorText(std::string_view description, int number, std::string_view place);

}  // namespace rv
