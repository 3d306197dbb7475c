#pragma once

namespace rv {

// An open file of the system, closed when its owner goes out of scope, so that no path out of a
// reader or writer, a thrown error included, leaves the file open.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int file) noexcept : m_file(file) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_file; }
    bool IsOpen() const { return m_file >= 0; }
    // Hands the file to a new owner, which closes it.
    int Release() noexcept {
        const int file = m_file;
        m_file = -1;
        return file;
    }

    // Closes the file now. False when the system reports a failure on closing, which is where some
    // file systems report a write that did not reach the file.
    bool Close() noexcept;

private:
    int m_file = -1;
};

}  // namespace rv
