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

#include "common/folder_refusal.h"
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

// A temporary file left by a replacement that was cut short (its process is gone) is removed; one of
// a process that still runs is that process's work in progress and stays.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + std::string(TemporaryMark);
    std::error_code error;
    std::filesystem::directory_iterator entries(target.parent_path().empty() ? "." : target.parent_path(),
                                                error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const long owner = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (owner > 0 && owner != ::getpid() && ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH)
            ::unlink(entries->path().c_str());
    }
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& target) : m_target(target) {
    RemoveAbandonedTemporaryFiles(target);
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
