#include "common/file_hold.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace rv {
namespace {

// The whole file, from its start to past any end it will ever have.
struct flock WholeFile(short type) {
    struct flock whole {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    // An open file description lock names no process.
    whole.l_pid = 0;
    return whole;
}

}  // namespace

void HeldFiles::Add(FileIdentity file, int descriptor, bool locked) {
    m_entries.push_back({file, descriptor, locked});
}

void HeldFiles::Remove(FileIdentity file, int descriptor) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.File == file && entry.Descriptor == descriptor;
    });
    if (found == m_entries.end())
        return;
    const bool locked = found->Locked;
    m_entries.erase(found);
    if (!locked)
        return;
    // The file stays this copy's while another of its holds is open: that one takes the lock.
    for (Entry& entry : m_entries) {
        if (entry.File == file && !entry.Locked) {
            entry.Locked = LockOpenFile(entry.Descriptor) == HoldOutcome::Held;
            return;
        }
    }
}

bool HeldFiles::Contains(FileIdentity file) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.File == file; });
}

FileHold::FileHold(std::shared_ptr<HeldFiles> files, FileIdentity file, int descriptor)
    : m_files(std::move(files)), m_file(file), m_descriptor(descriptor) {}

FileHold::FileHold(FileHold&& other) noexcept
    : m_files(std::exchange(other.m_files, nullptr)),
      m_file(other.m_file),
      m_descriptor(other.m_descriptor) {}

FileHold& FileHold::operator=(FileHold&& other) noexcept {
    if (this != &other) {
        Reset();
        m_files = std::exchange(other.m_files, nullptr);
        m_file = other.m_file;
        m_descriptor = other.m_descriptor;
    }
    return *this;
}

void FileHold::Reset() noexcept {
    if (m_files)
        m_files->Remove(m_file, m_descriptor);
    m_files = nullptr;
}

HoldOutcome LockOpenFile(int descriptor) {
    struct flock whole = WholeFile(F_WRLCK);
    int locked;
    do {
        locked = ::fcntl(descriptor, F_OFD_SETLK, &whole);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0)
        return HoldOutcome::Held;
    return errno == EAGAIN || errno == EACCES ? HoldOutcome::HeldByAnotherCopy : HoldOutcome::CannotLock;
}

bool OpenFileLockedElsewhere(int descriptor) {
    // The test asks for a write lock, which any lock of another description keeps out; it needs no
    // write access to the file, so a descriptor opened for reading serves.
    struct flock probe = WholeFile(F_WRLCK);
    return ::fcntl(descriptor, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

}  // namespace rv
