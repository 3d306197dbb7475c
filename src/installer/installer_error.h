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

// The number of a full disk (or a file grown past the size it may reach).
inline constexpr int DiskFullErrorNumber = 61;

// The installer's error for a failed system call.
InstallerError ErrorFromCode(const std::error_code& code);

// The form that replaces the last error text: description, ", Error #", number, a carriage
// return, " occurred, at: " and the place.
std::string ReplacingErrorText(const InstallerError& error, std::string_view place);

// The form that Main, the shortcut step and the folder creation append to the last error text:
// description, ", Error #", number, " occurred, at: ", the place and a carriage return.
void AppendErrorText(std::string& lastErrorText, const InstallerError& error, std::string_view place);

// The lines that tell the player where a failure happened and why: the label and the path ("Folder:
// /a/b"), a carriage return, and "Cause: " with the cause.
std::string ProblemText(std::string_view label, std::string_view path, std::string_view cause);

// The system's own text for an error ("Permission denied"), as the cause shown to the player.
std::string SystemErrorText(const std::error_code& error);

}  // namespace rv::installer
