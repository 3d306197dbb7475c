#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>

namespace rv {

// Opens a file the program writes into (logs, output files) without following a symbolic link
// standing at its name: such a link, perhaps planted by someone else in a shared folder, makes the
// open fail instead of sending the program's writing into the file it points to. `flags` are the
// open(2) flags; the handle is not passed to other programs. Returns -1 with errno set on failure.
int OpenForWriting(const std::filesystem::path& path, int flags, mode_t mode);

// The same as a stream: appended to, or emptied first.
std::FILE* OpenStreamForWriting(const std::filesystem::path& path, bool append);

}  // namespace rv
