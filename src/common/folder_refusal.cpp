/*
 * Turns the errno of a failed write into an exception: permission and read-only errors name the
 * folder and the cause, others become a plain TrappedError.
 */
#include "common/folder_refusal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/record_file.h"

namespace rv {

void ThrowWriteError(int error, const std::filesystem::path& path) {
    if (error != EACCES && error != EPERM && error != EROFS)
        throw TrappedError(WriteErrorCode(error), path.string());
    std::error_code ignored;
    // A bare file name has no parent path, so the current folder is named.
    const std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::current_path(ignored) : path.parent_path();
    FolderRefusal why = error == EROFS ? FolderRefusal::ReadOnlyDisk : FolderRefusal::ReadOnly;
    struct stat status {};
    // When stat fails, the cause stays ReadOnly.
    if (why == FolderRefusal::ReadOnly && ::stat(folder.c_str(), &status) == 0 &&
        status.st_uid != ::geteuid())
        why = FolderRefusal::NotOwned;
    throw FolderRefusedError(path.string(), folder.string(), why);
}

}  // namespace rv
