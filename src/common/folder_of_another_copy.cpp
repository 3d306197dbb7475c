/*
 * Keeps one process-wide list of guarded folders and tests paths against it. A
 * FolderOfAnotherCopyGuard enters its folder when built and removes it when destroyed; moving a
 * guard hands over that duty without touching the entry. Folders and tested paths both go through
 * RealPath, so they are compared in the same form.
 */
#include "common/folder_of_another_copy.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "common/folder_refusal.h"

namespace rv {
namespace {

// The guarded folders, as the file system names them (links resolved).
std::vector<std::filesystem::path>& GuardedFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

// The weakly canonical form also serves a file not yet made: links are resolved in the part that
// exists. On an error the path is only tidied as text.
std::filesystem::path RealPath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path.lexically_normal() : real;
}

// The guarded folder that holds `path`, if any.
const std::filesystem::path* GuardedFolderOf(const std::filesystem::path& path) {
    if (GuardedFolders().empty() || path.empty())
        return nullptr;
    // A link in the folder leads elsewhere; the file's own folder is what is written.
    const std::filesystem::path folder = RealPath(path).parent_path();
    // Compared component by component, not as text: a guarded /data/a takes in /data/a/b but not
    // /data/ab.
    for (const std::filesystem::path& guarded : GuardedFolders()) {
        const auto [end, _] = std::mismatch(guarded.begin(), guarded.end(), folder.begin(), folder.end());
        if (end == guarded.end())
            return &guarded;
    }
    return nullptr;
}

}  // namespace

FolderOfAnotherCopyGuard::FolderOfAnotherCopyGuard(const std::filesystem::path& folder)
    : m_folder(RealPath(folder)) {
    GuardedFolders().push_back(m_folder);
}

FolderOfAnotherCopyGuard::~FolderOfAnotherCopyGuard() {
    if (m_folder.empty())
        return;
    std::vector<std::filesystem::path>& folders = GuardedFolders();
    // Takes off one entry only, so a second guard on the same folder keeps its own.
    const auto found = std::find(folders.begin(), folders.end(), m_folder);
    if (found != folders.end())
        folders.erase(found);
}

// The emptied source has nothing to take off when it is destroyed.
FolderOfAnotherCopyGuard::FolderOfAnotherCopyGuard(FolderOfAnotherCopyGuard&& other) noexcept
    : m_folder(std::exchange(other.m_folder, {})) {}

FolderOfAnotherCopyGuard& FolderOfAnotherCopyGuard::operator=(FolderOfAnotherCopyGuard&& other) noexcept {
    if (this != &other) {
        // Takes over the folder guarded so far and drops its entry at the end of this block.
        FolderOfAnotherCopyGuard gone(std::move(*this));
        m_folder = std::exchange(other.m_folder, {});
    }
    return *this;
}

bool IsInFolderOfAnotherCopy(const std::filesystem::path& path) {
    return GuardedFolderOf(path) != nullptr;
}

void RefuseWriteIntoFolderOfAnotherCopy(const std::filesystem::path& path) {
    if (const std::filesystem::path* folder = GuardedFolderOf(path))
        throw FolderRefusedError(path.string(), folder->string(), FolderRefusal::AnotherCopy);
}

}  // namespace rv
