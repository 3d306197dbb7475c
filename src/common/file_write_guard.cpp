/*
 * Stands between the program and the files it changes: removing, renaming and opening for writing
 * first pass a test that throws FolderRefusedError. The test has two parts, a list of guarded
 * folders and files compared by resolved path, and a lock probe that finds files held by another
 * running copy. Files opened with a hold are locked and listed in m_held, which the FileHold
 * objects share, so that the probe can tell this copy's locks from foreign ones. Ordinary failures
 * come back through errno or an error_code instead.
 */
#include "common/file_write_guard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/data_folder_lock.h"
#include "common/file_descriptor.h"
#include "common/file_open.h"
#include "common/folder_refusal.h"

namespace rv {
namespace {

// Resolves links in the part of the path that exists and normalises the rest, so a file not yet
// created can be compared too. If that fails, the path is only tidied as text.
std::filesystem::path RealPath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path.lexically_normal() : real;
}

// Compares whole path components: "/a/b" contains "/a/b/c" and itself, but not "/a/bc".
bool InsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

}  // namespace

// Stores the resolved folder, so one reached by two names is listed once; an empty path adds
// nothing.
void FileWriteGuard::GuardFolder(const std::filesystem::path& folder) {
    const std::filesystem::path real = RealPath(folder);
    if (!folder.empty() && std::find(m_folders.begin(), m_folders.end(), real) == m_folders.end())
        m_folders.push_back(real);
}

void FileWriteGuard::GuardFile(const std::filesystem::path& file) {
    const std::filesystem::path real = RealPath(file);
    if (!file.empty() && std::find(m_files.begin(), m_files.end(), real) == m_files.end())
        m_files.push_back(real);
}

bool FileWriteGuard::Guards(const std::filesystem::path& path) const {
    return GuardsByFolderOrFile(path) || HeldByAnotherCopy(path);
}

bool FileWriteGuard::GuardsByFolderOrFile(const std::filesystem::path& path) const {
    if ((m_folders.empty() && m_files.empty()) || path.empty())
        return false;
    // The file reached through links, and the folder the name itself stands in (a link standing in a
    // guarded folder is that folder's, wherever it leads).
    const std::filesystem::path reached = RealPath(path);
    // Resolving the parent separately keeps the link's own place: a link in a guarded folder
    // pointing to "/tmp/x" has "/tmp" as its reached parent, and would otherwise pass.
    const std::filesystem::path folder = RealPath(std::filesystem::absolute(path).parent_path());
    const auto inside = [&](const std::filesystem::path& guarded) {
        return InsideFolder(guarded, reached.parent_path()) || InsideFolder(guarded, folder);
    };
    return std::any_of(m_folders.begin(), m_folders.end(), inside) ||
           std::find(m_files.begin(), m_files.end(), reached) != m_files.end();
}

bool FileWriteGuard::HeldByAnotherCopy(const std::filesystem::path& path) const {
    // The data folder's lock file is never opened here: closing any descriptor of it would drop the
    // record lock by which this copy holds its folder.
    if (path.empty() || path.filename() == DataFolderLockFileName)
        return false;
    // A file that is missing, unreadable or not regular cannot be probed and counts as not held.
    const FileDescriptor file(OpenRegularFile(path, O_RDONLY));
    if (!file.IsOpen() || !OpenFileLockedElsewhere(file.Get()))
        return false;
    // This copy's own holds are locks of other descriptions too.
    struct stat status {};
    // A locked file whose identity cannot be read is taken as another copy's.
    return ::fstat(file.Get(), &status) != 0 || !m_held->Contains({status.st_dev, status.st_ino});
}

void FileWriteGuard::RefuseGuarded(const std::filesystem::path& path) const {
    RefuseGuardedByFolderOrFile(path);
    if (HeldByAnotherCopy(path))
        throw FolderRefusedError(path.string(), path.string(), FolderRefusal::HeldByAnotherCopy);
}

// Locks the open file and lists it under its device and inode. `hold` stays empty when locking is
// not possible or another copy has the file, so the caller must look at the outcome.
HoldOutcome FileWriteGuard::Hold(int descriptor, FileHold& hold) const {
    hold.Reset();
    const HoldOutcome outcome = LockOpenFile(descriptor);
    struct stat status {};
    if (outcome == HoldOutcome::CannotLock || ::fstat(descriptor, &status) != 0)
        return outcome;
    const FileIdentity file{status.st_dev, status.st_ino};
    // A file this copy holds already through another descriptor (the same file opened again before
    // the first lets go) is this copy's, not another's.
    const bool locked = outcome == HoldOutcome::Held;
    // On a second open of one file, the lock is refused by this copy's own first descriptor. The
    // list shows the file as ours, so it is added with locked = false and reported as Held.
    if (!locked && !m_held->Contains(file))
        return outcome;
    m_held->Add(file, descriptor, locked);
    hold = FileHold(m_held, file, descriptor);
    return HoldOutcome::Held;
}

void FileWriteGuard::RefuseGuardedByFolderOrFile(const std::filesystem::path& path) const {
    if (!GuardsByFolderOrFile(path))
        return;
    const std::filesystem::path reached = RealPath(path);
    // A file guarded by itself is named in the error; otherwise the folder it resolves to is.
    const bool byFile = std::find(m_files.begin(), m_files.end(), reached) != m_files.end();
    throw FolderRefusedError(path.string(), byFile ? path.string() : reached.parent_path().string(),
                             FolderRefusal::AnotherCopy);
}

bool FileWriteGuard::Remove(const std::filesystem::path& path, std::error_code& error) const {
    RefuseGuarded(path);
    return std::filesystem::remove(path, error);
}

void FileWriteGuard::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::error_code& error) const {
    // Both ends are tested before anything moves: the source name disappears, and a file standing
    // at the target would be replaced.
    RefuseGuarded(from);
    RefuseGuarded(to);
    std::filesystem::rename(from, to, error);
}

int FileWriteGuard::OpenForWriting(const std::filesystem::path& path, int flags, mode_t mode) const {
    RefuseGuarded(path);
    return OpenRegularFile(path, flags | O_NOFOLLOW, mode);
}

// Returns a descriptor the caller must close, or -1 with `hold` empty. The file may also be open
// without a hold, where the file system cannot lock.
int FileWriteGuard::OpenHeldForWriting(const std::filesystem::path& path, int flags, mode_t mode,
                                       FileHold& hold) const {
    hold.Reset();
    RefuseGuarded(path);
    // Emptied only once held: the open itself must not cut another copy's file.
    FileDescriptor file(OpenRegularFile(path, (flags & ~O_TRUNC) | O_NOFOLLOW, mode));
    if (!file.IsOpen())
        return -1;
    // Another copy may have taken the lock since the test above, so the answer of the lock itself
    // decides.
    if (Hold(file.Get(), hold) == HoldOutcome::HeldByAnotherCopy)
        throw FolderRefusedError(path.string(), path.string(), FolderRefusal::HeldByAnotherCopy);
    if ((flags & O_TRUNC) != 0 && ::ftruncate(file.Get(), 0) != 0) {
        // Resetting the hold can make system calls that change errno, so the truncation's error is
        // put back afterwards.
        const int error = errno;
        hold.Reset();
        errno = error;
        return -1;
    }
    return file.Release();
}

// Leaves out the lock probe, so a file held by another copy still opens; guarded folders and files
// are refused as elsewhere.
int FileWriteGuard::OpenSharedForWriting(const std::filesystem::path& path, int flags, mode_t mode) const {
    RefuseGuardedByFolderOrFile(path);
    return OpenRegularFile(path, flags | O_NOFOLLOW, mode);
}

std::FILE* FileWriteGuard::OpenStreamForWriting(const std::filesystem::path& path, bool append,
                                                FileHold& hold) const {
    FileDescriptor file(
        OpenHeldForWriting(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0666, hold));
    if (!file.IsOpen())
        return nullptr;
    // fdopen neither truncates nor creates; the flags passed above have already done both. It
    // takes over the same descriptor, so exactly one owner may close it.
    std::FILE* stream = ::fdopen(file.Get(), append ? "ab" : "wb");
    // The stream, once made, closes the file; until then the descriptor does.
    if (stream != nullptr)
        file.Release();
    else
        hold.Reset();
    return stream;
}

}  // namespace rv
