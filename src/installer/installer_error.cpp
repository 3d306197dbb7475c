/*
 * Turns failed system calls into the installer's numbered errors and formats them. An error code
 * becomes a description and number, which the two error text forms write out with the place; the
 * problem and system texts instead word the cause for the player.
 */
#include "installer/installer_error.h"

#include <cctype>
#include <cerrno>

namespace rv::installer {

// Only the value is read, not the category, so the code must carry errno numbers.
InstallerError ErrorFromCode(const std::error_code& code) {
    // The numbers are the ones the game's own error texts use for the same failures.
    switch (code.value()) {
        case ENOENT:
        case ENOTDIR:
            return {"Path not found", 76};
        case EACCES:
        case EPERM:
            return {"Permission denied", 70};
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return {"Disk full", DiskFullErrorNumber};
        case EEXIST:
            return {"File already exists", 58};
        case ENAMETOOLONG:
        case EINVAL:
            return {"Bad file name or number", 52};
        default:
            break;
    }
    // Unlisted codes share number 75; the system's message in the brackets still tells them apart.
    return {"Path/File access error (" + code.message() + ")", 75};
}

std::string ReplacingErrorText(const InstallerError& error, std::string_view place) {
    return error.Description + ", Error #" + std::to_string(error.Number) +
           "\r occurred, at: " + std::string(place);
}

void AppendErrorText(std::string& lastErrorText, const InstallerError& error, std::string_view place) {
    // The closing carriage return lets the next appended error start on its own line.
    lastErrorText += error.Description + ", Error #" + std::to_string(error.Number) +
                     " occurred, at: " + std::string(place) + "\r";
}

std::string ProblemText(std::string_view label, std::string_view path, std::string_view cause) {
    return std::string(label) + ": " + std::string(path) + "\rCause: " + std::string(cause);
}

std::string SystemErrorText(const std::error_code& error) {
    std::string text = error.message();
    // The cast matters: toupper is undefined for a negative char other than EOF.
    if (!text.empty())
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

}  // namespace rv::installer
