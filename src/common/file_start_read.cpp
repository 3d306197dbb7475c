/*
 * Reads a bounded number of bytes from the start of a file, checking the opened descriptor rather
 * than the path, so the file examined is the one read. Failures leave as TrappedError, and the
 * descriptor closes itself on the way out.
 */
#include "common/file_start_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/file_descriptor.h"
#include "common/trapped_error.h"

namespace rv {

std::vector<uint8_t> ReadFileStart(const std::filesystem::path& path, size_t length) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen())
        throw TrappedError(
            errno == ENOENT || errno == ENOTDIR ? ErrorCode::FileNotFound : ErrorCode::PathFileAccess,
            path.string());
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw TrappedError(ErrorCode::PathFileAccess, path.string());
    if (!S_ISREG(status.st_mode))
        throw TrappedError(ErrorCode::FileNotFound, path.string());
    std::vector<uint8_t> bytes(length);
    size_t done = 0;
    // read may return less than asked, so the loop goes on until `length` bytes or the end of the
    // file.
    while (done < length) {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, length - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw TrappedError(ErrorCode::PathFileAccess, path.string());
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    // With length 512 and a 200-byte file, done stops at 200; without the cut, 312 zero bytes
    // would pass for file content.
    bytes.resize(done);
    return bytes;
}

}  // namespace rv
