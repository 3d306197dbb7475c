#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "common/trapped_error.h"

namespace rv {

// Something other than a regular file stands where the program reads or writes a file: a folder, a
// named pipe (FIFO), a device or a socket. Its code is the path/file access error; its cause, which
// the player is told, is what stands at the path, as the file opened there showed it.
class NotAFileError : public TrappedError {
public:
    // `fileType` is the type bits (S_IFMT) of the file's mode.
    NotAFileError(std::string path, unsigned fileType)
        : TrappedError(ErrorCode::PathFileAccess, std::move(path)), m_fileType(fileType) {}

    // "a folder", "a named pipe (FIFO)", "a device", "a socket", or "not a plain file".
    std::string WhatStandsThere() const;

private:
    unsigned m_fileType;
};

// Opens a file as OpenRegularFile does, and throws NotAFileError when what stands at the path is no
// regular file (a folder, a FIFO, a device), so that the player is told what it is. Returns -1 with
// errno set on any other failure.
int OpenRegularFileOrRefuse(const std::filesystem::path& path, int flags, mode_t mode = 0);

// Throws NotAFileError when something other than a regular file stands at a path about to be replaced
// by a new file (a folder, a FIFO, a device), through a link as at the name: a new file renamed over
// it would take the place of what the player did not mean as a file. A missing path passes.
void RefuseReplacingWhatIsNoFile(const std::filesystem::path& path);

}  // namespace rv
