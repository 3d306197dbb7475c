#include "common/file_descriptor.h"

#include <unistd.h>

#include <utility>

namespace rv {

FileDescriptor::~FileDescriptor() {
    Close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : m_file(std::exchange(other.m_file, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        m_file = std::exchange(other.m_file, -1);
    }
    return *this;
}

bool FileDescriptor::Close() noexcept {
    if (m_file < 0)
        return true;
    // The descriptor is gone after close() whatever it answers, so it is never closed twice.
    return ::close(std::exchange(m_file, -1)) == 0;
}

}  // namespace rv
