#include "game/held_script_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "common/file_open.h"
#include "common/file_write_guard.h"

namespace rv {

bool HeldScriptFile::Follow(const FileWriteGuard& guard, const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        Release();
        return true;
    }
    const FileIdentity file{status.st_dev, status.st_ino};
    if (m_file.IsOpen() && file == m_identity)
        return true;
    Release();
    // A file this copy must not write (another copy's, or in the data folder it opened read-only) is
    // not this copy's to hold.
    if (guard.Guards(path))
        return !guard.HeldByAnotherCopy(path);
    FileDescriptor opened(OpenRegularFile(path, O_RDWR | O_NOFOLLOW));
    if (!opened.IsOpen())
        return !guard.HeldByAnotherCopy(path);
    if (guard.Hold(opened.Get(), m_hold) == HoldOutcome::HeldByAnotherCopy)
        return false;
    m_file = std::move(opened);
    m_identity = file;
    return true;
}

void HeldScriptFile::Release() {
    m_file.Close();
    m_hold.Reset();
    m_identity = {};
}

}  // namespace rv
