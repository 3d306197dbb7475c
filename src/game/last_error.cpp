#include "game/last_error.h"

#include "game/game.h"

namespace rv {

std::string TrappedErrorText(std::string_view description, int number, std::string_view place) {
    std::string text(description);
    text += ", Error #";
    text += std::to_string(number);
    text += "\r occurred, at: ";
    text += place;
    return text;
}

void RecordTrappedError(SessionState& session, const TrappedError& error, std::string_view place) {
    session.Errors.LastErrorText = TrappedErrorText(error.Description(), error.Number(), place);
}

void RecordStartupError(SessionState& session, const TrappedError& error, std::string_view place) {
    session.Errors.LastErrorText = error.Description() + ", Error #" + std::to_string(error.Number()) +
                                   " occurred, at: " + std::string(place) + "\r";
}

}  // namespace rv
