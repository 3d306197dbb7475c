#include "common/bounded_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/file_descriptor.h"
#include "common/not_a_file_error.h"
#include "common/trapped_error.h"

namespace rv {
namespace {

// Opens the file for reading. What is no regular file (a FIFO, a device, a folder) is told as what it
// is, from the file that was opened, so that the path is looked at once.
FileDescriptor OpenForReading(const std::filesystem::path& path) {
    FileDescriptor file(OpenRegularFileOrRefuse(path, O_RDONLY));
    if (!file.IsOpen())
        throw TrappedError(
            errno == ENOENT || errno == ENOTDIR ? ErrorCode::FileNotFound : ErrorCode::PathFileAccess,
            path.string());
    return file;
}

// Reads into `bytes` from `done` on until the file ends or `bytes` is full; returns the bytes it holds.
size_t ReadOn(int file, std::vector<uint8_t>& bytes, size_t done, const std::filesystem::path& path) {
    while (done < bytes.size()) {
        const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw TrappedError(ErrorCode::PathFileAccess, path.string());
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytesUpTo(const std::filesystem::path& path,
                                                      uint64_t maximumSize) {
    const FileDescriptor file = OpenForReading(path);
    // The length is asked of the file opened, so that a file swapped in meanwhile is not the one measured.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw TrappedError(ErrorCode::PathFileAccess, path.string());
    if (static_cast<uint64_t>(status.st_size) > maximumSize)
        return std::nullopt;
    // Room for one byte more than the length, so that a file grown since it was measured is seen to
    // have grown, and refused when it passed the bound.
    std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size) + 1);
    size_t done = ReadOn(file.Get(), bytes, 0, path);
    while (done == bytes.size() && done <= maximumSize) {
        bytes.resize(static_cast<size_t>(std::min<uint64_t>(maximumSize + 1, bytes.size() * 2)));
        done = ReadOn(file.Get(), bytes, done, path);
    }
    if (done > maximumSize)
        return std::nullopt;
    bytes.resize(done);
    return bytes;
}

std::vector<uint8_t> ReadFileStart(const std::filesystem::path& path, size_t count) {
    const FileDescriptor file = OpenForReading(path);
    std::vector<uint8_t> bytes(count);
    bytes.resize(ReadOn(file.Get(), bytes, 0, path));
    return bytes;
}

bool FileHoldsExactly(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    try {
        const std::optional<std::vector<uint8_t>> held = ReadFileBytesUpTo(path, bytes.size());
        return held && std::equal(held->begin(), held->end(), bytes.begin(), bytes.end());
    } catch (const TrappedError&) {
        return false;
    }
}

}  // namespace rv
