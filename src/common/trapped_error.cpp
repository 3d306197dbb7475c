/*
 * Turns an error code into readable text in two layers, a fixed phrase for the code and then that
 * phrase with the error's detail added, of which what() gives only the first.
 */
#include "common/trapped_error.h"

namespace rv {

const char* ErrorDescription(ErrorCode code) {
    switch (code) {
        case ErrorCode::Overflow:
            return "Overflow";
        case ErrorCode::SubscriptOutOfRange:
            return "Subscript out of range";
        case ErrorCode::DivisionByZero:
            return "Division by zero";
        case ErrorCode::TypeMismatch:
            return "Type mismatch";
        case ErrorCode::OutOfStackSpace:
            return "Out of stack space";
        case ErrorCode::BadFileName:
            return "Bad file name or number";
        case ErrorCode::FileNotFound:
            return "File not found";
        case ErrorCode::FileAlreadyOpen:
            return "File already open";
        case ErrorCode::DiskFull:
            return "Disk full";
        case ErrorCode::InputPastEnd:
            return "Input past end of file";
        case ErrorCode::BadRecordNumber:
            return "Bad record number";
        case ErrorCode::PermissionDenied:
            return "Permission denied";
        case ErrorCode::PathFileAccess:
            return "Path/File access error";
        case ErrorCode::PathNotFound:
            return "Path not found";
        case ErrorCode::InvalidPicture:
            return "Invalid picture";
    }
    // Reached only by a number cast to ErrorCode that no case names; with this fallback the result
    // is never null, which Description() relies on.
    return "Application-defined or object-defined error";
}

std::string TrappedError::Description() const {
    std::string text = ErrorDescription(m_code);
    // FileNotFound with the detail "a.dat" gives "File not found (a.dat)"; an empty detail leaves
    // the phrase without parentheses.
    if (!m_detail.empty())
        text += " (" + m_detail + ")";
    return text;
}

}  // namespace rv
