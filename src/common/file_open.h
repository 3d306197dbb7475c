#pragma once

#include <sys/types.h>

#include <cstdio>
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

// Opens a file the program writes into (logs, output files) without following a symbolic link
// standing at its name: such a link, perhaps planted by someone else in a shared folder, makes the
// open fail instead of sending the program's writing into the file it points to. Anything but a
// regular file is refused as OpenRegularFile does. `flags` are the open(2) flags; the handle is not
// passed to other programs. Returns -1 with errno set on failure.
int OpenForWriting(const std::filesystem::path& path, int flags, mode_t mode);

// The same as a stream: appended to, or emptied first.
std::FILE* OpenStreamForWriting(const std::filesystem::path& path, bool append);

}  // namespace rv
