#include "common/file_open.h"

#include <fcntl.h>

#include "common/file_descriptor.h"

namespace rv {

int OpenForWriting(const std::filesystem::path& path, int flags, mode_t mode) {
    return ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

std::FILE* OpenStreamForWriting(const std::filesystem::path& path, bool append) {
    FileDescriptor file(OpenForWriting(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0666));
    if (!file.IsOpen())
        return nullptr;
    std::FILE* stream = ::fdopen(file.Get(), append ? "ab" : "wb");
    // The stream, once made, closes the file; until then the descriptor does.
    if (stream != nullptr)
        file.Release();
    return stream;
}

}  // namespace rv
