#include "common/damaged_file_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>

#include "common/file_descriptor.h"
#include "common/file_open.h"
#include "common/file_write_guard.h"

namespace rv {

namespace {

// Enough names for every damaged copy a player could gather.
constexpr int MaxDamagedFileNames = 1000;

std::filesystem::path DamagedFileName(const std::filesystem::path& path, int number) {
    std::string name = path.stem().string() + " (damaged";
    if (number > 1)
        name += " " + std::to_string(number);
    name += ")" + path.extension().string();
    return path.parent_path() / name;
}

// Copies the file at `from` into a file made new at `to`; the name must be free (EEXIST otherwise).
// Returns 0, or the errno of the failure, which leaves no file at `to`.
int CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const FileDescriptor source(OpenRegularFile(from, O_RDONLY));
    if (!source.IsOpen())
        return errno;
    FileDescriptor target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!target.IsOpen())
        return errno;
    int failure = 0;
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(source.Get(), block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            failure = got < 0 ? errno : 0;
            break;
        }
        for (ssize_t done = 0; done < got && failure == 0;) {
            const ssize_t put = ::write(target.Get(), block + done, static_cast<size_t>(got - done));
            if (put < 0 && errno != EINTR)
                failure = errno;
            else if (put > 0)
                done += put;
        }
        if (failure != 0)
            break;
    }
    if (failure == 0 && ::fsync(target.Get()) != 0)
        failure = errno;
    if (failure == 0 && !target.Close())
        failure = errno != 0 ? errno : EIO;
    // A copy that failed on the way is no copy.
    if (failure != 0)
        ::unlink(to.c_str());
    return failure;
}

// Moves the file at `from` to `to` when no file holds that name (EEXIST otherwise). The name is taken
// in the same step as the file moves, so a file that appeared at it a moment before is never
// replaced. Returns 0, or the errno of the failure.
int MoveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A file system without a rename that refuses to replace: a second link to the file takes the name
    // only while it is free, and the old name goes once the file has the new one.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    // Nor links: the file is copied into a file made new under the name, then removed.
    const int failure = CopyToNewFile(from, to);
    if (failure == 0)
        ::unlink(from.c_str());
    return failure;
}

// Puts the file aside with `put` under `first` when given, then under the damaged-file names in turn,
// until one is free.
AsideCopy PutAside(
    const std::filesystem::path& path, const std::filesystem::path& first,
    const std::function<int(const std::filesystem::path&, const std::filesystem::path&)>& put) {
    int failure = EEXIST;
    for (int number = first.empty() ? 1 : 0; number <= MaxDamagedFileNames && failure == EEXIST; ++number) {
        const std::filesystem::path name = number == 0 ? first : DamagedFileName(path, number);
        failure = put(path, name);
        if (failure == 0)
            return {.Path = name};
    }
    if (failure == EEXIST)
        return {.Failure = "every name for a copy is taken", .Error = failure};
    struct stat status {};
    const bool gone = ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
    return {.Failure = std::strerror(failure), .Error = failure, .Gone = gone};
}

}  // namespace

std::filesystem::path FreeDamagedFileName(const std::filesystem::path& path) {
    std::error_code error;
    for (int number = 1; number <= MaxDamagedFileNames; ++number) {
        std::filesystem::path name = DamagedFileName(path, number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, error)))
            return name;
    }
    return {};
}

AsideCopy CopyDamagedFileAside(const FileWriteGuard& guard, const std::filesystem::path& path) {
    guard.RefuseGuarded(path);
    return PutAside(path, {}, CopyToNewFile);
}

AsideCopy MoveDamagedFileAside(const FileWriteGuard& guard, const std::filesystem::path& path,
                               const std::filesystem::path& announced) {
    // The copies go beside the file, and the move takes it from its folder.
    guard.RefuseGuarded(path);
    if (!announced.empty())
        guard.RefuseGuarded(announced);
    return PutAside(path, announced, MoveToFreeName);
}

}  // namespace rv
