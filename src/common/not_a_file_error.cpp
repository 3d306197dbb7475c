/*
 * Turns the type bits of what stands at a path into an error that names it, either after an open
 * was refused or before a file is replaced.
 */
#include "common/not_a_file_error.h"

#include <sys/stat.h>

#include "common/file_open.h"

namespace rv {

std::string NotAFileError::WhatStandsThere() const {
    switch (m_fileType & S_IFMT) {
        case S_IFDIR:
            return "a folder";
        case S_IFIFO:
            return "a named pipe (FIFO)";
        case S_IFCHR:
        case S_IFBLK:
            return "a device";
        case S_IFSOCK:
            return "a socket";
        default:
            return "not a plain file";
    }
}

int OpenRegularFileOrRefuse(const std::filesystem::path& path, int flags, mode_t mode) {
    mode_t refusedType = 0;
    const int file = OpenRegularFile(path, flags, mode, &refusedType);
    if (refusedType != 0)
        throw NotAFileError(path.string(), refusedType);
    return file;
}

void RefuseReplacingWhatIsNoFile(const std::filesystem::path& path) {
    // A stat that fails for any reason, such as a folder that may not be searched, passes like a
    // missing path.
    struct stat found {};
    if (::stat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode))
        throw NotAFileError(path.string(), found.st_mode & S_IFMT);
}

}  // namespace rv
