#pragma once

#include <filesystem>

namespace rv {

// The data folder of another running copy of the program, which this copy opened read-only and
// promised to leave alone. While a guard lives, the writers of this process write no file in that
// folder: RefuseWriteIntoFolderOfAnotherCopy refuses each.
class FolderOfAnotherCopyGuard {
public:
    FolderOfAnotherCopyGuard() = default;
    explicit FolderOfAnotherCopyGuard(const std::filesystem::path& folder);
    ~FolderOfAnotherCopyGuard();
    FolderOfAnotherCopyGuard(FolderOfAnotherCopyGuard&& other) noexcept;
    FolderOfAnotherCopyGuard& operator=(FolderOfAnotherCopyGuard&& other) noexcept;

private:
    std::filesystem::path m_folder;
};

// Whether `path` names a file in a folder guarded as another copy's (through links, either way).
bool IsInFolderOfAnotherCopy(const std::filesystem::path& path);
// Throws FolderRefusedError (FolderRefusal::AnotherCopy) naming the folder when it is.
void RefuseWriteIntoFolderOfAnotherCopy(const std::filesystem::path& path);

}  // namespace rv
