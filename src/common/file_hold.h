#pragma once

#include <sys/types.h>

#include <memory>
#include <vector>

namespace rv {

// A file as its disk knows it, whatever name reaches it.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The files one running copy of the program holds (FileHold). The write guard of the run keeps the list,
// so that its own holds are told apart from another copy's.
class HeldFiles {
public:
    // Lists a hold of `file` through the open `descriptor`, `locked` when its lock was taken: a second
    // hold of a file this copy holds already cannot lock it, and takes the lock over when the first
    // lets go.
    void Add(FileIdentity file, int descriptor, bool locked);
    // Takes the hold through `descriptor` off the list, after its holder closed the descriptor; another
    // hold of the file then takes the lock.
    void Remove(FileIdentity file, int descriptor);
    bool Contains(FileIdentity file) const;

private:
    struct Entry {
        FileIdentity File;
        int Descriptor = -1;
        bool Locked = false;
    };
    std::vector<Entry> m_entries;
};

// This copy's claim on a file it writes as it goes (a dice roll file it records into, its Events Log, a
// script's output file): an exclusive lock on the open file description (fcntl F_OFD_SETLK), taken by
// FileWriteGuard::Hold when the file is opened and kept while its descriptor stays open. Another
// running copy meets the lock and writes nothing there; the system drops the lock when the descriptor
// is closed or the process ends in any way, a kill included, so no lock outlives its copy and none is
// left behind on disk. The lock is advisory: it binds copies of this program, which all ask it.
// Destroying (or resetting) the hold takes the file off its copy's list; the lock itself goes with the
// holder's descriptor, which the holder closes first.
class FileHold {
public:
    FileHold() = default;
    ~FileHold() { Reset(); }
    FileHold(FileHold&& other) noexcept;
    FileHold& operator=(FileHold&& other) noexcept;
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    bool IsHeld() const { return m_files != nullptr; }
    void Reset() noexcept;

private:
    friend class FileWriteGuard;
    FileHold(std::shared_ptr<HeldFiles> files, FileIdentity file, int descriptor);

    std::shared_ptr<HeldFiles> m_files;
    FileIdentity m_file;
    int m_descriptor = -1;
};

// How a hold went: taken; refused because another running copy holds the file; or the file system cannot
// lock at all (then every copy writes as it did before there were holds, and none is told of another).
enum class HoldOutcome { Held, HeldByAnotherCopy, CannotLock };

// Takes the exclusive lock on the open file description of `descriptor` (opened for writing), never
// waiting. Only the lock: FileWriteGuard::Hold also lists the file as this copy's.
HoldOutcome LockOpenFile(int descriptor);

// Whether an open file description other than that of `descriptor` holds a lock on its file that keeps
// out a writer.
bool OpenFileLockedElsewhere(int descriptor);

}  // namespace rv
