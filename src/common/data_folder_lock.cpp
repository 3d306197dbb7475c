#include "common/data_folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace rv {

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& folder) {
    if (m_file.IsOpen())
        return Outcome::Held;
    const std::filesystem::path path = folder / DataFolderLockFileName;
    // The lock file is never written; a link planted in its place is not followed.
    FileDescriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.IsOpen())
        return Outcome::Unavailable;
    // A record lock belongs to the process: the system drops it when the process ends.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    int locked;
    do {
        locked = ::fcntl(file.Get(), F_SETLK, &whole);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        return errno == EACCES || errno == EAGAIN ? Outcome::HeldByOther : Outcome::Unavailable;
    }
    m_file = std::move(file);
    return Outcome::Held;
}

}  // namespace rv
