#pragma once

#include <sys/types.h>

#include <filesystem>

namespace rv {

// Opens a file at a path the player chose, or one that may have been replaced since, with the open(2)
// `flags` given, never waiting: anything but a regular file is refused with errno EINVAL. A FIFO's open
// would otherwise wait for a writer (or a reader) that may never come, with the program frozen and
// deaf to every ending signal; a device or a folder is no file of the program either. The handle is
// not passed to other programs. Returns -1 with errno set on failure; when it was refused for what
// stands at the path, `refusedType`, when given, receives that file's type bits (S_IFMT), otherwise 0.
int OpenRegularFile(const std::filesystem::path& path, int flags, mode_t mode = 0,
                    mode_t* refusedType = nullptr);

// A file the program writes into (logs, output files) is opened by FileWriteGuard::OpenForWriting
// (file_write_guard.h), which refuses a file this copy must not write, and does not follow a symbolic
// link standing at the name: such a link, perhaps planted by someone else in a shared folder, makes the
// open fail instead of sending the program's writing into the file it points to.

}  // namespace rv
