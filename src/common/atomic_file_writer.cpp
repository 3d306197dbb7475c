#include "common/atomic_file_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "common/file_write_guard.h"
#include "common/folder_refusal.h"
#include "common/not_a_file_error.h"
#include "common/record_file.h"
#include "common/temporary_file_list.h"
#include "common/trapped_error.h"

namespace rv {
namespace {

constexpr int TemporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;

// Makes a rename in the folder durable. Best effort: some file systems cannot flush a folder, and
// the new file is in place by now whatever this answers.
void SyncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    const FileDescriptor handle(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen())
        ::fsync(handle.Get());
}

constexpr std::string_view TemporaryMark = ".rv-tmp.";

// The process number in a name of this writer's pattern "<file>.rv-tmp.<process>.<n>"; 0 for any other
// name, which is never this writer's.
long TemporaryFileOwner(const std::string& name) {
    const size_t mark = name.rfind(TemporaryMark);
    if (mark == std::string::npos || mark == 0)
        return 0;
    const std::string_view rest = std::string_view(name).substr(mark + TemporaryMark.size());
    const size_t dot = rest.find('.');
    auto digits = [](std::string_view text) {
        return !text.empty() && text.size() <= 10 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dot == std::string_view::npos || !digits(rest.substr(0, dot)) || !digits(rest.substr(dot + 1)))
        return 0;
    return std::strtol(std::string(rest.substr(0, dot)).c_str(), nullptr, 10);
}

bool ProcessHasEnded(long process) {
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

// The file at `target`, when one stands there, under the rules of every replacement: something other
// than a file is NotAFileError; a file on a disk mounted read-only is refused for its disk, and one
// the player made read-only (or may not write) for itself, as FolderRefusedError.
std::optional<struct stat> FileToReplace(const std::filesystem::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0)
        return std::nullopt;
    if (!S_ISREG(old.st_mode))
        throw NotAFileError(target.string(), old.st_mode & S_IFMT);
    // The disk is asked first: making the file writable would not help there.
    const bool writable = ::access(target.c_str(), W_OK) == 0;
    if (!writable && errno == EROFS)
        ThrowWriteError(EROFS, target);
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !writable)
        throw FolderRefusedError(target.string(), target.string(), FolderRefusal::ReadOnlyFile);
    return old;
}

// The new file keeps the permissions of the one it replaces (and, where the system allows, its owner).
void KeepPermissionsAndOwner(const FileDescriptor& file, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        (void)!::fchown(file.Get(), old.st_uid, old.st_gid);
    ::fchmod(file.Get(), old.st_mode & 07777);
}

}  // namespace

std::filesystem::path FileNamedThroughLinks(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) || error)
            return path;
        const std::filesystem::path named = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        path = named.is_absolute() ? named : path.parent_path() / named;
    }
    return path;
}

void RefuseReplacing(const std::filesystem::path& path) {
    FileToReplace(FileNamedThroughLinks(path));
}

AtomicFileWriter::AtomicFileWriter(const FileWriteGuard& guard, const std::filesystem::path& path)
    : m_target(FileNamedThroughLinks(path)) {
    const std::filesystem::path& target = m_target;
    // The temporary file and the rename lie beside the target: the guard's word on the name given
    // (which covers the file reached through its links, and a link's own folder) is its word on both.
    guard.RefuseGuarded(path);
    // A file the player made read-only is not replaced behind his back; one that stays keeps its
    // permissions (and, where the system allows, its owner).
    const std::optional<struct stat> old = FileToReplace(target);
    // The process number keeps copies of the program apart; the sequence number keeps this copy's
    // replacements apart and passes over a name a crashed copy of the same number left. O_EXCL makes a
    // new file, so the bytes never go through a link that stands there.
    static std::atomic<uint32_t> sequence{0};
    for (int attempt = 0; attempt < 1000 && !m_file.IsOpen(); ++attempt) {
        m_temporary = target;
        m_temporary +=
            std::string(TemporaryMark) + std::to_string(::getpid()) + "." + std::to_string(sequence++);
        // On the list before it exists, so that a kill at any moment leaves nothing the list misses.
        NoteTemporaryFile(m_temporary);
        m_file = FileDescriptor(::open(m_temporary.c_str(), TemporaryFlags, 0666));
        if (m_file.IsOpen())
            break;
        const int failure = errno;
        ForgetTemporaryFile(m_temporary);
        errno = failure;
        if (failure != EEXIST)
            break;
    }
    if (!m_file.IsOpen())
        ThrowWriteError(errno, target);
    if (old)
        KeepPermissionsAndOwner(m_file, *old);
}

void AtomicFileWriter::TakePlaceOf(const std::filesystem::path& file) {
    if (const std::optional<struct stat> old = FileToReplace(FileNamedThroughLinks(file)))
        KeepPermissionsAndOwner(m_file, *old);
}

TemporaryFileState StateOfTemporaryFile(const std::filesystem::path& path) {
    const long owner = TemporaryFileOwner(path.filename().string());
    if (owner <= 0)
        return TemporaryFileState::NotATemporaryFile;
    return owner != ::getpid() && ProcessHasEnded(owner) ? TemporaryFileState::Abandoned
                                                         : TemporaryFileState::OfARunningProcess;
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!m_committed) {
        m_file.Close();
        ::unlink(m_temporary.c_str());
        ForgetTemporaryFile(m_temporary);
    }
}

void AtomicFileWriter::Write(std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(m_file.Get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw TrappedError(count < 0 ? WriteErrorCode(errno) : ErrorCode::DiskFull, m_target.string());
        done += static_cast<size_t>(count);
    }
}

void AtomicFileWriter::SetPermissions(mode_t mode) {
    // Best effort: a file of another owner in a shared folder can still be replaced, with the bits a
    // new file gets.
    ::fchmod(m_file.Get(), mode);
}

void AtomicFileWriter::Commit() {
    // The bytes reach the disk before the rename makes them the file, so a power cut leaves the old
    // file or the new one, never an empty one.
    if (::fsync(m_file.Get()) != 0 || !m_file.Close())
        throw TrappedError(WriteErrorCode(errno), m_target.string());
    std::error_code error;
    std::filesystem::rename(m_temporary, m_target, error);
    if (error)
        ThrowWriteError(error.value(), m_target);
    m_committed = true;
    ForgetTemporaryFile(m_temporary);
    SyncFolder(m_target.parent_path());
}

}  // namespace rv
