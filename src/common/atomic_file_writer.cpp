#include "common/atomic_file_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "common/folder_of_another_copy.h"
#include "common/folder_refusal.h"
#include "common/not_a_file_error.h"
#include "common/record_file.h"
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

// The process number in a name of this writer's pattern "<file>.rv-tmp.<process>.<n>" whose file part
// is `file` (any file when `file` is empty); 0 for any other name, which is never this writer's.
long TemporaryFileOwner(const std::string& name, const std::string& file) {
    const size_t mark = file.empty() ? name.rfind(TemporaryMark) : file.size();
    if (mark == std::string::npos || mark == 0 || name.size() < mark + TemporaryMark.size() ||
        name.compare(mark, TemporaryMark.size(), TemporaryMark) != 0 ||
        (!file.empty() && name.compare(0, file.size(), file) != 0))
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

// Removes, in `folder`, the temporary files of replacements of `file` (of any file when `file` is
// empty) that were cut short: their process is gone. One of a process that still runs (this one
// among them, which the system always finds) is that process's work in progress and stays.
void RemoveTemporaryFilesOfEndedProcesses(const std::filesystem::path& folder, const std::string& file) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const long owner = TemporaryFileOwner(entries->path().filename().string(), file);
        if (owner > 0 && ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH)
            ::unlink(entries->path().c_str());
    }
}

// The file a symbolic link names, through every link in turn: a save through a link replaces that
// file, and the link stays.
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

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& path)
    : m_target(FileNamedThroughLinks(path)) {
    const std::filesystem::path& target = m_target;
    RefuseWriteIntoFolderOfAnotherCopy(target);
    RemoveAbandonedTemporaryFiles(target);
    // A file the player made read-only is not replaced behind his back; one that stays keeps its
    // permissions (and, where the system allows, its owner).
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        throw NotAFileError(target.string(), old.st_mode & S_IFMT);
    if (replacing &&
        ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0))
        throw FolderRefusedError(target.string(), target.string(), FolderRefusal::ReadOnlyFile);
    // The process number keeps copies of the program apart; the sequence number keeps this copy's
    // replacements apart and passes over a name a crashed copy of the same number left. O_EXCL makes a
    // new file, so the bytes never go through a link that stands there.
    static std::atomic<uint32_t> sequence{0};
    for (int attempt = 0; attempt < 1000 && !m_file.IsOpen(); ++attempt) {
        m_temporary = target;
        m_temporary +=
            std::string(TemporaryMark) + std::to_string(::getpid()) + "." + std::to_string(sequence++);
        m_file = FileDescriptor(::open(m_temporary.c_str(), TemporaryFlags, 0666));
        if (!m_file.IsOpen() && errno != EEXIST)
            break;
    }
    if (!m_file.IsOpen())
        ThrowWriteError(errno, target);
    if (replacing) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)!::fchown(m_file.Get(), old.st_uid, old.st_gid);
        ::fchmod(m_file.Get(), old.st_mode & 07777);
    }
}

void RemoveAbandonedTemporaryFiles(const std::filesystem::path& target) {
    RemoveTemporaryFilesOfEndedProcesses(target.parent_path(), target.filename().string());
}

void RemoveAbandonedTemporaryFilesIn(const std::filesystem::path& folder) {
    RemoveTemporaryFilesOfEndedProcesses(folder, {});
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!m_committed) {
        m_file.Close();
        ::unlink(m_temporary.c_str());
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
    SyncFolder(m_target.parent_path());
}

}  // namespace rv
