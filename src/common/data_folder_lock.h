#pragma once

#include <filesystem>

#include "common/file_descriptor.h"

namespace rv {

// The claim of one running copy of the program on its data folder: an exclusive record lock (fcntl)
// on the file "rolvenna.lock" in it. The lock belongs to the process, and the system drops it when
// the process ends in any way (a kill too), so a lock never outlives its copy and no stale lock
// needs clearing. Only another process is kept out.
class DataFolderLock {
public:
    enum class Outcome {
        Held,         // this copy holds the folder
        HeldByOther,  // another running copy holds it
        Unavailable,  // the lock file cannot be made (a read-only folder): nobody can write there
    };

    Outcome Take(const std::filesystem::path& folder);
    bool IsHeld() const { return m_file.IsOpen(); }

private:
    FileDescriptor m_file;
};

inline constexpr const char* DataFolderLockFileName = "rolvenna.lock";

}  // namespace rv
