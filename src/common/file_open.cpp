#include "common/file_open.h"

#include <fcntl.h>
#include <unistd.h>

namespace rv {

int OpenForWriting(const std::filesystem::path& path, int flags, mode_t mode) {
    return ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

std::FILE* OpenStreamForWriting(const std::filesystem::path& path, bool append) {
    const int file = OpenForWriting(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0666);
    if (file < 0)
        return nullptr;
    std::FILE* stream = ::fdopen(file, append ? "ab" : "wb");
    if (stream == nullptr)
        ::close(file);
    return stream;
}

}  // namespace rv
