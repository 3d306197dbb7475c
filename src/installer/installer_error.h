#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace rv::installer {

// A failed file or folder operation as the installer reports it: the description and number that
// its error texts show ("Path not found, Error #76").
struct InstallerError {
    std::string Description;
    int Number = 0;
};

// The installer's error for a failed system call.
InstallerError ErrorFromCode(const std::error_code& code);

// The form that replaces the last error text: description, ", Error #", number, a carriage
// return, " occurred, at: " and the place.
std::string ReplacingErrorText(const InstallerError& error, std::string_view place);

// The form that Main, the shortcut step and the folder creation append to the last error text:
// description, ", Error #", number, " occurred, at: ", the place and a carriage return.
void AppendErrorText(std::string& lastErrorText, const InstallerError& error, std::string_view place);

}  // namespace rv::installer
