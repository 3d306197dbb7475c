/*
 * Builds error texts and keeps the latest recorded one in a single string, which each recording
 * replaces.
 */
#include "common/last_error.h"

namespace rv {
namespace {
std::string g_lastErrorText;
}

std::string TrappedErrorText(std::string_view description, int number, std::string_view place) {
    std::string text(description);
    text += ", Error #";
    text += std::to_string(number);
    text += "\r occurred, at: ";
    text += place;
    return text;
}

void RecordTrappedError(const TrappedError& error, std::string_view place) {
    g_lastErrorText = TrappedErrorText(error.Description(), error.Number(), place);
}

// Built separately from TrappedErrorText, as the carriage return ends the text here instead of
// splitting it.
void RecordStartupError(const TrappedError& error, std::string_view place) {
    g_lastErrorText = error.Description() + ", Error #" + std::to_string(error.Number()) +
                      " occurred, at: " + std::string(place) + "\r";
}

// The reference follows later recordings and clearing; copy the text to keep it.
const std::string& LastErrorText() {
    return g_lastErrorText;
}
void ClearLastErrorText() {
    g_lastErrorText.clear();
}

}  // namespace rv
