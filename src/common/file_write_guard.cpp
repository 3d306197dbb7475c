#include "common/file_write_guard.h"

#include <fcntl.h>

#include <algorithm>

#include "common/file_descriptor.h"
#include "common/file_open.h"
#include "common/folder_refusal.h"

namespace rv {
namespace {

std::filesystem::path RealPath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path.lexically_normal() : real;
}

bool InsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

}  // namespace

void FileWriteGuard::GuardFolder(const std::filesystem::path& folder) {
    const std::filesystem::path real = RealPath(folder);
    if (!folder.empty() && std::find(m_folders.begin(), m_folders.end(), real) == m_folders.end())
        m_folders.push_back(real);
}

void FileWriteGuard::GuardFile(const std::filesystem::path& file) {
    const std::filesystem::path real = RealPath(file);
    if (!file.empty() && std::find(m_files.begin(), m_files.end(), real) == m_files.end())
        m_files.push_back(real);
}

bool FileWriteGuard::Guards(const std::filesystem::path& path) const {
    if ((m_folders.empty() && m_files.empty()) || path.empty())
        return false;
    // The file reached through links, and the folder the name itself stands in (a link standing in a
    // guarded folder is that folder's, wherever it leads).
    const std::filesystem::path reached = RealPath(path);
    const std::filesystem::path folder = RealPath(std::filesystem::absolute(path).parent_path());
    const auto inside = [&](const std::filesystem::path& guarded) {
        return InsideFolder(guarded, reached.parent_path()) || InsideFolder(guarded, folder);
    };
    return std::any_of(m_folders.begin(), m_folders.end(), inside) ||
           std::find(m_files.begin(), m_files.end(), reached) != m_files.end();
}

void FileWriteGuard::RefuseGuarded(const std::filesystem::path& path) const {
    if (!Guards(path))
        return;
    const std::filesystem::path reached = RealPath(path);
    const bool byFile = std::find(m_files.begin(), m_files.end(), reached) != m_files.end();
    throw FolderRefusedError(path.string(), byFile ? path.string() : reached.parent_path().string(),
                             FolderRefusal::AnotherCopy);
}

bool FileWriteGuard::Remove(const std::filesystem::path& path, std::error_code& error) const {
    RefuseGuarded(path);
    return std::filesystem::remove(path, error);
}

void FileWriteGuard::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::error_code& error) const {
    RefuseGuarded(from);
    RefuseGuarded(to);
    std::filesystem::rename(from, to, error);
}

int FileWriteGuard::OpenForWriting(const std::filesystem::path& path, int flags, mode_t mode) const {
    RefuseGuarded(path);
    return OpenRegularFile(path, flags | O_NOFOLLOW, mode);
}

std::FILE* FileWriteGuard::OpenStreamForWriting(const std::filesystem::path& path, bool append) const {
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
