/*
 * Streams one regular file into an AtomicFileWriter; only reaching the end of the source leads on
 * to Commit. An exception before that drops the writer, which removes its temporary file and
 * leaves the target untouched.
 */
#include "common/atomic_file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <vector>

#include "common/atomic_file_writer.h"
#include "common/file_descriptor.h"
#include "common/file_write_guard.h"
#include "common/not_a_file_error.h"
#include "common/trapped_error.h"

namespace rv {
namespace {

// Reads errno, so it has to follow the failed call directly, before another call can change it.
[[noreturn]] void ThrowReadError(const std::filesystem::path& from) {
    throw TrappedError(errno == ENOENT ? ErrorCode::FileNotFound : ErrorCode::PathFileAccess, from.string());
}

}  // namespace

void CopyFileAtomically(const FileWriteGuard& guard, const std::filesystem::path& from,
                        const std::filesystem::path& to) {
    const FileDescriptor source(OpenRegularFileOrRefuse(from, O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!source.IsOpen() || ::fstat(source.Get(), &status) != 0)
        ThrowReadError(from);
    // Made once the source is open, so a missing source fails before a temporary file exists.
    AtomicFileWriter copy(guard, to);
    std::vector<uint8_t> block(1 << 20);
    for (;;) {
        const ssize_t got = ::read(source.Get(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowReadError(from);
        if (got == 0)
            break;
        copy.Write(std::span(block.data(), static_cast<size_t>(got)));
    }
    // The mask drops the file type bits that st_mode also carries.
    copy.SetPermissions(status.st_mode & 07777);
    copy.Commit();
}

}  // namespace rv
