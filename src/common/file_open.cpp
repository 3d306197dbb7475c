#include "common/file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rv {
namespace {

// Closes the file and fails with `error`, which the closing must not change.
int Refuse(int file, int error) {
    ::close(file);
    errno = error;
    return -1;
}

}  // namespace

int OpenRegularFile(const std::filesystem::path& path, int flags, mode_t mode, mode_t* refusedType) {
    if (refusedType != nullptr)
        *refusedType = 0;
    // Without waiting: a FIFO opens at once (or fails), so that it can be asked what it is.
    const int file = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (file < 0)
        return -1;
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return Refuse(file, errno);
    if (!S_ISREG(status.st_mode)) {
        if (refusedType != nullptr)
            *refusedType = status.st_mode & S_IFMT;
        return Refuse(file, EINVAL);
    }
    // Reads and writes of the file then wait as they do on any file.
    if ((flags & O_NONBLOCK) == 0) {
        const int statusFlags = ::fcntl(file, F_GETFL);
        if (statusFlags < 0 || ::fcntl(file, F_SETFL, statusFlags & ~O_NONBLOCK) != 0)
            return Refuse(file, errno);
    }
    return file;
}

}  // namespace rv
