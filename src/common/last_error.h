#pragma once

#include <string>
#include <string_view>

#include "common/trapped_error.h"

namespace rv {

// The program holds the text of the last trapped error, and only that one; the About box shows it
// on Ctrl+Alt+E. Every routine that traps errors writes it, from pure helpers such as the currency
// conversion to the start-up sequence, so it is one register for the process rather than a value
// threaded through every call.

// "Overflow, Error #6" CR " occurred, at: Currency conversion function"
void RecordTrappedError(const TrappedError& error, std::string_view place);
// Start-up's form puts the carriage return last: "..., Error #6 occurred, at: Main" CR.
void RecordStartupError(const TrappedError& error, std::string_view place);
// Builds the text of the error form above without recording it.
std::string TrappedErrorText(std::string_view description, int number, std::string_view place);

const std::string& LastErrorText();
void ClearLastErrorText();

}  // namespace rv
