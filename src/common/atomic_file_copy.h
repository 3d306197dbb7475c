#pragma once

#include <filesystem>

namespace rv {

class FileWriteGuard;

// Copies the file `from` onto `to` a block at a time through an AtomicFileWriter, so that `to` is
// the old file or the whole copy, never a part of it; the copy has `from`'s permission bits. Throws
// TrappedError: FileNotFound or PathFileAccess naming `from` when it cannot be read, NotAFileError when it is
// no regular file, and as the writer does for `to` (DiskFull, FolderRefusedError, and a `to` the guard
// refuses).
void CopyFileAtomically(const FileWriteGuard& guard, const std::filesystem::path& from,
                        const std::filesystem::path& to);

}  // namespace rv
