#pragma once

#include <exception>
#include <string>

namespace rv {

// The run-time errors the program traps, with the numbers and descriptions that appear in
// LastErrorText ("Overflow, Error #6").
enum class ErrorCode {
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    OutOfStackSpace = 28,
    BadFileName = 52,
    FileNotFound = 53,
    FileAlreadyOpen = 55,
    DiskFull = 61,
    InputPastEnd = 62,
    BadRecordNumber = 63,
    PermissionDenied = 70,
    PathFileAccess = 75,
    PathNotFound = 76,
    InvalidPicture = 481,
};

const char* ErrorDescription(ErrorCode code);

// Thrown where the program would trap a run-time error (arithmetic overflow, division by zero,
// a failed file operation). Each routine that traps errors catches it at its own boundary and
// records LastErrorText with its place name.
class TrappedError : public std::exception {
public:
    explicit TrappedError(ErrorCode code) : m_code(code) {}
    TrappedError(ErrorCode code, std::string detail) : m_code(code), m_detail(std::move(detail)) {}

    ErrorCode Code() const { return m_code; }
    int Number() const { return static_cast<int>(m_code); }
    // What the error is about, usually the file's path; may be empty.
    const std::string& Detail() const { return m_detail; }
    // The description shown in LastErrorText, with the detail when there is one.
    std::string Description() const;
    const char* what() const noexcept override { return ErrorDescription(m_code); }

private:
    ErrorCode m_code;
    std::string m_detail;
};

}  // namespace rv
