#include "common/bounded_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/file_descriptor.h"
#include "common/trapped_error.h"

namespace rv {

std::optional<std::vector<uint8_t>> ReadFileBytesUpTo(const std::filesystem::path& path,
                                                      uint64_t maximumSize) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        throw TrappedError(
            errno == ENOENT || errno == ENOTDIR ? ErrorCode::FileNotFound : ErrorCode::PathFileAccess,
            path.string());
    // The length is asked of the file opened, so that a file swapped in meanwhile is not the one measured.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw TrappedError(ErrorCode::PathFileAccess, path.string());
    if (!S_ISREG(status.st_mode))
        throw TrappedError(ErrorCode::FileNotFound, path.string());
    if (static_cast<uint64_t>(status.st_size) > maximumSize)
        return std::nullopt;
    // Room for one byte more than the length, so that a file grown since it was measured is seen to
    // have grown, and refused when it passed the bound.
    std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size) + 1);
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maximumSize)
                return std::nullopt;
            bytes.resize(static_cast<size_t>(std::min<uint64_t>(maximumSize + 1, bytes.size() * 2)));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw TrappedError(ErrorCode::PathFileAccess, path.string());
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    if (done > maximumSize)
        return std::nullopt;
    bytes.resize(done);
    return bytes;
}

}  // namespace rv
