/*
 * Formats a trapped error and the place it occurred as one text, and stores that text in the
 * LastError passed in, over the one before.
 */
#include "game/last_error.h"

namespace rv {

std::string TrappedErrorText(std::string_view description, int number, std::string_view place) {
    std::string text(description);
    text += ", Error #";
    text += std::to_string(number);
    text += "\r occurred, at: ";
    text += place;
    return text;
}

void RecordTrappedError(LastError& lastError, const TrappedError& error, std::string_view place) {
    lastError.LastErrorText = TrappedErrorText(error.Description(), error.Number(), place);
}

void RecordStartupError(LastError& lastError, const TrappedError& error, std::string_view place) {
    // Built here rather than by TrappedErrorText, which puts the carriage return before "
    // occurred" instead of at the end.
    lastError.LastErrorText = error.Description() + ", Error #" + std::to_string(error.Number()) +
                              " occurred, at: " + std::string(place) + "\r";
}

}  // namespace rv
